#pragma once

#include "gameserver/model/games/Game.h"
#include "gameserver/model/teams/Team.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The button that opens a game's or a team's chat, with the number of unread messages on a badge.
class ChatButtonController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* messageNumber MEMBER m_messageNumber)
    Q_PROPERTY(QQuickItem* notificationObject MEMBER m_notificationObject)

public:
    void SetGameChatNotification(int messageNumber, std::shared_ptr<Vantorra::Game> game);
    void SetTeamChatNotification(int messageNumber, std::shared_ptr<Vantorra::Team> team);
    Q_INVOKABLE void OpenChat();

private:
    void ShowBadge(int messageNumber);

    Engine::Label* m_messageNumber = nullptr;
    QQuickItem* m_notificationObject = nullptr;
    std::shared_ptr<Vantorra::Team> m_team;
    std::shared_ptr<Vantorra::Game> m_game;
};

} // namespace Vorlex
