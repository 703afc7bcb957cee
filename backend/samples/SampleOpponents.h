#pragma once

#include "backend/core/Time.h"
#include "backend/games/Game.h"

namespace Backend {
class Agenda;
}

/// Has the sample players take their part in games, a little while after it falls to them.
namespace Backend::SampleOpponents {

inline constexpr std::chrono::seconds kJoinDelay{4}; ///< Leaves time for a second person to be paired instead.
inline constexpr std::chrono::seconds kAcceptDelay{8};
inline constexpr std::chrono::seconds kPlayDelay{15};
inline constexpr std::chrono::seconds kReplyDelay{5};

void DefineTasks(Agenda& agenda);

/// Books the next move, if it is a sample player's.
void NoticeGame(World& world, const Game& game);
/// Books a reply, if a sample player has just been spoken to.
void NoticeChat(World& world, const Game& game);

} // namespace Backend::SampleOpponents
