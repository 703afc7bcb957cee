/*
 * Fills in a player's name, picture, level and score. The two SetPlayerData overloads share
 * ShowUser but take the level from different places, and one of them keeps the user for
 * ShowOpponentStats. The three score setters write to the same label, so the last text set is the
 * one it holds.
 */
#include "home/statistics/PlayerDataController.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/GameRound.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/profile/PlayerDetailController.h"

#include <QLocale>

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::LocalizeCount;

void PlayerDataController::SetPlayerData(const std::shared_ptr<VorlexUser>& user, bool showLevel)
{
    // Kept even when null, which clears an earlier user and leaves ShowOpponentStats with nothing
    // to open.
    m_user = user;
    ShowUser(user);
    if (showLevel && m_levelText)
        m_levelText->SetText(user ? Framewell::LocalizationManager::Integer(user->GetLevel()) : QString());
}

void PlayerDataController::SetPlayerData(const std::shared_ptr<VorlexSessionUser>& user, bool showLevel)
{
    // m_user keeps its earlier value here, and the level is the current player's from UserMethods,
    // not read from the argument.
    ShowUser(user);
    if (showLevel && m_levelText)
        m_levelText->SetText(Framewell::LocalizationManager::Integer(UserMethods::GetCurrentLevelNumber()));
}

void PlayerDataController::ShowUser(const std::shared_ptr<const TessaroConnector::User>& user)
{
    // A missing user or username shows as an empty name.
    const QString name = user ? user->usernameStripped().value_or("") : QString();
    Framewell::EmojiTextExtension::DoEmojiText(m_username, Framewell::LocalizationManager::ToUpperAsThePhone(name));
    m_image->SetImage(user, false);
}

void PlayerDataController::SetScoreGameSummaryView(qint64 scoreLong, bool isGameResigned)
{
    // Set both ways, so that a score hidden for a resigned game comes back when the same view
    // shows another.
    Engine::SetActive(score, !isGameResigned);
    if (!isGameResigned)
        score->SetText(Framewell::LocalizationManager::Integer(scoreLong));
}

void PlayerDataController::SetScoreStatsView(const GameRound& gameRound, bool opponent)
{
    // An opponent who has yet to finish shows as waiting; in team play the count appears
    // regardless, even at 0.
    if (opponent && !gameRound.OpponentDone() && !AbstractGameController::isTeamPlayMode())
        score->SetText(Localize("WAITING"));
    else
        score->SetText(LocalizeCount("X WORDS", (opponent ? gameRound.OpponentMoves() : gameRound.MyMoves()).size()));
}

void PlayerDataController::SetPracticeModeScore(const GameResultData& gameResult)
{
    // Two figures on one line, parted so that neither reads as the other's: "348 POINTS · 5 WORDS".
    score->SetText(LocalizeCount("X POINTS", gameResult.totalScore) + QString::fromUtf8(" · ")
                   + LocalizeCount("X WORDS", gameResult.numberOfRightWords));
}

void PlayerDataController::ShowOpponentStats()
{
    Engine::Shielded([&] {
        // A random opponent who is still sought has no profile.
        if (m_user && m_user->userId > 0)
            PlayerDetailController::Open(m_user);
    });
}

} // namespace Vorlex
