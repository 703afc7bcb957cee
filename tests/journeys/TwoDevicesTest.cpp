/*
 * Measures how quickly a change made on one device of an account shows on another that is already
 * running. The phone is the app in this process, and the tablet is driven from here as a separate
 * one. A test logs both in to one account, changes something on the phone, waits until the phone's
 * queue is empty, and then times the tablet. The times are reported as figures and held against
 * kPromptly.
 */
#include "account/pictures/AvatarFlagResources.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/InputField.h"
#include "tests/journeys/Journey.h"

#include <iostream>

namespace Vorlex {
namespace {

using namespace Testing;
using Engine::Seconds;
using Framewell::Localize;
using Vantorra::UserMethods;

/// How soon the other device of the player is to show what this one changed.
constexpr Seconds kPromptly = 10s;

/// One account on a player's phone, which is this journey's device, and on their tablet, another process. What the
/// phone changes, the running tablet is measured to show.
class TwoDevices : public Journey {
protected:
    /// The player's figure, in the journey's output and its record.
    void Report(const char* what, Seconds took)
    {
        // The printed line is for whoever watches the run; RecordProperty puts the same number in
        // the test's XML or JSON report.
        std::cout << "[ FIGURE   ] " << what << ": " << took.count() << " s" << std::endl;
        RecordProperty(what, std::to_string(took.count()));
    }

    // Starts from a screen with the settings button in its header, and ends with the account
    // settings in view.
    void OpenAccountSettings()
    {
        Tap("HeaderSettings");
        ASSERT_TRUE(Reaches("SettingsView"));
        Tap("AccountSettings");
        ASSERT_TRUE(Reaches("SettingsAccountView"));
        Wait(1s);
    }

    // An idle queue means that the phone has no more requests to send. Timing the tablet from here
    // keeps the phone's own sending out of the figure.
    void WaitUntilSent()
    {
        ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    }

    // Built anew with the fixture of each test. A test still has to launch it as a player before
    // asking what it shows.
    OtherDevice tablet{OtherDeviceSettings(OtherDevice::Kind::Tablet, "tablet")};
};

TEST_F(TwoDevices, AnAccountRegisteredOnThePhoneLogsInOnTheTablet)
{
    LaunchAsNewPlayer("anna", "s3cret!");
    tablet.LaunchAsPlayer("anna", "s3cret!");
    EXPECT_EQ(tablet.TopScreen(), "MainView");
    // The home screen shows the name with a capital, though it was registered as "anna". Settings
    // and login show it as typed, hence the two spellings in these tests.
    EXPECT_LT(tablet.TimeUntilSeen("Anna"), 10s) << tablet.TextsInView().join(" | ").toStdString();
    tablet.Screenshot("two-devices-tablet-home");
}

TEST_F(TwoDevices, WhatThePhoneBuysTheTabletOwnsAtOnceAndNeverSellsAgain)
{
    LaunchAsNewPlayer("anna");
    // Level and ink are changed at the backend while the phone is running, and the restart lets
    // the phone start with them.
    backend.SetLevel(backend.IdOf("anna"), 40);
    backend.Credit(backend.IdOf("anna"), {Backend::Currency::Ink, 200});
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    tablet.LaunchAsPlayer("anna");
    // The banner has to be seen first, or its absence later would prove nothing and the time until
    // it's gone would have no meaning.
    ASSERT_LT(tablet.TimeUntilSeen("SimulatedBanner"), kPromptly);

    Tap("HeaderStore");
    ASSERT_TRUE(Reaches("ShopView"));
    Wait(1s);
    Tap("BuyVorlexRemoveAds");
    // The shop button doesn't buy yet: a second button, "Buy", has to appear and be tapped.
    ASSERT_TRUE(EventuallySees("Buy"));
    Tap("Buy");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("VorlexRemoveAds"); }));
    WaitUntilSent();
    const Seconds bannerGone = tablet.TimeUntilGone("SimulatedBanner");
    Report("banner gone from the tablet's home", bannerGone);
    EXPECT_LT(bannerGone, kPromptly);

    // The tablet's shop, open while the phone buys, shows each purchase as owned.
    tablet.Tap("HeaderStore");
    ASSERT_TRUE(tablet.Reaches("ShopView"));
    // The entry has to read as purchased, and its price has to be gone from view.
    EXPECT_TRUE(tablet.TextsIn("BuyVorlexRemoveAds").contains(Localize("STORE_BUTTON_PURCHASED")));
    EXPECT_FALSE(tablet.Sees("2.99 USD"));
    tablet.Wait(1s);
    tablet.Screenshot("two-devices-tablet-shop-owned");
    // Both shops are scrolled to the widget before it's bought, so that scrolling doesn't count
    // towards the time measured.
    ScrollTo("BuyWidgetWordCount");
    tablet.ScrollTo("BuyWidgetWordCount");
    // Unlike the removal of ads, this purchase takes a single tap.
    Tap("BuyWidgetWordCount");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("WidgetWordCount"); }));
    WaitUntilSent();
    const Seconds widgetOwned = tablet.TimeUntilSeenIn("BuyWidgetWordCount", Localize("STORE_BUTTON_PURCHASED"));
    Report("widget owned in the tablet's open shop", widgetOwned);
    EXPECT_LT(widgetOwned, kPromptly);
}

