#include "account/rateus/IncentivisedRateUsPopupController.h"
#include "account/rateus/RateUsController.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Device.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Rule = IncentivisedRateUsPopupController;

class RateUs : public Journey {
protected:
    /// The local backend switches the offer on, asks for 10 days, 15 rounds of a new player and 9 of any other.
    void SetUp() override { LaunchAsNewPlayer("anna"); }

    static QString Version() { return QString::number(Platform::Device::Get().AppVersionCode()); }
    void SetRounds(int rounds) { Desktop().preferences.SetInt("userRoundsForThisVersion:" + Version(), rounds); }
    void OfferedDaysAgo(int days)
    {
        const QDate day = Engine::Clock::Now().date().addDays(-days);
        Desktop().preferences.SetString(Rule::kLastTimeRatedKey, QString::number(Rule::DateTicks(day)));
        Desktop().preferences.DeleteKey(Rule::kDidShowForVersionKey + Version());
    }

    static QList<QQuickItem*> Stars()
    {
        QQmlListProperty<QQuickItem> stars = RateUsController::Get().Stars();
        QList<QQuickItem*> list;
        for (qsizetype i = 0; i < stars.count(&stars); ++i)
            list.push_back(stars.at(&stars, i));
        return list;
    }
};

TEST_F(RateUs, TheOfferWaitsForItsRoundsAndDaysAndComesOncePerVersion)
{
    EXPECT_EQ(Rule::DateTicks(QDate(1, 1, 2)), 864'000'000'000);

    SetRounds(8);
    EXPECT_FALSE(Rule::ShouldShowRateUs()) << "a returning player needs 9 rounds";
    SetRounds(9);
    EXPECT_TRUE(Rule::ShouldShowRateUs());
    EXPECT_FALSE(Rule::ShouldShowRateUs()) << "once per version";

    OfferedDaysAgo(9);
    EXPECT_FALSE(Rule::ShouldShowRateUs()) << "ten days must pass";
    OfferedDaysAgo(10);
    Desktop().preferences.SetString("unityRegistrationVersion", Version());
    EXPECT_FALSE(Rule::ShouldShowRateUs()) << "a player new with this version needs 15 rounds";
    SetRounds(15);
    EXPECT_TRUE(Rule::ShouldShowRateUs());

    OfferedDaysAgo(30);
    Desktop().preferences.SetString(Rule::kLastTimeRatedKey, "not a date");
    EXPECT_TRUE(Rule::ShouldShowRateUs()) << "an unreadable date counts as none";
}

TEST_F(RateUs, FewStarsLeadToFeedbackAndManyToTheStore)
{
    RateUsController::Open();
    ASSERT_TRUE(Reaches("RateUsPopup"));
    Tap("Star 4");
    EXPECT_TRUE(EventuallySees("Rate us in the store"));
    Tap("Star 2");
    Wait(1s);
    const QList<QQuickItem*> stars = Stars();
    for (int i = 0; i < 5; ++i) {
        const QColor expected = i < 2 ? RateUsController::s_lowRatingColor : RateUsController::s_defaultColor;
        EXPECT_EQ(stars.at(i)->property("color").value<QColor>(), expected) << "star " << i + 1;
    }
    EXPECT_FALSE(Sees("Rate us in the store"));
    EXPECT_TRUE(Sees("GiveFeedback"));
    EXPECT_TRUE(Sees("How many stars would you give us?"));

    Tap("GiveFeedback");
    ASSERT_TRUE(EventuallySees("SubmitFeedback"));
    Screenshot("rate-us-feedback");
    Tap("SubmitFeedback");
    EXPECT_TRUE(EventuallySees("RateUsThanks"));
    Tap("Done");
    EXPECT_TRUE(Reaches("MainView"));
}

} // namespace
} // namespace Vorlex
