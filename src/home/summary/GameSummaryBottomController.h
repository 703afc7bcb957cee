#pragma once

#include "gameserver/model/games/Game.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A summary's play, resign and rematch buttons and the text by its totals. The rematch button may be left out.
class GameSummaryBottomController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* playButton MEMBER m_playButton)
    Q_PROPERTY(Engine::Button* resignButton MEMBER m_resignButton)
    Q_PROPERTY(Engine::Button* rematchButton MEMBER m_rematchButton)
    Q_PROPERTY(Engine::Label* totalText MEMBER m_totalText)

public:
    void SetButtonStates(const Vantorra::Game& game);
    void SetTotalText(const Vantorra::Game& game);
    void SetRematchButtonInteractable(bool active);
    /// Until the next SetButtonStates.
    void HoldPlayButton() { m_playButton->SetInteractable(false); }

    [[nodiscard]] static bool IsInviteSentFor(qint64 opponentID);

private:
    Engine::Button* m_playButton = nullptr;
    Engine::Button* m_resignButton = nullptr;
    Engine::Button* m_rematchButton = nullptr;
    Engine::Label* m_totalText = nullptr;
};

/// Totals of 300 and 0 mean a resignation only once the game is finished.
[[nodiscard]] bool ShowsAsResigned(const Vantorra::Game& game);

/// The game runs, and its current round waits for the player.
[[nodiscard]] bool IsRoundToPlay(const Vantorra::Game& game);

/// Without line breaks; empty when the game has no opponent.
[[nodiscard]] QString OpponentNameOf(const Vantorra::Game& game);

} // namespace Vorlex
