/*
 * Turns the social network's JSON text into profiles, friends and raw request lists. Parse accepts
 * an object and nothing else, ReadList takes the array out of it, and DeserializeFriendData builds
 * friends from that array. Shape errors surface as exceptions from Parse or from the JSON
 * library's checked access, so callers must be ready to catch them.
 */
#include "framework/core/Util.h"

#include "framework/core/Debug.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Framewell {
namespace {

using Json = Util::Json;

Json Parse(const QString& response)
{
    // The parser's own error quotes the text, which can hold a token.
    Json answer = Json::parse(response.toStdString(), nullptr, false);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so it ends here along with arrays and bare values.
    if (!answer.is_object())
        throw std::runtime_error("The social network's answer is not a JSON object");
    return answer;
}

QString Text(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

/// The list at `member` → "data". Answers can hold tokens, so the log line goes without the body.
Json ReadList(const QString& response, const char* member, const char* logLine)
{
    Util::Log(logLine);
    const Json answer = Parse(response);
    // An absent member counts as an empty list, but one that is present without a "data" array
    // throws.
    if (!answer.contains(member))
        return Json::array();
    return answer.at(member).at("data").get<Json::array_t>();
}

} // namespace

QMap<QString, QString> Util::DeserializeJSONProfile(const QString& response)
{
    const Json answer = Parse(response);
    QMap<QString, QString> profile;
    for (const char* member : {"name", "locale", "id"}) {
        if (answer.contains(member))
            profile.insert(member, Text(answer.at(member)));
    }
    return profile;
}

std::vector<FacebookFriend> Util::DeserializeJSONFriends(const QString& response)
{
    return DeserializeFriendData(ReadList(response, "friends", "response "));
}

std::vector<FacebookFriend> Util::DeserializeJSONInvitableFriends(const QString& response)
{
    return DeserializeFriendData(ReadList(response, "invitable_friends", "response InvitableFriends"));
}

Json Util::DeserializeJSONFacebookRequests(const QString& response)
{
    return ReadList(response, "apprequests", "response Facebook Requests ");
}

std::vector<FacebookFriend> Util::DeserializeFriendData(const Json& data)
{
    std::vector<FacebookFriend> friends;
    for (const Json& entry : data) {
        // A missing picture is tolerated. A missing or non-text id or name throws, and the whole
        // list is lost with it.
        friends.push_back({
            .pictureURL = entry.contains("picture") ? DeserializePictureURLObject(entry.at("picture")) : std::nullopt,
            .id = Text(entry.at("id")),
            .name = SplitName(Text(entry.at("name"))),
        });
    }
    return friends;
}

std::optional<QString> Util::DeserializePictureURLString(const QString& response)
{
    return DeserializePictureURLObject(Parse(response));
}

std::optional<QString> Util::DeserializePictureURLObject(const Json& pictureObj)
{
    // A missing "url" becomes null here and so reads the same as an explicit null, while a missing
    // "data" throws.
    const Json url = pictureObj.at("data").value("url", Json());
    return url.is_null() ? std::nullopt : std::optional(Text(url));
}

QString Util::SplitName(const QString& fullName)
{
    // For "Anna Berg" the space is at 4, so 6 characters are kept: "Anna B". Without a space
    // indexOf gives -1 and one character is kept.
    QString kept = fullName.left(fullName.indexOf(' ') + 2);
    // A character outside the basic plane takes two units. If the cut falls between them, the
    // second is kept too.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept = fullName.left(kept.size() + 1);
    return kept + '.';
}

void Util::Log(const QString& message)
{
    Debug::Log(message);
}

void Util::LogError(const QString& message)
{
    Debug::LogError(message);
}

} // namespace Framewell
