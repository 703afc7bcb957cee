#pragma once

#include <QString>

namespace Vorlex {

/// How a round rates a word.
class GameHelper {
public:
    /// Translated and in capitals; empty for a word of the lowest grade.
    [[nodiscard]] static QString GetWordComment(int score);

    /// The grade, 1 to 3.
    [[nodiscard]] static int GetSoundScore(int score);

    /// A capped length bonus. Rounds score with the uncapped Board::LengthScoreForSequence.
    [[nodiscard]] static int GetExtraPointsLongWords(int wordLenght);
};

} // namespace Vorlex
