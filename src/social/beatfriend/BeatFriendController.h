/*
 * Declares the screen for a won game, a single instance that is reused from game to game. SetData
 * writes a game into the controls and Open pushes the screen; neither calls the other, so the
 * caller needs both. Apart from the controls, the friend's id is the only state kept between
 * filling and a click.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// A won game: both players and scores, and a beat story to post when the loser is a social-network friend.
class BeatFriendController : public Framewell::ScreenController, public Engine::Role<BeatFriendController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* inputField MEMBER m_inputField)
    Q_PROPERTY(Engine::Label* congratsText MEMBER m_congratsText)
    Q_PROPERTY(Vorlex::ToggleUserImage* meImage MEMBER m_meImage)
    Q_PROPERTY(Vorlex::ToggleUserImage* opponentImage MEMBER m_opponentImage)
    Q_PROPERTY(QQuickItem* shareButton MEMBER m_shareButton)
    Q_PROPERTY(QQuickItem* rematchButton MEMBER m_rematchButton)
    Q_PROPERTY(QQuickItem* inputHolder MEMBER m_inputHolder)
    Q_PROPERTY(Engine::Label* rematchButtontext MEMBER m_rematchButtontext)
    // A bar with a `fillAmount` from 0 to 1.
    Q_PROPERTY(QQuickItem* slider MEMBER m_slider)
    Q_PROPERTY(Engine::Label* meScore MEMBER m_meScore)
    Q_PROPERTY(Engine::Label* opponentScore MEMBER m_opponentScore)
    Q_PROPERTY(Engine::Label* meUsername MEMBER m_meUsername)
    Q_PROPERTY(Engine::Label* opponentUsername MEMBER m_opponentUsername)

public:
    static void Open() { Get().PushScreen(); }
    // Writes to the controls at once, so QML must have bound them before this is called.
    static void SetData(const Vantorra::Game& game) { Get().Fill(game); }

    /// The player's share of the points; half when neither has any.
    [[nodiscard]] static qreal ShareOf(qint64 myScore, qint64 opponentScore);

    Q_INVOKABLE void CloseButton();
    Q_INVOKABLE void RematchClicked()
    {
        Engine::Shielded([&] { CloseButton(); });
    }
    Q_INVOKABLE void ShareClicked();

private:
    // Sets the visibility of each optional control both ways, on or off, so that nothing carries
    // over from the game shown before.
    void Fill(const Vantorra::Game& game);

    // This and the other control pointers are assigned by QML through the MEMBER properties and
    // are used without a null check.
    Engine::InputField* m_inputField = nullptr;
    Engine::Label* m_congratsText = nullptr;
    ToggleUserImage* m_meImage = nullptr;
    ToggleUserImage* m_opponentImage = nullptr;
    QQuickItem* m_shareButton = nullptr;
    QQuickItem* m_rematchButton = nullptr;
    QQuickItem* m_inputHolder = nullptr;
    Engine::Label* m_rematchButtontext = nullptr;
    // Receives the result of ShareOf, or 0.5 after a resignation.
    QQuickItem* m_slider = nullptr;
    Engine::Label* m_meScore = nullptr;
    Engine::Label* m_opponentScore = nullptr;
    Engine::Label* m_meUsername = nullptr;
    Engine::Label* m_opponentUsername = nullptr;

    // Empty when the opponent is no friend, which turns ShareClicked into a plain close.
    std::optional<QString> m_friendID;
};

} // namespace Vorlex
