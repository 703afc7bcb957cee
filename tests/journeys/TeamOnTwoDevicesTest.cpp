#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "tests/journeys/Journey.h"

#include <iostream>

namespace Vorlex {
namespace {

using namespace Testing;
using Engine::Seconds;
using Vantorra::TeamplayHelper;
using Vantorra::TeamplayMethods;

/// What another member does shows on the open screen of each within this.
constexpr Seconds kSoon = 10s;
/// How long a screen is open before another member changes what it shows: long after its first read, long before
/// it reads again by itself.
constexpr Seconds kOpenFor = 5s;

/// Two members of one team: anna on her phone in English, which is this journey's device, and maya on her tablet in
/// German, another process on the same server.
class TeamOnTwoDevices : public Journey {
protected:
    static OtherDevice::Settings InGerman(OtherDevice::Settings settings)
    {
        settings.locale = "de_DE";
        return settings;
    }

    /// A player far enough on for team play, at home.
    void ArriveUnlocked()
    {
        LaunchAsNewPlayer("anna");
        backend.SetLevel(backend.IdOf("anna"), 10);
        RestartApp();
        ASSERT_TRUE(Reaches("MainView"));
        tablet.LaunchAsNewPlayer("maya");
        backend.SetLevel(backend.IdOf("maya"), 10);
        tablet.RestartApp();
        ASSERT_TRUE(tablet.Reaches("MainView"));
    }

    /// On the phone, from home to the hub of anna's team.
    void OpenHub(const QString& teamName)
    {
        ASSERT_TRUE(EventuallySees(teamName, 90s));
        Wait(1s);
        Tap(teamName);
        ASSERT_TRUE(Reaches("TeamView"));
        Wait(kOpenFor);
    }

    /// How long the phone takes to show that, from now.
    Seconds TimeUntilSeen(const QString& nameOrText)
    {
        const Seconds start = Engine::Clock::Time();
        EXPECT_TRUE(EventuallySees(nameOrText, 60s)) << TextsInView().join(" | ").toStdString();
        return Engine::Clock::Time() - start;
    }

    /// Keeps the figure, to be told at the end, and holds it to the promise.
    void Took(const std::string& change, Seconds time)
    {
        EXPECT_LT(time, kSoon) << change;
        m_figures.push_back(change + ": " + std::to_string(time.count()) + " s");
    }

    /// Waits until the phone's change has reached the server.
    void Settle(const std::function<bool()>& applied) { ASSERT_TRUE(Eventually(applied)); }

    void TearDown() override
    {
        for (const std::string& figure : m_figures)
            std::cout << "[ figure   ] " << figure << '\n';
    }

    OtherDevice tablet{InGerman(OtherDeviceSettings(OtherDevice::Kind::Tablet, "tablet"))};
    std::vector<std::string> m_figures;
};

TEST_F(TeamOnTwoDevices, EachChangeShowsOnTheOtherMembersOpenScreenAndARemovedMemberIsTold)
{
    ArriveUnlocked();
    Vantorra::Team wish;
    wish.name = "Word Wizards";
    wish.icon = 1004;
    wish.privacy = 1;
    TeamplayMethods::CreateTeam(wish);
    Settle([] { return TeamplayHelper::IsInTeam(); });
    const qint64 teamId = TeamplayMethods::team()->teamId;
    const qint64 maya = backend.IdOf("maya");
    OpenHub("Word Wizards");

    // Before she is in a team, maya's introduction to teams speaks to her alone.
    tablet.Tap("Teamspiel");
    ASSERT_TRUE(tablet.Reaches("TeamTutorialView"));
    EXPECT_TRUE(tablet.Sees("Tritt einem Team mit bis zu sechs Spielern bei oder gründe dein eigenes und klettere "
                            "gemeinsam mit deinem Team in der Wochenliga nach oben."))
        << tablet.TextsInView().join(" | ").toStdString();
    tablet.Screenshot("team-two-devices-tablet-intro");
    tablet.PressBack();
    ASSERT_TRUE(tablet.Reaches("MainView"));

    // Maya accepts the invitation on her tablet's home; anna's hub shows her.
    bool invited = false;
    const auto sent = [&](const auto&, const auto& error) {
        invited = true;
        if (error)
            ADD_FAILURE() << error->Message.toStdString();
    };
    TeamplayMethods::InviteToTeam(maya, TeamplayMethods::ResultReceiver::Unowned(sent));
    Settle([&] { return invited; });
    tablet.TimeUntilSeen("Beitreten");
    tablet.Tap("Beitreten");
    ASSERT_TRUE(tablet.Reaches("TeamView"));
    Took("an acceptance, on the phone's hub", TimeUntilSeen("maya"));
    tablet.Wait(kOpenFor);
    Wait(0.5s);
    Screenshot("team-two-devices-phone-hub");

    // Anna writes; the badge of maya's chat button counts it.
    Tap("TeamChatButton");
    ASSERT_TRUE(Reaches("ChatView"));
    Tap("ChatDraft");
    Type("Hello maya, welcome!");
    Tap("Send");
    CatchUpWithServer();
    Took("a chat badge, on the tablet's hub", tablet.TimeUntilSeen("TeamUnreadMessages"));
    tablet.Screenshot("team-two-devices-tablet-badge");
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("TeamView"));

