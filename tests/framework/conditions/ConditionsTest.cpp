/*
 * Checks the rules that decide from JSON whether a feature is on, when a retry is due and when a
 * notification fires. Time starts at a fixed noon on a virtual clock and moves only by steps, so
 * every date and delay can be worked out by hand. Conditions are tested through IsOnline, whose
 * answer follows the reachability set on the fake device.
 */
#include "framework/conditions/LocalNotificationConfig.h"
#include "framework/conditions/NotificationScheduler.h"
#include "framework/conditions/RetryConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using TessaroConnector::FromJson;

class Conditions : public EngineTest {
protected:
    // `noon` is a member and thus already set when this body runs.
    Conditions() { Clock::SetVirtualNow(noon); }

    /// YES and NO stand for a condition that is met and one that is not, while the device is online.
    static EnableConfig Switch(QString members)
    {
        // Every YES and NO in the text is replaced, case-sensitively, so no other word in
        // `members` may contain them in capitals.
        members.replace("YES", R"({"Identifier": "IsOnline", "Value": true})");
        members.replace("NO", R"({"Identifier": "IsOnline", "Value": false})");
        return FromJson<EnableConfig>(("{" + members + "}").toStdString());
    }

    // The value is pasted in as raw JSON, so a string has to bring its own quotes.
    static bool IsOnlineIs(const std::string& value)
    {
        return FromJson<ConditionConfig>(R"({"Identifier": "IsOnline", "Value": )" + value + "}").HasMetCondition();
    }

    const QDateTime noon{QDate(2025, 6, 11), QTime(12, 0)};
};

TEST_F(Conditions, BeingOnlineIsComparedWithAValueOfAnyKind)
{
    for (const bool isOnline : {true, false}) {
        Desktop().device.reachability =
            isOnline ? Platform::Reachability::CarrierDataNetwork : Platform::Reachability::NotReachable;
        // Any number but zero counts as true, even 0.5, which would be lost if it were cut to an
        // int. Strings are read without regard to case.
        for (const char* truth : {"true", "-2", "0.5", R"("tRuE")"})
            EXPECT_EQ(IsOnlineIs(truth), isOnline) << truth;
        // A false value turns the question round: the condition is met while the device is
        // offline. Null counts as false.
        for (const char* falsehood : {"false", "0", "null", R"("FALSE")"})
            EXPECT_NE(IsOnlineIs(falsehood), isOnline) << falsehood;
    }
    EXPECT_THROW(IsOnlineIs(R"("maybe")"), TessaroConnector::JsonError);
    EXPECT_EQ(FromJson<ConditionConfig>(R"({"Identifier": "A", "Operator": "=", "Value": 3})").ToString(),
              "Indentifier: A, Operator: =, Value: 3");
}

TEST_F(Conditions, ASwitchNeedsAllItsConditionsOrElseOneOfItsGroups)
{
    // An empty list of conditions is met, but an empty list of groups is not. An unknown
    // identifier fails. In the last case the group would pass, yet the failed Conditions decide.
    const std::pair<QString, bool> cases[]{
        {R"("Conditions": [])", true},
        {R"("Conditions": [YES, YES])", true},
        {R"("Conditions": [YES, NO])", false},
        {R"("Conditions": [{"Identifier": "Unheard of"}])", false},
        {R"("ConditionGroup": [])", false},
        {R"("ConditionGroup": [{"Conditions": [NO]}, {"Conditions": [YES]}])", true},
        {R"("Conditions": [NO], "ConditionGroup": [{"Conditions": [YES]}])", false},
    };
    for (const auto& [members, isMet] : cases) {
        EXPECT_EQ(Switch(R"("Enabled": true, )" + members).IsEnabledAndHasMetConditions(), isMet)
            << qPrintable(members);
        // The same members without "Enabled" never pass, since the switch is off by default.
        EXPECT_FALSE(Switch(members).IsEnabledAndHasMetConditions());
    }
    // With neither list given, being enabled is enough, although HasMetConditions on its own says
    // no.
    EXPECT_TRUE(Switch(R"("Enabled": true)").IsEnabledAndHasMetConditions());
    EXPECT_FALSE(Switch(R"("Enabled": true)").HasMetConditions());
}

