#pragma once

#include "connector/messages/Error.h"
#include "gameserver/model/users/VorlexSessionUser.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The login screen's way in through the social network: logs in there, then to the game server with that account,
/// and registers one under the social name when the server knows none.
class FacebookLogin : public Engine::Behaviour, public Engine::Role<FacebookLogin> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER m_button)

public:
    /// Registrations tried for one login before giving up, when the server keeps refusing the names.
    static constexpr int kMaxRegistrations = 5;
    static constexpr auto kFallbackName = "VorlexMaster test";

    Q_INVOKABLE void LoginWithFacebookClicked();
    void OnFacebookLoggedIn(bool success);
    void SetUsernameFromFBName();
    void SelectUsernameFromSuggestions(const TessaroConnector::ErrorPtr& error);

    [[nodiscard]] bool IsLoginInProgress() const { return m_loginInProgress; }

    /// The part of the social name that becomes the user name: its first word, of what the rule of names lets a name
    /// hold, or the fallback's when that is refused.
    [[nodiscard]] static QString UsernameFromName(const QString& name);

private:
    using PlayerPtr = std::shared_ptr<Vantorra::VorlexSessionUser>;

    void SetLoginInProgress(bool inProgress);
    void LoggedInVantorraCallback(const PlayerPtr& user, const TessaroConnector::ErrorPtr& error);
    void RegisterAs(const QString& username);
    void RegisterFacebookUserVantorraCallback(const PlayerPtr& user, const TessaroConnector::ErrorPtr& error);
    void OnUnknownUsername();
    static void StartAppRequestGames();

    Engine::Button* m_button = nullptr;
    bool m_loginInProgress = false;
    int m_registrations = 0;
};

} // namespace Vorlex
