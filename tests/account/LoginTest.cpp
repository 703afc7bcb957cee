/*
 * Drives the app through its screens, by taps and keys, to check registration, login and the ways
 * back to an account. Most tests begin with a launch or a fresh player named anna and then switch
 * device, restart, damage the stored files or stop the backend. They wait for a screen or a text
 * to appear before going on, because answers and transitions take time. Fixed waits are used where
 * a popup has to leave or where nothing more should happen.
 */
#include "framework/localization/LocalizationManager.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "game/howtoplay/TutorialController.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Application.h"
#include "platform/engine/controls/InputField.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Damage.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Framewell::Localize;
using Vantorra::UserMethods;

// Compared with the text on the screen word for word, user name included, so the tests that wait
// for it have to register as anna.
constexpr auto kOffer = "This device has previously been used by user 'anna', do you want to use this account?";

class Login : public Journey {
protected:
    // Clears both fields first, since the form may still hold what an earlier attempt typed. The
    // first Return moves on to the password and the second sends the form.
    void LogInAs(const QString& name, const QString& password)
    {
        Find<Engine::InputField>("LoginName")->SetText({});
        Find<Engine::InputField>("LoginPassword")->SetText({});
        Tap("LoginName");
        Type(name);
        PressKey(Qt::Key_Return);
        Type(password);
        PressKey(Qt::Key_Return);
    }

    // Allows a full minute, as a notice may come only after a request has given up. The short wait
    // after OK lets the popup leave before the next tap.
    void ExpectNotice(const QString& text)
    {
        EXPECT_TRUE(EventuallySees(text, 60s)) << text.toStdString();
        Tap("OK");
        Wait(0.5s);
    }

    // Logs out and starts again without wiping the device, so the offer that follows rests on what
    // is still stored there.
    void Reinstall()
    {
        UserMethods::Logout();
        RestartApp();
    }
};

TEST_F(Login, NewcomerRegistersReadsThePagesAndIsLoggedInAfterARestart)
{
    LaunchApp();
    Wait(0.8s);
    Screenshot("splash");
    ASSERT_TRUE(Reaches("LoginView"));
    Screenshot("login");
    // Typed with a superscript and an emoji, yet the check at the end expects plain anna:
    // characters that a name may not hold are dropped.
    RegisterByTapping("anna²🙂");

    ASSERT_TRUE(Reaches("TutorialView"));
    // The first tutorial cannot be left with the back key; the loop still finds its first page.
    PressBack();
    // Two pages in a row share a title, which is why it is listed twice and why the screenshots
    // are told apart by the frame count.
    for (const char* title : {"Tutorial", "How to play", "How to play", "Match rules", "And remember..."}) {
        Wait(0.5s);
        EXPECT_EQ(Find("HeaderTitle")->property("text").toString(), title);
        Screenshot(QString("how-to-play-%1").arg(Engine::Clock::FrameCount()));
        Tap("TutorialNext");
    }
    ASSERT_TRUE(Reaches("MainView"));

    // Opened again, the pages about levels, coins and ink keep their title and lead back where they came from.
    TutorialController::Open(false, true);
    ASSERT_TRUE(Reaches("TutorialView"));
    EXPECT_TRUE(Sees("HeaderBack"));
    for (int page = 0; page < 6; ++page) {
        Wait(0.5s);
        EXPECT_EQ(Find("HeaderTitle")->property("text").toString(), "Levels, coins and ink");
        Tap("TutorialNext");
    }
    ASSERT_TRUE(Reaches("MainView"));

    // The restart shows that the login was stored and did not just last as long as the running
    // app.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(UserMethods::IsLoggedIn());
    EXPECT_EQ(UserMethods::Player()->username, "anna");
}

