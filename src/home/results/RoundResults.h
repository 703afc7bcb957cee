#pragma once

#include "gameserver/model/ConnectorTypes.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/games/GameRoundResult.h"

namespace Vorlex {
class GameResultData;
}

/// What is made of a finished round's record.
namespace Vorlex::RoundResults {

[[nodiscard]] Vantorra::GameRoundResult FromRecord(const GameResultData& record);

/// Gives a round that has no game on the server a game and a round of its own, for the statistics screen.
void MakeDummyGame(GameResultData& record);

/// Sends the record's result the way of the current game mode, which is not practice. The receiver hears the answer to
/// a round of a game against an opponent, as `GameMethods::PlayRound` hands it on.
void Send(const GameResultData& record, const Vantorra::RequestReceiver<Vantorra::GameResponse>& receiver = {});

} // namespace Vorlex::RoundResults
