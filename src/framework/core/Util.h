#pragma once

#include <QMap>
#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace Framewell {

/// A friend on the social network.
struct FacebookFriend {
    std::optional<QString> pictureURL;
    QString id;
    QString name;
};

/// Reads the social network's answers. Each reader throws a std::exception for an answer of another shape.
class Util {
public:
    using Json = nlohmann::ordered_json;

    /// Those of "name", "locale" and "id" that are present.
    [[nodiscard]] static QMap<QString, QString> DeserializeJSONProfile(const QString& response);
    [[nodiscard]] static std::vector<FacebookFriend> DeserializeJSONFriends(const QString& response);
    [[nodiscard]] static std::vector<FacebookFriend> DeserializeJSONInvitableFriends(const QString& response);

    /// An array of the raw request objects.
    [[nodiscard]] static Json DeserializeJSONFacebookRequests(const QString& response);
    [[nodiscard]] static std::vector<FacebookFriend> DeserializeFriendData(const Json& data);

    [[nodiscard]] static std::optional<QString> DeserializePictureURLString(const QString& response);
    [[nodiscard]] static std::optional<QString> DeserializePictureURLObject(const Json& pictureObj);

    /// "Anna Berg" gives "Anna B.".
    [[nodiscard]] static QString SplitName(const QString& fullName);

    static void Log(const QString& message);
    static void LogError(const QString& message);
};

} // namespace Framewell
