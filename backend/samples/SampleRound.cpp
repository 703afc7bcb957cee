/*
 * Simulates a round by drawing words from the board's solution one after another until the time is
 * up or no word is left. Skill works in two ways: it shortens the pause between words and makes
 * long words less unlikely to be drawn. Trace enters each word found into the round's moves and
 * totals.
 */
#include "backend/samples/SampleRound.h"

#include "backend/core/Text.h"

#include <cmath>

namespace Backend {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kBeginnersPause{14};
constexpr Seconds kMastersPause{1.4};
constexpr Seconds kTimePerTile{0.15};
/// Each further letter makes a word this much less likely to be seen.
constexpr double kBeginnersLetterOdds = 0.4;
constexpr double kMastersLetterOdds = 0.95;
constexpr int kSwipePerTile = 12; ///< Millimetres.
constexpr int kExperiencePerWord = 3;

void Trace(PlayedRound& played, const Vorlex::SolvedWord& word, Duration time)
{
    played.moves.push_back({word.Sequence, time});
    played.score += word.TotalScore;
    played.swipeDistance += kSwipePerTile * static_cast<int>(word.Sequence.size());
    played.experience += kExperiencePerWord;
    if (word.Sequence.size() > LetterCount(played.longestWord))
        played.longestWord = word.Word;
    // A word that only equals the best score leaves the earlier one in place.
    if (word.TotalScore > played.bestWordScore) {
        played.bestWord = word.Word;
        played.bestWordScore = word.TotalScore;
    }
}

} // namespace

PlayedRound PlaySampleRound(std::span<const Vorlex::SolvedWord> words, double skill, Duration length,
                            std::mt19937& random)
{
    std::vector<double> odds;
    // At skill 0.5 the base is 0.675, so a word of three tiles weighs about 0.31 and one of six
    // about 0.09.
    for (const Vorlex::SolvedWord& word : words)
        odds.push_back(std::pow(std::lerp(kBeginnersLetterOdds, kMastersLetterOdds, skill), word.Sequence.size()));
    // The pause shrinks by equal factors, not equal steps: 14 seconds at skill 0, about 4.4 at 0.5
    // and 1.4 at 1.
    const Seconds usualPause = kBeginnersPause * std::pow(kMastersPause / kBeginnersPause, skill);
    std::uniform_real_distribution luck(0.2, 1.8);

    PlayedRound played{.length = length};
    Duration time{0};
    while (played.moves.size() < words.size()) {
        const auto seen = std::discrete_distribution<std::size_t>(odds.begin(), odds.end())(random);
        // A weight of zero keeps the word from being drawn again. Each pass uses up one word, so
        // the loop's condition also ensures that some weight above zero is left for the next draw.
        odds[seen] = 0;
        time += std::chrono::round<Duration>(usualPause * luck(random) + kTimePerTile * words[seen].Sequence.size());
        // A word finished just as the time runs out, or later, does not count.
        if (time >= length)
            break;
        Trace(played, words[seen], time);
    }
    return played;
}

} // namespace Backend
