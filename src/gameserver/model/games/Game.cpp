/*
 * Tells the player from the opponent by comparing user ids with the logged-in user's, and ties the
 * rounds to their game.
 */
#include "gameserver/model/games/Game.h"

#include "gameserver/model/games/GameHelper.h"

namespace Vantorra {
namespace {

bool IsThePlayer(const std::shared_ptr<VorlexUser>& user)
{
    // A null user matches nobody and skips the lookup, which would throw without a login.
    return user && user->userId == GameHelper::GetLoggedInUserWithError()->userId;
}

} // namespace

std::shared_ptr<GameRound> Game::CurrentRound() const
{
    return round >= 0 && round < std::ssize(rounds) ? rounds[round] : nullptr;
}

bool Game::IsPlayer1() const
{
    return IsThePlayer(player1User);
}

std::shared_ptr<VorlexUser> Game::Me() const
{
    if (IsThePlayer(player1User))
        return player1User;
    return IsThePlayer(player2User) ? player2User : nullptr;
}

std::shared_ptr<VorlexUser> Game::Opponent() const
{
    if (player1User && !IsThePlayer(player1User))
        return player1User;
    return IsThePlayer(player2User) ? nullptr : player2User;
}

bool Game::IsGameResigned() const
{
    return (player1Score == kResignScore && player2Score == 0) || (player1Score == 0 && player2Score == kResignScore);
}

bool Game::DidOpponentResign() const
{
    // The 300 goes to the one who stayed, so 300 to 0 in the player's favour means that the
    // opponent gave up.
    return IsFinished() && IsGameResigned() && MyScore() == kResignScore;
}

void Game::UpdateRounds()
{
    if (!rounds.IsPresent())
        return;
    // Nulls go first, because the loop dereferences every round.
    std::erase(rounds.Edit(), nullptr);
    for (const auto& gameRound : rounds)
        gameRound->LinkTo(*this);
}

} // namespace Vantorra
