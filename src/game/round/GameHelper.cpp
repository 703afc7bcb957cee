/*
 * Grades a word's score in three steps, for its comment and its sound, and works out a capped
 * bonus for long words.
 */
#include "game/round/GameHelper.h"

#include "framework/localization/LocalizationManager.h"

#include <algorithm>

namespace Vorlex {

using Framewell::LocalizationManager;

namespace {

constexpr int kGoodScore = 5;
constexpr int kAwesomeScore = 15;
constexpr int kLongestPlainWord = 4;
constexpr int kPointsPerExtraLetter = 5;
constexpr int kMaxExtraPoints = 25;

} // namespace

QString GameHelper::GetWordComment(int score)
{
    if (score < kGoodScore)
        return {};
    return LocalizationManager::ToUpper(LocalizationManager::Localize(score < kAwesomeScore ? "Good!" : "Awesome!!"));
}

int GameHelper::GetSoundScore(int score)
{
    if (score < kGoodScore)
        return 1;
    return score < kAwesomeScore ? 2 : 3;
}

int GameHelper::GetExtraPointsLongWords(int wordLenght)
{
    // Up to four letters the product is zero or negative and gives 0; six give (6 - 4) * 5 = 10,
    // and nine reach the cap of 25.
    return std::clamp((wordLenght - kLongestPlainWord) * kPointsPerExtraLetter, 0, kMaxExtraPoints);
}

} // namespace Vorlex
