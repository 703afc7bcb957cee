#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"

#include <QColor>
#include <QVariantMap>

namespace TessaroConnector {
struct User;
}

namespace Vorlex {

/// The registry of avatars, team shirts, flags and division art. A picture is the source of an `Engine::Picture`.
class AvatarFlagResources : public Framewell::BehaviourBase, public Framewell::Singleton<AvatarFlagResources> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap avatarOverrides MEMBER m_avatarOverrides)
    Q_PROPERTY(QVariantList teamplayGradientTopColors MEMBER m_teamplayGradientTopColors)
    Q_PROPERTY(QVariantList teamplayGradientBotColors MEMBER m_teamplayGradientBotColors)

public:
    static constexpr auto defaultAvatar = "Art/Avatars/default";
    static constexpr auto defaultTeamAvatar = "Art/Shirts/default";
    static constexpr auto tournamentAvatar = "Art/Avatars/tournament";
    static constexpr auto pendingAvatar = "Art/Avatars/pending";
    static constexpr auto randomOpponentAvatar = "Art/Avatars/random_opponent";
    static constexpr auto teamPlayAvatar = "Art/Avatars/team_play";

    /// Whether the user has a fixed avatar, which holds over their own choice.
    [[nodiscard]] bool IsOverriddenUser(const TessaroConnector::User& user) const;
    [[nodiscard]] QString GetAvatarFromUser(const TessaroConnector::User& user) const;

    // An id or a name without a picture gives the default one.
    [[nodiscard]] static QString GetAvatarFromId(int avatarId);
    [[nodiscard]] static QString GetAvatarFromName(const QString& name);
    [[nodiscard]] static QString GetTeamAvatarFromId(int avatarId);
    [[nodiscard]] static QString GetTeamAvatarFromName(const QString& name);
    [[nodiscard]] static QString GetDefaultAvatar() { return defaultAvatar; }
    [[nodiscard]] static QString GetDefaultTeamAvatar() { return defaultTeamAvatar; }

    // A language or a division that does not exist counts as the first. Divisions count from 1.
    [[nodiscard]] static QString GetFlagFromLanguage(int languageId);
    [[nodiscard]] static QString GetLeagueLogo(int division);
    [[nodiscard]] static QString GetLeagueTrophy(int division);
    /// Sets the item's properties `topColor` and `bottomColor`.
    void SetGradientToDivision(QQuickItem* gradient, int division) const;
    /// Sets the item's property `color`.
    void SetColorToDivision(QQuickItem* image, int division, float alpha) const;

private:
    QVariantMap m_avatarOverrides; ///< Pictures by user id.
    QVariantList m_teamplayGradientTopColors;
    QVariantList m_teamplayGradientBotColors;
};

} // namespace Vorlex
