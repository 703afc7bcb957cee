#pragma once

#include "backend/games/PlayedRound.h"

#include "game/rules/solver/SolvedWord.h"

#include <random>

namespace Backend {

/// Plays a round of `length` on a board that holds `words`. The higher the skill (0 to 1), the more words are found,
/// and the longer they are.
[[nodiscard]] PlayedRound PlaySampleRound(std::span<const Vorlex::SolvedWord> words, double skill, Duration length,
                                          std::mt19937& random);

} // namespace Backend