TEST_F(Login, RegistrationQuestionsThePasswordTheEmailAndATakenName)
{
    LaunchAsNewPlayer("anna");
    SwitchToDevice("second");
    Tap("Create account");
    Tap("RegisterName");
    Type("anna");
    Tap("RegisterPassword");
    Type("1234");
    Screenshot("registration");
    Tap("RegisterButton");
    ExpectNotice("Too short password");

    // Adds to the 1234 already there. Five characters pass the length check and lead to a question
    // that can be waved through.
    Tap("RegisterPassword");
    Type("5");
    Tap("RegisterButton");
    Tap("Continue anyway");
    ASSERT_TRUE(EventuallySees("That name is taken"));
    Wait(0.5s);
    // Closes the suggestions and keeps the form. Sending it again brings the taken name straight
    // back, with no second Continue anyway to tap.
    PressBack();
    Wait(0.5s);

    Tap("RegisterButton");
    ASSERT_TRUE(EventuallySees("That name is taken"));
    const QStringList texts = TextsInView();
    // The suggestions are not known beforehand, so the first is read off the screen as the text
    // after their heading.
    const QString suggestion = texts.at(texts.indexOf("How about one of these?") + 1);
    Tap(suggestion);
    ASSERT_TRUE(Reaches("TutorialView"));
    EXPECT_EQ(UserMethods::Player()->username, suggestion);
}

TEST_F(Login, ADoubleTapSendsAFormOnce)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap("Create account");
    Tap("RegisterName");
    Type("anna");
    PressKey(Qt::Key_Tab);
    Type("secret");
    PressKey(Qt::Key_Return);
    Type("anna@example.org");
    // The answer comes before the second tap, and the tutorial takes the screen while it slides in.
    DoubleTap("RegisterButton");
    ASSERT_TRUE(Reaches("TutorialView"));
    // Gives a second request time to come back. It would find the name taken and show an alert
    // over the tutorial.
    Wait(2s);
    EXPECT_FALSE(Framewell::AlertViewManagerNew::Instance()->IsShowingAlert())
        << TextsInView().join(" | ").toStdString();

    // A slow answer finds the button still waiting for it.
    SwitchToDevice("second");
    Tap("OpenLogin");
    Tap("Forgot password?");
    Tap("ResetEmail");
    Type("anna@example.org");
    // Slows down just one request, so that the second tap falls while the first is still waiting.
    backend.InjectFault(Backend::TestBackend::Fault::Slow, 1, "resetPassword");
    DoubleTap("ResetSend");
    ExpectNotice("An email has been sent to your email address with a link to your new password");
    // Longer than the wait above, so that a second notice would have time to show up after the
    // first was closed.
    Wait(5s);
    EXPECT_FALSE(Framewell::AlertViewManagerNew::Instance()->IsShowingAlert())
        << TextsInView().join(" | ").toStdString();
}

TEST_F(Login, EachFailureHasItsPopupAndTheRightPasswordLeadsHome)
{
    LaunchAsNewPlayer("anna");
    SwitchToDevice("second");
    Tap("OpenLogin");

    // Tab goes down the form and stays in its last field, where the password shows as dots only.
    Tap("LoginName");
    Type("anna");
    PressKey(Qt::Key_Tab);
    // The password is typed in two halves with a Tab between them. Had the Tab left the field, ng
    // would be missing and the text would not read wrong.
    Type("wro");
    PressKey(Qt::Key_Tab);
    Type("ng");
    EXPECT_EQ(Find<Engine::InputField>("LoginName")->Text(), "anna");
    EXPECT_EQ(Find<Engine::InputField>("LoginPassword")->Text(), "wrong");
    // Five dots for the five letters, read from the inner editor, while Text() above still gives
    // the real password.
    EXPECT_EQ(Find("LoginPassword")->property("editor").value<QQuickItem*>()->property("displayText"),
              QString(5, QChar(0x25CF)));

    LogInAs("nobody", "secret");
    ExpectNotice("Unknown username");
    LogInAs("anna", "wrong");
    ExpectNotice("Wrong password");
    Screenshot("login-form");
    // The name and password are right this time, so the error can only come from the stopped
    // backend.
    backend.Stop();
    LogInAs("anna", "secret");
    ExpectNotice("LOGIN ERROR");
    backend.Start();

    Tap("Forgot password?");
    Tap("ResetEmail");
    Type("nobody@example.org");
    Tap("Send");
    ExpectNotice("No user found with this email address");
    PressBack();

    // Nothing is typed again: the form still holds anna and secret from the attempt that failed
    // while the backend was down.
    Tap("LoginButton");
    EXPECT_TRUE(Reaches("MainView", 60s));
}

