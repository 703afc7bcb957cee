#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;

/// One account on a player's phone, which is this journey's device, and on their tablet, another process.
class TwoDevices : public Journey {
protected:
    OtherDevice tablet{OtherDeviceSettings(OtherDevice::Kind::Tablet, "tablet")};
};

TEST_F(TwoDevices, AnAccountRegisteredOnThePhoneLogsInOnTheTablet)
{
    LaunchAsNewPlayer("anna", "s3cret!");
    tablet.LaunchAsPlayer("anna", "s3cret!");
    EXPECT_EQ(tablet.TopScreen(), "MainView");
    EXPECT_LT(tablet.TimeUntilSeen("Anna"), 10s) << tablet.TextsInView().join(" | ").toStdString();
    tablet.Screenshot("two-devices-tablet-home");
}

} // namespace
} // namespace Vorlex
