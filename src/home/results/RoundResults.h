#pragma once

#include "gameserver/model/games/GameRoundResult.h"

namespace Vorlex {
class GameResultData;
}

/// What is made of a finished round's record.
namespace Vorlex::RoundResults {

[[nodiscard]] Vantorra::GameRoundResult FromRecord(const GameResultData& record);

/// Gives a round that has no game on the server a game and a round of its own, for the statistics screen.
void MakeDummyGame(GameResultData& record);

/// Sends the record's result the way of the current game mode, which is not practice.
void Send(const GameResultData& record);

} // namespace Vorlex::RoundResults
