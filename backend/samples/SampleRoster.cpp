/*
 * Holds the sample players with their chat lines and record words, all read from one JSON table,
 * and gives the players accounts and invented statistics. Enrol saves an account first and then
 * has InventPast make up one record for each of the player's languages. The figures grow with the
 * player's skill and level and are varied by dice, but are kept consistent with one another.
 */
#include "backend/samples/SampleRoster.h"

#include "backend/accounts/Users.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"
#include "backend/progress/Statistics.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Backend {

VORLEX_STORED_RECORD_WITH_DEFAULT(SamplePlayer, id, name, socialId, avatarId, level, skill, languages)

namespace {

constexpr int kPastDays = 12;
constexpr int kDailySwing = 30;
constexpr int kMatchesPerLevel = 4;
constexpr int kSwipePerMatch = 4000; ///< Millimetres.

} // namespace

SampleRoster::SampleRoster(const Json& table)
    : m_players(table.at("players").get<decltype(m_players)>())
    , m_chatLines(table.at("chatLines").get<decltype(m_chatLines)>())
    , m_recordWords(table.at("recordWords").get<decltype(m_recordWords)>())
{
}

const SamplePlayer* SampleRoster::Find(UserId id) const
{
    // The pointer leads into the roster's own list, so it must not outlive the roster.
    const auto found = std::ranges::find(m_players, id, &SamplePlayer::id);
    return found == m_players.end() ? nullptr : &*found;
}

std::span<const std::string> SampleRoster::ChatLines(int language) const
{
    return InLanguage(m_chatLines, language);
}

void SampleRoster::Enrol(World& world) const
{
    for (const SamplePlayer& player : m_players) {
        // A player whose id or name is already taken is passed over whole, so a later run neither
        // resets an account nor invents a second past.
        if (Users::Find(world, player.id) || Users::FindByName(world, player.name))
            continue;
        Users::Save(world,
                    {
                        .id = player.id,
                        .name = player.name,
                        .socialId = player.socialId,
                        .avatarId = player.avatarId,
                        .experience = world.levels.ExperienceFor(player.level),
                        .level = player.level,
                    });
        for (const int language : player.languages)
            InventPast(world, player, language);
    }
}

void SampleRoster::InventPast(World& world, const SamplePlayer& player, int language) const
{
    // Each figure lies between a beginner's and a master's.
    const auto bySkill = [&](double beginner, double master) { return std::lerp(beginner, master, player.skill); };
    // The figure is cut to a whole number before the dice vary it by up to a tenth. At skill 0.5,
    // `about(30, 75)` starts from 52, and a roll of 90 makes that 46.
    const auto about = [&](int beginner, int master) {
        return static_cast<int>(bySkill(beginner, master)) * world.Roll(90, 110) / 100;
    };

    // Level 10 gives 40 matches and a few more. With 42 matches and a rate of 50 percent, 21 are
    // won, 1 is drawn and 20 are lost. The rate cannot pass 82 percent and draws take at most a
    // fortieth, so the losses never fall below zero.
    const int matches = player.level * kMatchesPerLevel + world.Roll(1, kMatchesPerLevel);
    const int won = matches * about(30, 75) / 100;
    const int draw = matches / 40;
    // The streak is capped by the games won, since it cannot be longer. The longest word follows
    // from the id, so it does not change with the dice. Each language of a player needs a list
    // with at least one record word: `at` throws for a missing one, with no falling back to
    // English.
    Statistic past{
        .userId = player.id,
        .language = language,
        .matchesPlayed = matches,
        .won = won,
        .lost = matches - won - draw,
        .draw = draw,
        .winningStreak = std::min(won, about(3, 14)),
        .mostGamesWonAgainstOpponent = (won + 3) / 4,
        .bestScoreInMatch = about(600, 5200),
        .roundsPlayed = matches * Game::kRounds,
        .bestScoreInRound = about(320, 2800),
        .mostWordsInRound = about(12, 66),
        .longestWord = m_recordWords.at(language).at(player.id % m_recordWords.at(language).size()),
        .bestWordScore = about(60, 260),
        .swipeDistance = std::int64_t{matches} * kSwipePerMatch,
        .speed = bySkill(0.1, 0.95),
        .accuracy = bySkill(0.3, 0.95),
        .creativity = bySkill(0.1, 0.8),
    };
    past.bestWord = past.longestWord;
    // Runs from the oldest day to yesterday, so that the ranking set last is also the latest.
    for (int daysAgo = kPastDays; daysAgo > 0; --daysAgo) {
        const int ranking = static_cast<int>(bySkill(1250, 2150)) + world.Roll(-kDailySwing, kDailySwing);
        past.SetRanking(ranking, world.now - std::chrono::days(daysAgo));
    }
    Statistics::Save(world, past);
}

} // namespace Backend
