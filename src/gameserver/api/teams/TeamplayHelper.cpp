/*
 * Works out what the player may see and do in team play from the current player in UserMethods and
 * from the team, game and archived league that TeamplayMethods holds. The membership checks build
 * on one another: the player's own details say whether they are in a team, a fetched team also
 * needs the held object, and the captain check and the lists of other members start from there.
 * The archived league drives the reward, and ClaimReward drops it, so the amount has to be read
 * before the claim.
 */
#include "gameserver/api/teams/TeamplayHelper.h"

#include "framework/core/Numbers.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/host/Translator.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Dice.h"
#include "platform/native/Preferences.h"

#include <algorithm>

namespace Vantorra {
namespace {

constexpr std::size_t kMaxBoosterMembers = 4;
constexpr int kTopDivision = 4;

// The result points into the team passed in, so it must not outlive that team. Null when there is
// no player or they are not a member.
const TeamMember* FindPlayerIn(const Team& team)
{
    const auto player = UserMethods::Player();
    return player ? team.FindMember(player->userId) : nullptr;
}

} // namespace

bool TeamplayHelper::IsTeamPlayUnlocked()
{
    return UserMethods::GetCurrentLevelNumber() >= GameConfigurationMethods::GetLevelForFeature(GameFeature::TeamPlay);
}

bool TeamplayHelper::IsTeamPlayEnabledAndUnlocked()
{
    return IsTeamPlayUnlocked() && UserMethods::IsLoggedIn();
}

std::optional<int> TeamplayHelper::LevelToJoinFor(const VorlexUser& user)
{
    const int level = GameConfigurationMethods::GetLevelForFeature(GameFeature::TeamPlay);
    return user.userProgress && user.GetLevel() < level ? std::optional(level) : std::nullopt;
}

bool TeamplayHelper::IsInTeam()
{
    const auto player = UserMethods::Player();
    return player && player->teamDetails && player->teamDetails->teamId > 0;
}

bool TeamplayHelper::IsTeamFetched()
{
    return IsInTeam() && TeamplayMethods::team();
}

bool TeamplayHelper::IsTeamCaptain()
{
    // IsTeamFetched has already established that both the held team and the player exist, so
    // neither dereference can meet a null.
    return IsTeamFetched() && TeamplayMethods::team()->captainId == UserMethods::Player()->userId;
}

bool TeamplayHelper::IsTeamFull(const Team& team)
{
    return std::ssize(team.members) >= MaxMemberCount;
}

bool TeamplayHelper::HasActiveTeamGame()
{
    const auto game = TeamplayMethods::TeamGame();
    const auto round = game ? game->CurrentRound() : nullptr;
    // Before the last round the game counts as active. On the last index, where AdvanceRound also
    // leaves a finished game, player2Done decides.
    return round && (game->round < Game::kRoundCount - 1 || !round->player2Done);
}

CellKind TeamplayHelper::GetTeamplayCellState()
{
    // Comes before the membership check, so a held reward is offered even to a player who is in no
    // team now.
    if (CanClaimReward())
        return CellKind::TeamPlayClaimReward;
    if (!IsInTeam())
        return CellKind::TeamPlayNoTeam;
    return HasActiveTeamGame() ? CellKind::TeamPlayActiveGame : CellKind::TeamPlayHasTeam;
}

TeamMember TeamplayHelper::GetPlayerTeamMember()
{
    // The temporary Team lives until the call returns, and the member comes back as a copy, so
    // nothing dangles.
    return GetPlayerTeamMemberFromTeam(IsTeamFetched() ? *TeamplayMethods::team() : Team());
}

TeamMember TeamplayHelper::GetPlayerTeamMemberFromTeam(const Team& team)
{
    const TeamMember* member = FindPlayerIn(team);
    return member ? *member : TeamMember{.user = std::make_shared<VorlexUser>()};
}

bool TeamplayHelper::IsPlayerTeamMemberFromTeam(const Team& team)
{
    return FindPlayerIn(team) != nullptr;
}

std::optional<TeamMember> TeamplayHelper::GetFirstOtherMember()
{
    const auto others = GetAllOtherMembers();
    return others.empty() ? std::nullopt : std::optional(others.front());
}

std::vector<TeamMember> TeamplayHelper::GetAllOtherMembers()
{
    if (!IsTeamFetched())
        return {};
    // Works on a copy, so the erasing below leaves the held team as it is.
    std::vector<TeamMember> others = TeamplayMethods::team()->members.Items();
    std::erase_if(others, [](const TeamMember& member) { return member.Is(UserMethods::Player()->userId); });
    return others;
}

std::vector<TeamMember> TeamplayHelper::GetMembersForBooster()
{
    auto members = GetAllOtherMembers();
    // The last one always stays.
    while (members.size() > kMaxBoosterMembers)
        members.erase(members.begin() + Engine::Dice::Get().bounded(static_cast<int>(members.size()) - 1));
    return members;
}

std::shared_ptr<Team> TeamplayHelper::GetMyTeamFromList(const TeamList& teams)
{
    return IsInTeam() ? FindTeamById(teams, UserMethods::Player()->teamDetails->teamId) : nullptr;
}

void TeamplayHelper::AddPlayerToTeamGame(TeamGame& game)
{
    const auto player = UserMethods::Player();
    if (!player)
        return;
    game.player1User = VorlexUser::LikenessOf(*player);
    game.player1User->teamDetails = player->teamDetails;
}

void TeamplayHelper::ApplyStatsFromTeamToTeam(Team& targetTeam, const Team& sourceTeam)
{
    targetTeam.stats = sourceTeam.stats;
    for (const TeamMember& source : sourceTeam.members) {
        // A source member without a user is skipped, and a target member whom the source lacks
        // keeps the old stats.
        if (TeamMember* target = source.user ? targetTeam.FindMember(source.user->userId) : nullptr)
            target->stats = source.stats;
    }
}

int TeamplayHelper::GetNumberOfUnreadChatMessages(const std::optional<GameChatConversation>& chatConversation)
{
    const auto player = UserMethods::Player();
    if (!chatConversation || !player)
        return 0;
    // Text that is no number reads as 0, so with no usable mark every message from others with a
    // positive time is unread. The mark is in milliseconds, and timeSent is compared in the same
    // unit: with a mark of 1000, a message sent at 1000 is read and one sent at 1001 is not.
    const qint64 lastRead = Platform::Preferences::Get().GetString(TeamplayMethods::kChatReadKey).toLongLong();
    return static_cast<int>(std::ranges::count_if(chatConversation->messages, [&](const GameChatMessage& message) {
        return message.timeSent > lastRead && message.sender != player->userId;
    }));
}

bool TeamplayHelper::CanClaimReward()
{
    return TeamplayMethods::archivedLeague() != nullptr;
}

int TeamplayHelper::GetRewardAmount()
{
    // The team is looked up by the id in the player's current details, so a player who has since
    // left gets 0.
    const auto team = CanClaimReward() ? GetMyTeamFromList(TeamplayMethods::archivedLeague()->teams) : nullptr;
    const TeamMember* member = team ? FindPlayerIn(*team) : nullptr;
    return member && member->reward ? Framewell::Numbers::ClampedTo<int>(member->reward->amount) : 0;
}

void TeamplayHelper::ClaimReward()
{
    TeamplayMethods::SetArchivedLeague(nullptr);
}

QString TeamplayHelper::GetDivisionName(int division)
{
    // Divisions 1 to 4 keep their number; 0 or 7 becomes TEAM_LEAGUE_NAME_1. Without a translator
    // the caller gets this key itself.
    const QString key = "TEAM_LEAGUE_NAME_" + QString::number(division >= 1 && division <= kTopDivision ? division : 1);
    const Translator* translator = Translator::Find();
    return translator ? translator->Translate(key) : key;
}

} // namespace Vantorra
