#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vantorra {
struct GameRound;
struct VorlexSessionUser;
struct VorlexUser;
} // namespace Vantorra

namespace Vorlex {

class GameResultData;

/// One player's side of a game: their picture, name, level and score. `levelText` may be left out.
class PlayerDataController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* image MEMBER m_image)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* score MEMBER score)
    Q_PROPERTY(Engine::Label* levelText MEMBER m_levelText)

public:
    /// Another player, who is remembered for ShowOpponentStats. Null shows the default picture and no name.
    void SetPlayerData(const std::shared_ptr<Vantorra::VorlexUser>& user, bool showLevel);
    /// The logged-in player.
    void SetPlayerData(const std::shared_ptr<Vantorra::VorlexSessionUser>& user, bool showLevel);

    void SetScoreGameSummaryView(qint64 scoreLong, bool isGameResigned);
    void SetScoreStatsView(const Vantorra::GameRound& gameRound, bool opponent);
    void SetPracticeModeScore(const GameResultData& gameResult);

    /// Opens the remembered player's profile.
    Q_INVOKABLE void ShowOpponentStats();

    Engine::Label* score = nullptr;

private:
    void ShowUser(const std::shared_ptr<const TessaroConnector::User>& user);

    ToggleUserImage* m_image = nullptr;
    Engine::Label* m_username = nullptr;
    Engine::Label* m_levelText = nullptr;
    std::shared_ptr<Vantorra::VorlexUser> m_user;
};

} // namespace Vorlex
