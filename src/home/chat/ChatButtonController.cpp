/*
 * Binds a chat button to one game or one team and opens that chat on a tap. Setting one target
 * clears the other, so OpenChat finds at most one. Before either is set, a tap does nothing.
 */
#include "home/chat/ChatButtonController.h"

#include "framework/localization/LocalizationManager.h"
#include "home/chat/ChatController.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

void ChatButtonController::SetGameChatNotification(int messageNumber, std::shared_ptr<Vantorra::Game> game)
{
    m_game = std::move(game);
    m_team = nullptr;
    ShowBadge(messageNumber);
}

void ChatButtonController::SetTeamChatNotification(int messageNumber, std::shared_ptr<Vantorra::Team> team)
{
    m_team = std::move(team);
    m_game = nullptr;
    ShowBadge(messageNumber);
}

void ChatButtonController::OpenChat()
{
    Engine::Shielded([&] {
        if (m_team)
            ChatController::Open(m_team);
        else if (m_game)
            ChatController::Open(m_game);
    });
}

void ChatButtonController::ShowBadge(int messageNumber)
{
    // The label is written even for 0, but its badge is hidden then.
    m_messageNumber->SetText(Framewell::LocalizationManager::Integer(messageNumber));
    Engine::SetActive(m_notificationObject, messageNumber > 0);
}

} // namespace Vorlex
