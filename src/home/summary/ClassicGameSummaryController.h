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

    Q_INVOKABLE void OnPlayClicked()
    {
        Engine::Shielded([&] { StartGame(AbstractGameController::GameMode::NormalGame); });
    }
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
    /// Shows the cached copy of the game when it is newer than the one shown.
    void TakeCachedGame();
    void Ask(const QString& title, const QString& body, const QString& confirmKey, Engine::Callback<> onConfirm);
    void ResignConfirmButtonCallback();
    void RematchConfirmButtonDelegate();
};

} // namespace Vorlex