TEST_F(Login, BackKeyAsksBeforeQuitting)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    PressBack();
    Tap("Exit");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(Login, DevicesAccountIsOfferedOnAFirstLaunchAndTheBackKeyDeclinesIt)
{
    LaunchAsNewPlayer("anna");
    Reinstall();
    ASSERT_TRUE(EventuallySees(kOffer));
    // Turning the offer down does not use it up, as the second Reinstall shows by bringing it
    // back.
    PressBack();
    ASSERT_TRUE(Reaches("LoginView"));

    Reinstall();
    ASSERT_TRUE(EventuallySees(kOffer));
    Tap("Log in");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(UserMethods::IsLoggedIn());
}

TEST_F(Login, DamagedCredentialsOfAStoredNameLeadBackToTheAccountByTheOffer)
{
    // The damaged file is expected to cause this warning, so it is allowed here by the start of
    // its text.
    AllowWarning("Set aside the damaged");
    LaunchAsNewPlayer("anna");
    const QString credentials = Desktop().directory.File("credentials");
    for (const Damage damage :
         {Damage::CutInHalf, Damage::RandomBytes, Damage::Empty, Damage::Folder, Damage::Unreadable}) {
        // Where the test cannot take away the right to read a file, this case would prove nothing
        // and is skipped.
        if (damage == Damage::Unreadable && !CanMakeUnreadable())
            continue;
        SCOPED_TRACE(NameOf(damage));
        // The damage is done before the restart, so the launch meets it. Each round needs
        // credentials that work again, which the login of the round before has stored.
        Inflict(damage, credentials);
        RestartApp();
        ASSERT_TRUE(EventuallySees(kOffer));
        Tap("Log in");
        ASSERT_TRUE(Reaches("MainView"));
        EXPECT_EQ(UserMethods::Player()->username, "anna");
    }

    // Declined, the offer leaves the name in the login form, so that only the password is asked for.
    Inflict(Damage::RandomBytes, credentials);
    RestartApp();
    ASSERT_TRUE(EventuallySees(kOffer));
    PressBack();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap("OpenLogin");
    EXPECT_EQ(Find<Engine::InputField>("LoginName")->Text(), "anna");
    Tap("LoginPassword");
    Type("secret");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Reaches("MainView", 60s));

    // One more start, now without the offer, shows that typing the password has mended the stored
    // credentials.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_FALSE(Sees(kOffer));
}

// The player registered without an e-mail has no other way back than the password that the device still holds.
TEST_F(Login, DamagedPreferencesLeadBackToTheAccountByTheOfferAfterAnyLaunch)
{
    AllowWarning("Set aside the damaged");
    LaunchAsNewPlayer("anna");
    // Adds a launch before any damage, so the offer cannot be put down to this being the first
    // one.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    const QString preferences = Desktop().directory.File("preferences.ini");
    // Each case pairs a name for the failure trace with the change to make. The first deletes a
    // single key and leaves the rest of the preferences intact.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the name lost, the launches still counted", [] { Platform::Preferences::Get().DeleteKey("username"); }},
        {"cut in half", [&] { Inflict(Damage::CutInHalf, preferences); }},
        {"random bytes", [&] { Inflict(Damage::RandomBytes, preferences); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The change is handed over for the restart to run, not made beforehand, so that it falls
        // within the restart itself.
        RestartAppAfter(change);
        ASSERT_TRUE(EventuallySees(kOffer));
        Tap("Log in");
        ASSERT_TRUE(Reaches("MainView"));
        EXPECT_EQ(UserMethods::Player()->username, "anna");
    }
}

TEST_F(Login, RefusedCredentialsLeadToTheLoginScreenButADeadNetworkLeadsHome)
{
    LaunchAsNewPlayer("anna");
    // Replaces the stored password with one the server will refuse. With the backend stopped
    // nobody can refuse it yet, so the app still goes home.
    Desktop().credentials.Write("password", "stale");
    backend.Stop();
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));

    // The refusal arrives while the app is running, which is why the login screen must appear
    // without another restart.
    backend.Start();
    EXPECT_TRUE(Reaches("LoginView"));
    EXPECT_TRUE(EventuallySees(Localize("PASSWORD_CHANGED_ELSEWHERE"))) << "the hash was the password once";
    EXPECT_EQ(Find<Engine::InputField>("LoginName")->Text(), "anna");

    RestartApp();
    // Waits out the launch, so that a detour to another screen would show up before the top one is
    // checked.
    Wait(4s);
    EXPECT_EQ(TopScreen(), "LoginView");
}

} // namespace
} // namespace Vorlex
