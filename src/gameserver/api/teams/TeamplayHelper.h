#pragma once

#include "gameserver/model/home/CellKind.h"
#include "gameserver/model/teams/TeamGame.h"
#include "gameserver/model/teams/TeamLeague.h"

namespace Vantorra {

/// Questions about the player and the team that `TeamplayMethods` holds. Nothing here sends or caches anything.
class TeamplayHelper {
public:
    static constexpr int MaxMemberCount = 6;
    static constexpr int MinTeamNameLength = 3;
    /// The `Game::type` of an invitation into a team.
    static constexpr int TeamInviteType = Game::kTeamInviteType;

    [[nodiscard]] static bool IsTeamPlayUnlocked();
    [[nodiscard]] static bool IsTeamPlayEnabledAndUnlocked();
    /// The level that another player must reach before their app takes a team invitation, which it declines until
    /// then; none when they have reached it, or when their level is not known.
    [[nodiscard]] static std::optional<int> LevelToJoinFor(const VorlexUser& user);
    [[nodiscard]] static bool IsInTeam();
    [[nodiscard]] static bool IsTeamFetched();
    [[nodiscard]] static bool IsTeamCaptain();
    [[nodiscard]] static bool IsTeamFull(const Team& team);
    [[nodiscard]] static bool HasActiveTeamGame();

    /// The row that the home screen shows for team play.
    [[nodiscard]] static CellKind GetTeamplayCellState();

    // Where the player is no member, these two give a member with an empty user.
    [[nodiscard]] static TeamMember GetPlayerTeamMember();
    [[nodiscard]] static TeamMember GetPlayerTeamMemberFromTeam(const Team& team);

    [[nodiscard]] static bool IsPlayerTeamMemberFromTeam(const Team& team);
    [[nodiscard]] static std::optional<TeamMember> GetFirstOtherMember();
    [[nodiscard]] static std::vector<TeamMember> GetAllOtherMembers();

    /// At most four of the other members; which of them are left out is up to chance.
    [[nodiscard]] static std::vector<TeamMember> GetMembersForBooster();

    /// Null when the list does not hold the player's team.
    [[nodiscard]] static std::shared_ptr<Team> GetMyTeamFromList(const TeamList& teams);

    /// Makes the player the game's player 1.
    static void AddPlayerToTeamGame(TeamGame& game);

    /// Copies the standing of the team, and of each member whom both have.
    static void ApplyStatsFromTeamToTeam(Team& targetTeam, const Team& sourceTeam);

    /// The others' messages since `TeamplayMethods::MarkTeamChatRead`.
    [[nodiscard]] static int GetNumberOfUnreadChatMessages(const std::optional<GameChatConversation>& chatConversation);

    [[nodiscard]] static bool CanClaimReward();
    /// The player's coins from the finished league; 0 when it names none.
    [[nodiscard]] static int GetRewardAmount();
    /// Forgets the finished league without telling the server.
    static void ClaimReward();

    /// Translated. A number that is no division's gives the lowest one's name.
    [[nodiscard]] static QString GetDivisionName(int division);
};

} // namespace Vantorra
