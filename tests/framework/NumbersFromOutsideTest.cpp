/*
 * Feeds extreme numbers from regression files through wallets, labels, retry rules and
 * notifications, and expects each result to stop at the limit of its type instead of wrapping
 * round. Each case pairs a file name with a function that gets the fixture and the input text;
 * CheckRegression brings them together.
 */
#include "connector/commerce/CommerceWallet.h"
#include "connector/json/JsonDocument.h"
#include "framework/conditions/NotificationScheduler.h"
#include "framework/conditions/RetryConfig.h"
#include "framework/effects/AnimateLabel.h"
#include "platform/engine/controls/Label.h"
#include "tests/support/Regressions.h"
#include "tests/support/SceneTest.h"

#include <limits>

namespace Framewell {
namespace {

using namespace Testing;
using TessaroConnector::CommerceWallet;
using TessaroConnector::FromJson;

// RollTo and Desktop are public because the case functions are lambdas outside the class.
class NumbersFromOutside : public SceneTest {
public:
    /// Rolls a label from `start` to the amount of a wallet, and tells where it ends.
    QString RollTo(const std::string& wallet, int start)
    {
        LoadScene(R"(Ground { anchors.fill: parent; Label { objectName: "number"; AnimateLabel {} } })", {"Vorlex.Ui"});
        // The roll takes 0.4 seconds and the wait below is longer, so the text read is the final
        // one.
        Find<AnimateLabel>("number")->Animate(FromJson<CommerceWallet>(wallet).amount, start, Engine::Seconds(0.4));
        Wait(1s);
        return Find<Engine::Label>("number")->Text();
    }

    using SceneTest::Desktop;
};

/// A balance, a stored count or a configured time that a sum or a conversion could not hold, and what is made of it.
using Case = RegressionCase<NumbersFromOutside>;

const Case kCases[]{
    {"chip-wallet-lowest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         // The way from 100 down to the lowest 64-bit value is longer than a signed 64-bit
         // difference can hold.
         EXPECT_EQ(test.RollTo(input, 100), "-9,223,372,036,854,775,808");
     }},
    {"coin-wallet-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         // Here the difference overflows upwards: the highest value minus -5 is 5 too large.
         EXPECT_EQ(test.RollTo(input, -5), "9,223,372,036,854,775,807");
     }},
    {"stored-count-highest.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         test.Desktop().preferences.SetString("retry", "2025-06-11T12:00:00.000");
         // The count of intervals is stored under the rule's key with "Interval" added. Scheduling
         // moves it on by one, which must not turn the highest int negative.
         test.Desktop().preferences.SetString("retryInterval", QString::fromStdString(input));
         const auto rule = FromJson<RetryConfig>(R"({"Key": "retry", "Type": "Recurring", "Intervals": [{}]})");
         rule.ScheduleNextRetryTime();
         EXPECT_EQ(rule.GetIntervalIndex(), std::numeric_limits<int>::max());
     }},
    {"time-span-days-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         const auto offset = FromJson<TimeSpanConfig>(input).ToTimeSpan();
         NotificationScheduler::ScheduleLocalNotification(Engine::Clock::Now().addDuration(offset), "Title", "Body");
         // The delay is an int of seconds, which ends at 2,147,483,647, so from 24,856 days on it
         // has to be capped.
         EXPECT_EQ(test.Desktop().localNotifications.scheduled.back().delaySeconds, std::numeric_limits<int>::max());
     }},
};

// Each case runs as a test of its own with a fresh fixture, so preferences and notifications do
// not carry over.
class NumbersFromOutsideTable : public NumbersFromOutside, public testing::WithParamInterface<Case> { };

TEST_P(NumbersFromOutsideTable, AreHeldWithinTheirTypes)
{
    CheckRegression("numbers", *this, GetParam());
}

// GoogleTest needs unique names within a suite, so no two cases may yield the same name from their
// files.
INSTANTIATE_TEST_SUITE_P(Regressions, NumbersFromOutsideTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseNameOf(info.param.file); });

} // namespace
} // namespace Framewell
