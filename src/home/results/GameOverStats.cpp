/*
 * Fills the six bars of the results screen and keeps the personal records in the device's
 * preferences. BarAnimationController starts the meters in turn, and each takes its value from the
 * shared GameResultData at that moment. Accuracy, longest word, swipe distance and word score are
 * compared with their stored records for the badge. StorePersonalBestValues therefore has to come
 * after those meters, or a new best would be measured against itself.
 */
#include "home/results/GameOverStats.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/Preferences.h"

namespace Vorlex {
namespace {

constexpr Engine::Seconds kBarInterval{0.75};
constexpr int kDistancePerCentimetre = 10;

/// A best value of this device, which the previous app version may have set.
struct PersonalRecord {
    const char* key;
    const char* legacyKey;

    [[nodiscard]] double Read() const
    {
        return TessaroConnector::FilePersistantManager::GetMigratableFloatSettingAndroidLong(key, legacyKey, 0);
    }

    void StoreIfBeaten(double value) const
    {
        // An equal value isn't written, and with 0 as the default a value of 0 leaves no record.
        if (value > Read())
            Platform::Preferences::Get().SetFloat(key, float(value));
    }
};

constexpr PersonalRecord kAccuracyRecord{"game.record.accuracy", "ACCURACY_RECORD"};
constexpr PersonalRecord kLongestWordRecord{"game.record.longestWord", "LONGEST_WORD_RECORD"};
constexpr PersonalRecord kSwipeDistanceRecord{"game.record.swipeDistance", "SWIPE_RECORD"};
constexpr PersonalRecord kWordScoreRecord{"game.record.wordScore", "BEST_WORD"};

const GameResultData& Round()
{
    return *GameResultData::Instance();
}

/// The shortest form, such as 12 or 12.5, with the decimal sign of the interface's language.
QString Plain(double number)
{
    return Framewell::LocalizationManager::Number(number);
}

double Share(double value, double scale)
{
    // A scale of zero gives a share of 0 instead of a division by zero; AnimateBar still turns it
    // into a small fill.
    return scale > 0 ? value / scale : 0;
}

/// A value against the record it may beat: a new record is its own scale, so that its bar fills.
void AnimateAgainstRecord(GameOverStatController* meter, double value, double record, const QString& unitKey)
{
    // With a record of 100, a value of 120 makes the scale 120, fills the bar and shows the badge;
    // a value of 80 fills 0.8 of it.
    const double scale = std::max(record, value);
    if (value > record)
        meter->AnimateBadge();
    meter->AnimateBar(Share(value, scale), Framewell::Localize(unitKey, Plain(value)),
                      Framewell::Localize(unitKey, Plain(scale)));
}

} // namespace

void GameOverStats::ResetView()
{
    for (GameOverStatController* meter : {m_experienceMeter, m_accuracyMeter, m_longestWordMeter, m_inkGanedMeter,
                                          m_swipeDistanceMeter, m_bestWordMeter})
        meter->ResetValues();
}

Engine::Routine GameOverStats::BarAnimationController()
{
    static constexpr std::array kBars{
        &GameOverStats::AnimateExperienceMeter,    &GameOverStats::AnimateAccuracyMeter,
        &GameOverStats::AnimateLongestWordMeter,   &GameOverStats::AnimateInkGainedMeter,
        &GameOverStats::AnimateSwipeDistanceMeter, &GameOverStats::AnimateBestWordScoreMeter,
    };
    for (const auto animate : kBars) {
        // The pause comes before the first bar too, so the sixth starts after 4.5 s. A bar takes
        // over 2 s to finish, so neighbours overlap.
        co_await kBarInterval;
        (this->*animate)();
    }
}

void GameOverStats::StorePersonalBestValues()
{
    kAccuracyRecord.StoreIfBeaten(Round().GetAccuracy());
    kLongestWordRecord.StoreIfBeaten(Round().longestWordLength);
    kSwipeDistanceRecord.StoreIfBeaten(Round().swipeDistance());
    kWordScoreRecord.StoreIfBeaten(Round().GetPointsForHighestFoundWord());
}

void GameOverStats::AnimateExperienceMeter()
{
    const auto level = Vantorra::UserMethods::GetCurrentLevel();
    const int span = level.maximumExperience - level.minimumExperience;
    const double gained = Round().GetXPGained();
    if (didLevelUp)
        m_experienceMeter->AnimateBadge();
    // The bar spans one level: from 1000 to 1500, a start of 1200 and a gain of 100 give 300 / 500
    // = 0.6.
    m_experienceMeter->AnimateBar(Share(Round().startXp + gained - level.minimumExperience, span),
                                  "+" + Plain(gained) + " XP", Plain(span) + " XP");
}

void GameOverStats::AnimateAccuracyMeter()
{
    const double accuracy = Round().GetAccuracy();
    if (accuracy > kAccuracyRecord.Read())
        m_accuracyMeter->AnimateBadge();
    // Accuracy is a percentage, so 85 fills 0.85 of the bar; the record decides on the badge
    // alone.
    m_accuracyMeter->AnimateBar(accuracy / 100, Framewell::LocalizationManager::Percent(accuracy),
                                Framewell::LocalizationManager::Percent(100));
}

void GameOverStats::AnimateLongestWordMeter()
{
    const int letters = Round().longestWordLength;
    const int possible = Round().GetLongestPossibleWordLength();
    if (letters > kLongestWordRecord.Read())
        m_longestWordMeter->AnimateBadge();
    // The bar is measured against the longest possible word, the badge against the record: 5
    // letters of 8 fill 0.625.
    m_longestWordMeter->AnimateBar(Share(letters, possible), Plain(letters), Plain(possible));
}

void GameOverStats::AnimateInkGainedMeter()
{
    const int ink = Round().GetInkGained();
    const auto capacity = double(Vantorra::CommerceMethods::GetMaximumInkLevel());
    // Ink has no record to beat and so no badge.
    m_inkGanedMeter->AnimateBar(Share(ink, capacity), "+" + Plain(ink), Plain(capacity));
}

void GameOverStats::AnimateSwipeDistanceMeter()
{
    // Cut to whole centimetres: 1239 shows as 123, while the record keeps its decimals.
    const int distance = Round().swipeDistance() / kDistancePerCentimetre;
    AnimateAgainstRecord(m_swipeDistanceMeter, distance, kSwipeDistanceRecord.Read() / kDistancePerCentimetre,
                         "X_CENTIMETRES");
}

void GameOverStats::AnimateBestWordScoreMeter()
{
    // Measured against the record as it stood before the round; with none yet, any word fills the bar.
    const int points = Round().GetPointsForHighestFoundWord();
    const double record = kWordScoreRecord.Read();
    if (points > record)
        m_bestWordMeter->AnimateBadge();
    // Over a record of 40, 30 points give 0.75 and 50 give 1.25, which AnimateBar caps at 1. The
    // second text stays at the old record.
    m_bestWordMeter->AnimateBar(record > 0 ? points / record : 1, Plain(points), Plain(record));
}

} // namespace Vorlex
