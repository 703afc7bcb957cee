#pragma once

#include "framework/navigation/ScreenController.h"

namespace Vorlex {

/// The screen with the ways to start a game, and to invite people to Vorlex.
class NewGameController : public Framewell::ScreenController, public Engine::Role<NewGameController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void FacebookButtonClicked();
    Q_INVOKABLE void VorlexFriendsClicked();
    Q_INVOKABLE void PreviousOpponentsClicked();
    Q_INVOKABLE void GetRandomOpponent();
    Q_INVOKABLE void PracticeModeClicked();

    Q_INVOKABLE void SendWhatsAppMessage();
    Q_INVOKABLE void SendTextMessage();
    Q_INVOKABLE void SendEmailMessage();
    Q_INVOKABLE void TwitterFollowersClicked();

    /// Percent-encodes a text for a link; a blank becomes "%20".
    [[nodiscard]] static QString MyEscapeURL(const QString& url);

private:
    void OnTwitterShareDone(bool hasSucceeded);
};

} // namespace Vorlex