TEST_F(Conditions, ANotificationFiresAfterMidnightOrAfterClosing)
{
    const auto rule = [](const std::string& mode) {
        return FromJson<LocalNotificationConfig>(
            R"({"Enabled": {"Enabled": true}, "FireOffset": {"Hours": 10}, "FireOffsetMode": ")" + mode + "\"}");
    };
    // The offset of 10 hours counts from the coming midnight, giving 10:00 the next day. For
    // AppClose it counts from now: 12:00 + 10 hours = 22:00.
    EXPECT_EQ(rule("midnight").GetFireDate(), QDateTime(QDate(2025, 6, 12), QTime(10, 0)));
    EXPECT_EQ(rule("AppClose").GetFireDate(), QDateTime(noon.date(), QTime(22, 0)));
    EXPECT_TRUE(rule("AppClose").IsEnabled());
    // An unknown mode switches the rule off even though its Enabled part is met.
    EXPECT_FALSE(rule("sometime").IsEnabled());
    // 27 hours and 5 seconds carry over into 1 day, 3 hours and 5 seconds, with one sign for the
    // whole.
    EXPECT_EQ(FromJson<TimeSpanConfig>(R"({"Hours": -27, "Seconds": -5})").ToString(), "-1.03:00:05");
}

TEST_F(Conditions, RetriesWaitTheirIntervalsUntilTheyAreUsedUp)
{
    // The type also serves as the key, so the two runs keep their stored times and counts apart.
    const auto minutesOfAttempts = [this](const std::string& type) {
        const auto rule =
            FromJson<RetryConfig>(R"({"Intervals": [{"Minutes": 2}, {"Minutes": 5}], "MaxRetries": 2, "Key": ")" + type
                                  + R"(", "Type": ")" + type + "\"}");
        std::vector<int> minutes;
        for (int minute = 0; minute < 20; ++minute, Step(60s)) {
            if (rule.IsTimeToRetry()) {
                minutes.push_back(minute);
                rule.ScheduleNextRetryTime();
            }
        }
        return minutes;
    };
    // MaxRetries 2 allows the first attempt and two more. A recurring rule waits the first
    // interval each time, 0, 2, 4; others go through the list, 0, 2, 2 + 5 = 7. Twenty minutes are
    // enough to show a fourth attempt if one came.
    EXPECT_THAT(minutesOfAttempts("recurring"), testing::ElementsAre(0, 2, 4));
    EXPECT_THAT(minutesOfAttempts("anything else"), testing::ElementsAre(0, 2, 7));

    // A stored time that is no date must throw and not pass for an expired one.
    Desktop().preferences.SetString("broken", "yesterday");
    EXPECT_ANY_THROW(std::ignore =
                         FromJson<RetryConfig>(R"({"Key": "broken", "Intervals": [{}]})").HasExceededTimeAtInterval(0));
}

TEST_F(Conditions, NotificationsKeepOutOfTheNightAndAreCancelledOnReturn)
{
    AddComponent<NotificationScheduler>(Scene::CreateObject("scheduler"));
    // A reference to the live list, so back() is the latest notification after each call.
    const auto& scheduled = Desktop().localNotifications.scheduled;
    // Offsets from noon. 22:59 stays, but 23:00 and 02:00 both move to 07:00, 19 hours after noon;
    // 07:01 stays again. A time already past keeps its negative delay.
    const std::pair<std::chrono::seconds, std::chrono::seconds> cases[]{
        {10h + 59min, 10h + 59min}, {11h, 19h}, {14h, 19h}, {19h + 1min, 19h + 1min}, {-1h, -1h}};
    for (const auto& [asked, given] : cases) {
        NotificationScheduler::ScheduleLocalNotification(noon.addDuration(asked), "Title", "Body");
        EXPECT_EQ(scheduled.back().delaySeconds, given.count());
    }
    // The last arguments replace the quiet span with 12:30 to 14:00. The asked 13:00 lies inside
    // it and moves to 14:00, two hours after noon.
    NotificationScheduler::ScheduleLocalNotification(noon.addDuration(1h), "Title", "Body", 12, 30, 14);
    EXPECT_EQ(scheduled.back().delaySeconds, 2 * 3600);

    // Losing focus must keep what is scheduled; only coming back clears it.
    Application::OnFocusChanged().Raise(false);
    EXPECT_FALSE(scheduled.empty());
    Application::OnFocusChanged().Raise(true);
    EXPECT_TRUE(scheduled.empty());
}

} // namespace
} // namespace Framewell
