/*
 * Defines the requests that report a tournament round and claim a prize, which TournamentMethods
 * fills, sends and listens for by type.
 */
#pragma once

#include "connector/messages/Request.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/tournaments/Tournament.h"

namespace Vantorra {

// UserMethods listens for this type too, because the GameResponse can carry the player's progress
// as well as a tournament.
struct RequestPlayTournamentRound : TessaroConnector::Request<GameResponse> {
    static constexpr APIAttribute kApi{
        .uri = "tournament/playTournament",
        .description = "Sends the result of a teamplay round to the server",
        .persisted = true,
    };
    GameRound round;
    qint64 tournamentId = 0;
    int score = 0;
    int xpGained = 0;
    int inkGained = 0;

    TESSARO_REQUEST(RequestPlayTournamentRound, round, tournamentId, score, xpGained, inkGained)
};

// The id is `Tournament::kLocalId` when no tournament is held at the time of the claim.
struct RequestClaimTournamentPrice : TessaroConnector::Request<Tournament> {
    static constexpr APIAttribute kApi{
        .uri = "tournament/claimPrice",
        .description = "Claims the price of a tournament",
        .persisted = true,
    };
    qint64 tournamentId = 0;

    TESSARO_REQUEST(RequestClaimTournamentPrice, tournamentId)
};

} // namespace Vantorra