TEST_F(TwoDevices, ANameAndAPictureChangedOnThePhoneShowOnTheTabletsHomeAndSettings)
{
    LaunchAsNewPlayer("anna");
    tablet.LaunchAsPlayer("anna");
    OpenAccountSettings();

    Tap("NewUsername");
    Type("annika");
    Tap("HeaderSave");
    WaitUntilSent();
    // The tablet has stayed on its home screen since launch, so the new name has to arrive without
    // any navigation there.
    const Seconds renamed = tablet.TimeUntilSeenIn("PlayerBar", "Annika");
    Report("new name on the tablet's home", renamed);
    EXPECT_LT(renamed, kPromptly);

    tablet.Tap("HeaderSettings");
    ASSERT_TRUE(tablet.Reaches("SettingsView"));
    EXPECT_TRUE(tablet.Sees(Localize("Currently logged in as X", "annika")));
    tablet.Tap("AccountSettings");
    ASSERT_TRUE(tablet.Reaches("SettingsAccountView"));
    EXPECT_TRUE(tablet.TextsIn("AccountName").contains("annika"));

    Tap("AvatarsFemales");
    ASSERT_TRUE(Reaches("SettingsAvatarSelectionView"));
    Tap("Avatar 1008");
    // Choosing a picture leads back to the account settings; the save that follows is what sends
    // it.
    ASSERT_TRUE(Reaches("SettingsAccountView"));
    Tap("HeaderSave");
    WaitUntilSent();
    ASSERT_EQ(UserMethods::Player()->avatarId, 1008);
    const QString picture = AvatarFlagResources::GetAvatarFromId(1008);
    const Seconds pictured = tablet.TimeUntilPictureIn("SettingsAccountView", picture);
    Report("new picture in the tablet's open account settings", pictured);
    EXPECT_LT(pictured, kPromptly);
    tablet.Screenshot("two-devices-tablet-account-settings");

    // The field is emptied first, so that the new name isn't typed onto what the field still
    // holds.
    Find<Engine::InputField>("NewUsername")->SetText({});
    Tap("NewUsername");
    Type("anni");
    Tap("HeaderSave");
    WaitUntilSent();
    const Seconds renamedAgain = tablet.TimeUntilSeenIn("AccountName", "anni");
    Report("new name in the tablet's open account settings", renamedAgain);
    EXPECT_LT(renamedAgain, kPromptly);

    // Going back shows the screens that lay beneath the account settings while the changes came
    // in. They have to be up to date as well, not just the one that was in view.
    tablet.PressBack();
    ASSERT_TRUE(tablet.Reaches("SettingsView"));
    EXPECT_TRUE(tablet.Sees(Localize("Currently logged in as X", "anni")));
    tablet.PressBack();
    ASSERT_TRUE(tablet.Reaches("MainView"));
    EXPECT_LT(tablet.TimeUntilPictureIn("PlayerBar", picture), kPromptly);
    tablet.RestartApp();
    ASSERT_TRUE(tablet.Reaches("MainView")) << "the tablet logs in with the name it was told";
    EXPECT_LT(tablet.TimeUntilSeenIn("PlayerBar", "Anni"), kPromptly);
}

TEST_F(TwoDevices, APasswordChangedOnThePhoneLogsTheTabletOutSayingWhyAndKeepsItsName)
{
    LaunchAsNewPlayer("anna", "s3cret!");
    tablet.LaunchAsPlayer("anna", "s3cret!");
    // A device that is off while the password changes learns it at its next start.
    OtherDevice oldPhone{OtherDeviceSettings(OtherDevice::Kind::Phone, "old-phone")};
    oldPhone.LaunchAsPlayer("anna", "s3cret!");

    OpenAccountSettings();
    Tap("NewPassword");
    Type("n3w-secret");
    Tap("RetypePassword");
    Type("n3w-secret");
    Tap("HeaderSave");
    ASSERT_TRUE(EventuallySees(Localize("PASSWORD_CHANGED")));
    // Both fields are emptied after a successful change, so the new password doesn't stay on the
    // screen.
    EXPECT_EQ(Find<Engine::InputField>("NewPassword")->Text(), "");
    EXPECT_EQ(Find<Engine::InputField>("RetypePassword")->Text(), "");
    Wait(1s);
    Screenshot("two-devices-phone-password-changed");

    // The text is looked up in this process and searched for on the other devices, so all of them
    // have to run in the same language.
    const QString reason = Localize("PASSWORD_CHANGED_ELSEWHERE");
    const Seconds loggedOut = tablet.TimeUntilSeen(reason);
    Report("tablet logged out after the new password", loggedOut);
    EXPECT_LT(loggedOut, kPromptly);
    EXPECT_EQ(tablet.TopScreen(), "LoginView");
    // The name is still filled in after the logout, so logging in again below takes nothing but
    // the new password.
    EXPECT_TRUE(tablet.TextsIn("LoginName").contains("anna"));
    tablet.Wait(1s);
    tablet.Screenshot("two-devices-tablet-logged-out");
    tablet.Tap(Localize("OK"));
    // The message has to be gone before the next tap, which is meant for the field behind it.
    tablet.TimeUntilGone(reason);
    tablet.Tap("LoginPassword");
    tablet.Type("n3w-secret");
    tablet.Tap("LoginButton");
    EXPECT_TRUE(tablet.Reaches("MainView"));

    oldPhone.RestartApp();
    EXPECT_LT(oldPhone.TimeUntilSeen(reason), kPromptly);
    EXPECT_TRUE(oldPhone.TextsIn("LoginName").contains("anna"));

    // A restart makes the phone log in from what it has stored, which must by now match the new
    // password.
    RestartApp();
    EXPECT_TRUE(Reaches("MainView")) << "the phone that set it stays logged in";
}

} // namespace
} // namespace Vorlex
