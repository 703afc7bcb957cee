#pragma once

#include "gameserver/model/games/GameChat.h"
#include "gameserver/model/teams/TeamMember.h"

namespace Vantorra {

/// Up to six players who collect league points together.
struct Team : CachedResponse {
    static constexpr qint64 kNoLeague = -1;
    /// The `privacy` of a team that anyone may join. Any other takes an invitation.
    static constexpr int kOpen = 1;

    qint64 teamId = 0;
    QString name;
    int icon = 0; ///< The shirt.
    int language = 0;
    int privacy = 0;
    qint64 captainId = 0;
    qint64 leagueId = 0;
    int division = 0; ///< From 1, the lowest, to 4.
    std::optional<LeagueStats> stats;
    std::optional<LeagueStats> leagueStats;
    List<TeamMember> members; ///< Each of those that were read has a user.
    int betAmount = 0;
    QString description;
    std::optional<GameChatConversation> chatConversation;

    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(teamId); }

    /// Null for someone who is no member.
    [[nodiscard]] const TeamMember* FindMember(qint64 userId) const;
    [[nodiscard]] TeamMember* FindMember(qint64 userId);

    void OnRead() override;

    TESSARO_RECORD(Team, CachedResponse, teamId, name, icon, language, privacy, captainId, leagueId, division, stats,
                   leagueStats, SingleOrArray(members), betAmount, description, chatConversation)
};

using TeamList = List<std::shared_ptr<Team>>;

/// The first team of that id, or null.
[[nodiscard]] std::shared_ptr<Team> FindTeamById(const TeamList& teams, qint64 teamId);

} // namespace Vantorra
