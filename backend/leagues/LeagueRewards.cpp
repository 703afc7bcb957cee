#include "backend/leagues/LeagueRewards.h"

#include "backend/core/World.h"
#include "backend/leagues/Leagues.h"
#include "backend/push/Pushes.h"
#include "backend/shop/MoneyJson.h"
#include "backend/shop/Wallets.h"
#include "backend/teams/TeamViews.h"

namespace Backend::LeagueRewards {
namespace {

/// Returns all that the player is now owed, held at the most that a wallet holds.
std::int64_t Owe(World& world, UserId player, LeagueId league, std::int64_t coins)
{
    Pushes::Send(world, player, Pushes::kGameGroup);
    return world.db
        .Number("INSERT INTO league_rewards VALUES (?1, ?2, ?3) "
                "ON CONFLICT DO UPDATE SET league_id = ?2, coins = min(coins + ?3, ?4) RETURNING coins",
                {player, league, coins, std::numeric_limits<std::int64_t>::max()})
        .value();
}

/// Equal shares; the coins that are left over go to the best scorers, who are listed first.
void ShareOut(World& world, const League& league, const League::Entry& entry, Json& members)
{
    if (members.empty())
        return;
    const auto [share, leftOver] = std::div(league.Prize(entry.standing.position), static_cast<int>(members.size()));
    for (int rank = 0; Json & member : members) {
        const UserId user = member.at("user").at("userId");
        Money reward{Currency::Coins, share + (rank++ < leftOver ? 1 : 0)};
        if (!entry.guest && !world.samples.Find(user))
            reward.amount = Owe(world, user, league.id, reward.amount);
        member["reward"] = reward;
    }
}

} // namespace

void Award(World& world, const League& league)
{
    Json view = LeagueView(world, league, Game::kNobody);
    // The view leaves out a team that cannot be read.
    for (Json& team : view.at("teams")) {
        const auto entry = std::ranges::find(league.table, team.at("teamId").get<TeamId>(), &League::Entry::team);
        ShareOut(world, league, *entry, team.at("members"));
    }
    Leagues::SaveFinalView(world, league.id, view);
}

Json UnclaimedView(World& world, UserId player)
{
    const auto league = world.db.Number("SELECT league_id FROM league_rewards WHERE user_id = ?", {player});
    return league ? Leagues::FinalView(world, *league) : Json();
}

void PayOut(World& world, UserId player)
{
    if (const auto coins = world.db.Number("DELETE FROM league_rewards WHERE user_id = ? RETURNING coins", {player}))
        Wallets::Credit(world, player, {Currency::Coins, *coins});
}

} // namespace Backend::LeagueRewards