    // A new name and shirt, on maya's team tab and then on her league table.
    const auto rename = [&](const QString& name, int shirt) {
        auto changed = *TeamplayMethods::team();
        changed.name = name;
        changed.icon = shirt;
        TeamplayMethods::UpdateTeam(changed);
        Settle([&] { return TeamplayMethods::team()->name == name; });
    };
    rename("Word Masters", 1015);
    Took("a rename and a new shirt, on the tablet's hub", tablet.TimeUntilSeen("Word Masters"));
    tablet.Screenshot("team-two-devices-tablet-renamed");
    tablet.Tap("LIGA");
    ASSERT_TRUE(tablet.Sees("WORD MASTERS"));
    rename("Word Wizards", 1004);
    Took("a rename, on the tablet's league table", tablet.TimeUntilSeen("WORD WIZARDS"));
    tablet.Screenshot("team-two-devices-tablet-league");
    tablet.Tap("MEIN TEAM");

    // Maya leads: her free slots offer to invite.
    TeamplayMethods::ResignCaptain(teamId, maya);
    Settle([] { return !TeamplayHelper::IsTeamCaptain(); });
    Took("a new captain, on the tablet's hub", tablet.TimeUntilSeen("EINLADEN"));
    tablet.Screenshot("team-two-devices-tablet-captain");

    TeamplayMethods::LeaveTeam(teamId);
    ASSERT_TRUE(Reaches("MainView"));
    CatchUpWithServer();
    Took("a leave, on the tablet's hub", tablet.TimeUntilGone("anna"));
    TeamplayMethods::JoinTeam(teamId);
    Settle([] { return TeamplayHelper::IsInTeam(); });
    Took("a rejoin, on the tablet's hub", tablet.TimeUntilSeen("anna"));

    // Maya removes anna, whose open hub closes to home and says so, once; and again from the lobby.
    const QString told = "You were removed from Word Wizards.";
    const auto removeAnna = [&] {
        tablet.Tap("anna");
        ASSERT_TRUE(tablet.Reaches("TeamMemberInfoView"));
        tablet.Tap("KickMember");
        tablet.Tap("Aus dem Team entfernen");
    };
    OpenHub("Word Wizards");
    removeAnna();
    Took("a removal, told on the phone's hub", TimeUntilSeen(told));
    EXPECT_EQ(TopScreen(), "MainView");
    Wait(0.5s);
    Screenshot("team-two-devices-phone-removed");
    Tap("OK");
    SkipTime(2min);
    Wait(2s);
    EXPECT_FALSE(Sees(told));

    TeamplayMethods::JoinTeam(teamId);
    Settle([] { return TeamplayHelper::IsInTeam(); });
    tablet.TimeUntilSeen("anna");
    OpenHub("Word Wizards");
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    Wait(kOpenFor);
    removeAnna();
    Took("a removal, told on the phone's lobby", TimeUntilSeen(told));
    EXPECT_EQ(TopScreen(), "MainView");
    Tap("OK");

    // Anna's line keeps her name in maya's chat.
    ASSERT_TRUE(tablet.Reaches("TeamView"));
    tablet.Tap("TeamChatButton");
    ASSERT_TRUE(tablet.Reaches("ChatView"));
    EXPECT_TRUE(tablet.Sees("Hello maya, welcome!"));
    EXPECT_TRUE(tablet.Sees("anna")) << tablet.TextsInView().join(" | ").toStdString();
    tablet.Screenshot("team-two-devices-tablet-chat");
}

} // namespace
} // namespace Vorlex
