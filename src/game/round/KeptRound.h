#pragma once

#include "connector/json/Record.h"
#include "gameserver/model/teams/TeamMember.h"

#include <memory>
#include <vector>

namespace Vorlex {

class Board;

/// One accepted word of a kept round; its letters and points follow from the board.
struct KeptMove {
    std::vector<int> tiles;
    int time = 0; ///< Milliseconds into the round.

    TESSARO_FIELDS(tiles, time)
};

/// A round in play as the device keeps it, so that an app that was killed takes it up again where it stood. It lives
/// in the connector's store, one for each player, and goes with the rest of the store at a logout.
struct KeptRound {
    qint64 owner = 0; ///< The user id of the player who plays it.
    int mode = 0;     ///< One of the game modes that send a result.
    qint64 gameId = 0;
    int round = 0; ///< The index of the game's round.

    // The board, spelled out as a server spells one.
    int language = 0;
    std::vector<QString> letters;
    std::vector<QString> bonuses;
    std::vector<QString> words; ///< None on a seeded board, where the dictionary decides.

    // The clock: the round's length and what is left of it, in milliseconds, and the ticks counted so far.
    int length = 0;
    int left = 0;
    int ticks = 0;

    // What the round's result is made of.
    std::vector<KeptMove> moves;
    int wrongWords = 0;
    double swipeDistance = 0;
    int experience = 0;
    int ink = 0;
    int waitingExperience = 0; ///< Slot experience that comes with the next word.

    // What else the round earns.
    int slotTime = 0;
    int slotWords = 0;
    int usedTiles = 0;
    int speedGoals = 0;

    /// The teammate who is still to play words once the time is up.
    std::optional<Vantorra::TeamMember> helpingTeammate;

    /// The board as it was; null when it is refused. Its language becomes the board language.
    [[nodiscard]] std::shared_ptr<Board> MakeBoard() const;
    void KeepBoard(const Board& board);

    /// Refuses what no round can hold, so that the store takes such a file for damaged.
    void OnRead() const;

    TESSARO_FIELDS(owner, mode, gameId, round, language, letters, bonuses, words, length, left, ticks, moves,
                   wrongWords, swipeDistance, experience, ink, waitingExperience, slotTime, slotWords, usedTiles,
                   speedGoals, helpingTeammate)
};

/// Where each player's kept round is stored.
namespace KeptRounds {

/// Null when the player has none. One that cannot be read is set aside, and counts as none.
[[nodiscard]] std::shared_ptr<KeptRound> Of(qint64 player);

void Keep(const std::shared_ptr<KeptRound>& round);
void Forget(qint64 player);

} // namespace KeptRounds

} // namespace Vorlex
