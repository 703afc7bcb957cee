#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "platform/engine/Callback.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/time/Routine.h"

#include <QString>
#include <QStringList>

namespace Vorlex {

/// What the app sends to the social network: invitations as app requests, and posts. Every answer is only logged.
class FacebookSharing {
public:
    using PublishActionsCallback = Engine::Callback<bool>;

    /// The player has allowed the app to post, for this run of the app.
    [[nodiscard]] static bool& PublishActions();

    static void SendToSpecificFriend(const QStringList& facebookIds);
    static void SendTeamPlayToSpecificFriend(const QStringList& facebookIds, qint64 teamId);
    static void SendAppRequest(const QStringList& facebookIds, const QString& message, const QString& data,
                               const QString& title);

    static void PostBestWordOnFBWall(const QString& bestWord, int nbrOfWords);
    static void ShareAchievementUnlocked(const Vantorra::Achievement& achievement, const QString& description,
                                         const QString& title);

    static void BeatFBFriendOpenGraph(const QString& message, const QString& friendID);
    static void AskForPublishPermissions(const PublishActionsCallback& callback);
    static void ShareBeatFriendOpenGraph(const QString& message, const QString& friendID);

    /// Posts a picture of the whole screen, once the player has allowed posting; `runner` runs the grab.
    static void ShareScreenShot(Engine::Behaviour& runner);
    static Engine::Routine TakeScreenshot();

    /// The request's payload, which the receiving app reads back.
    [[nodiscard]] static QString AppRequestData(bool teamplay, qint64 teamId);
};

} // namespace Vorlex
