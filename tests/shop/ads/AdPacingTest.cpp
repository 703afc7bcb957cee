/*
 * Checks how often an interstitial may appear, by playing short scripts of checks, impressions,
 * clock moves and restarts against one rule. Configure() wraps the rule in a full configuration,
 * and Play() runs the steps in order and compares each check with the expected answer. The
 * counters are stored in the preferences under the rule's id, so they outlast a restart, and time
 * comes from a virtual clock that the steps move. A test that needs a clean start has to clear
 * both the preferences and the ad managers.
 */
#include "platform/engine/time/Clock.h"
#include "platform/native/Preferences.h"
#include "shop/ads/AdSupport.h"
#include "tests/support/gameserver/GameServerTest.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace QORAdSupport;
using Engine::Clock::Now;

/// One pacing rule behind one interstitial placement, over restarts of the app.
class AdPacing : public GameServerTest {
protected:
    AdPacing() { Engine::Clock::SetVirtualNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0))); }

    void Configure(const nlohmann::json& rule)
    {
        nlohmann::json interval = rule;
        // The placement below points to this id; a rule under another id would not pace it.
        interval["id"] = "rule";
        const nlohmann::json configuration{
            {"interstitial",
             {{"placements", {{{"name", "p"}, {"adUnitId", "unit-p"}, {"intervalId", "rule"}}}},
              {"intervals", {interval}}}}};
        AdSupport::Initialize(QString::fromStdString(configuration.dump()));
        m_rule = rule;
    }

    void MoveClock(const QDateTime& now) { Engine::Clock::SetVirtualNow(now); }

    /// Plays the steps, separated by blanks: "+" a counted check that must pass, "-" one that must fail, "S" an
    /// impression, "I" the same configuration once more, as every settings answer brings it, "R" a restart of the app,
    /// "M<n>" n minutes, "B<n>" the device's clock set n minutes back, "D" a day, "Y" a year.
    void Play(const std::string& steps)
    {
        std::istringstream tokens(steps);
        std::string token;
        int index = 0;
        while (tokens >> token) {
            const char step = token[0];
            // A step without a number counts as 1, so D is one day, while M4 is four minutes.
            const int amount = token.size() > 1 ? std::stoi(token.substr(1)) : 1;
            // The second argument makes the check count, so a refused check still moves the tick
            // counters on.
            if (step == '+' || step == '-')
                EXPECT_EQ(AdSupport::Interstitial().IsTimeForPlacement("p", true), step == '+')
                    << "step " << index << " of \"" << steps << "\"";
            else if (step == 'S')
                AdSupport::Interstitial().Show("p");
            else if (step == 'I')
                Configure(m_rule);
            else if (step == 'R') {
                Restart();
                Configure(m_rule);
            } else if (step == 'M')
                MoveClock(Now().addSecs(60LL * amount));
            else if (step == 'B')
                MoveClock(Now().addSecs(-60LL * amount));
            else if (step == 'D')
                MoveClock(Now().addDays(amount));
            else if (step == 'Y')
                MoveClock(Now().addYears(amount));
            ++index;
        }
    }

private:
    nlohmann::json m_rule;
};

TEST_F(AdPacing, EachLimitHoldsAcrossRestarts)
{
    struct Case {
        const char* what;
        nlohmann::json rule;
        const char* steps;
    };
    // A tick delay of n refuses n checks and passes the next: with tickDelay 2, checks 1 and 2
    // fail and 3 passes. An impression sets back the tickDelay count but not the session's or the
    // total, and a restart sets back just the session's. A timeDelay of 5 refuses after 4 minutes
    // and passes at exactly 5. Days are told apart by their day of the year, so the next day
    // starts a new count but the same date a year on does not.
    const std::vector<Case> cases{
        {"a rule of zeros passes every check", nlohmann::json::object(), "+ + S + R + S +"},
        {"negative delays switch their limits off",
         {{"tickDelay", -1}, {"sessionTickDelay", -3}, {"totalTickDelay", -2}},
         "+ S + R +"},
        {"tickDelay counts the checks since the last impression, across a restart",
         {{"tickDelay", 2}},
         "- - + S - R - + +"},
        {"tickDelay 1 refuses the first check after an impression", {{"tickDelay", 1}}, "- + S - +"},
        {"sessionTickDelay starts again with each run, not with each settings answer",
         {{"sessionTickDelay", 2}},
         "- I - + + R - - + S +"},
        {"totalTickDelay counts over the life of the installation", {{"totalTickDelay", 3}}, "- - R - + R +"},
        {"timeDelay wants minutes since the last impression, also after a restart",
         {{"timeDelay", 5}},
         "+ S - M4 R - M1 +"},
        {"a clock set back before the last impression refuses even a timeDelay of 0", nlohmann::json::object(),
         "S B10 - M9 - M2 +"},
        {"maxImpressions allows that many a day, and more on the next day",
         {{"maxImpressions", 2}},
         "+ S S - R - D + S S -"},
        {"the count starts again after a night with the app closed", {{"maxImpressions", 1}}, "S - D R +"},
        {"a day a year later with the same day of the year keeps its count", {{"maxImpressions", 1}}, "S - Y -"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Removes the stored counters, as Clear() below drops the managers; otherwise a case would
        // carry on with the counts of the one before.
        Platform::Preferences::Get().DeleteAll();
        Configure(test.rule);
        Play(test.steps);
        AdSupport::Clear();
    }
}

TEST_F(AdPacing, TheCountersAreStoredUnderTheRuleAndReadBack)
{
    Configure({{"tickDelay", 5}});
    // The tick count goes 1, 2, back to 0 with the impression, then 1, while the total goes on to
    // 3.
    Play("- - S -");
    // The ordered type keeps the keys as they were written; the plain json type would sort them
    // and hide their order.
    const auto stored =
        nlohmann::ordered_json::parse(Platform::Preferences::Get().GetString("adinterval_rule").toStdString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    EXPECT_THAT(keys,
                testing::ElementsAre("tickCount", "sessionTickCount", "totalTickCount", "todayImpressionCount",
                                     "lastImpressionDateString", "todayImpressionCountDateString"));
    EXPECT_EQ(stored["tickCount"], 1);
    EXPECT_EQ(stored["totalTickCount"], 3);
    EXPECT_EQ(stored["todayImpressionCount"], 1);

    Restart();
    Configure({{"tickDelay", 5}});
    const AdInterval& counters = *AdSupport::Interstitial().GetAdInterval("rule");
    EXPECT_EQ(counters.TickCount(), 1U);
    EXPECT_EQ(counters.SessionTickCount(), 0U);
    // The clock has not moved since the impression, so the stored date must come back equal to
    // Now().
    EXPECT_EQ(counters.LastImpressionDate(), Now());
}

TEST_F(AdPacing, AFreshRecordOrOneThatCannotBeReadMeansNoImpressionYet)
{
    for (const QString stored : {"", "{\"tickCount\": \"many\"}"}) {
        Platform::Preferences::Get().SetString("adinterval_rule", stored);
        // Drops the managers of the round before, so that Configure() has to read the stored text.
        AdSupport::Clear();
        Configure({{"timeDelay", 60}, {"tickDelay", 1}});
        // With no impression on record the 60 minutes do not apply: tickDelay 1 refuses the first
        // check, and the second passes with no time gone by.
        Play("- +");
    }
}

} // namespace
} // namespace Testing
