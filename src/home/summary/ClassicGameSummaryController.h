#pragma once

#include "home/summary/BaseGameSummaryController.h"
#include "platform/engine/Shielded.h"

#include <optional>

namespace Vorlex {

/// The summary of a game between two players: play, resign, rematch and chat.
class ClassicGameSummaryController : public Vorlex::BaseGameSummaryController,
                                     public Engine::Role<ClassicGameSummaryController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open(const std::shared_ptr<Vantorra::Game>& game);

    void SwitchRounds(std::shared_ptr<Vantorra::Game> newGame);

    /// Starts the round once the server has said that it is still to be played: another device of the player's may
    /// have had it. Without the server's word the device's own game is played, and its result goes out later.
    Q_INVOKABLE void OnPlayClicked();
    Q_INVOKABLE void OnResignClicked();
    Q_INVOKABLE void OnRematchClicked();

    /// Reads the game from the server.
    void RefreshGameSummaryView();

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

    /// Offers a rematch, unless the player won.
    void UpdateWonLostUI() override;

private:
    void ReadGameFromCache();
    /// The header's title for the game; none where it says nothing, and the title stays as it was.
    [[nodiscard]] std::optional<QString> Verdict() const;
    void PlayIfStillToPlay(const std::shared_ptr<Vantorra::Game>& answer, const TessaroConnector::ErrorPtr& error);
    void PlayWithoutAnswer();
    /// Shows the cached copy of the game when it is newer than the one shown.
    void TakeCachedGame();
    void Ask(const QString& title, const QString& body, const QString& confirmKey, Engine::Callback<> onConfirm);
    void ResignConfirmButtonCallback();
    void RematchConfirmButtonDelegate();

    bool m_isAskingToPlay = false;
};

} // namespace Vorlex
