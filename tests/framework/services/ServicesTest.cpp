/*
 * Exercises app-wide services under a test clock: the start-up loader, launch statistics, shake
 * detection, stored user properties and the reading of a login answer. Step and Wait move time on,
 * and the services do their work as it passes. RestartRun begins a new run on the same stored
 * data, so a value seen after it must have been saved before.
 */
#include "connector/json/JsonObject.h"
#include "framework/services/ApplicationStatistics.h"
#include "framework/services/FacebookLoginModel.h"
#include "framework/services/ShakeDetector.h"
#include "framework/services/UserPropertiesBase.h"
#include "platform/engine/Application.h"
#include "tests/support/EngineTest.h"

#include <QDir>

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using Services = EngineTest;

struct System : ILoadableSystem {
    bool IsLoaded() const override { return starts > 0 && isQuick; }
    void StartLoad() override { ++starts; }
    std::vector<ILoadableSystem*> GetDependencies() const override { return dependencies; }

    std::vector<ILoadableSystem*> dependencies;
    bool isQuick = true;
    int starts = 0;
};

TEST_F(Services, SystemsLoadOneAtATimeAfterTheirDependencies)
{
    Debug::ReadParametersWith([](const QString&) { return "on"; });
    System a, b, neverRegistered;
    a.isQuick = false;
    // B also depends on a system that is never registered and so never loads; B must start all the
    // same.
    b.dependencies = {&a, &neverRegistered};
    SystemLoader& loader = *SystemLoader::Instance();
    // B is registered first, so that A can come first only because of the dependency.
    loader.RegisterLoadable(b, "B");
    loader.RegisterLoadable(a, "A");
    EXPECT_THROW(loader.RegisterLoadable(a, "again"), std::invalid_argument);

    Step();
    Step(1s);
    EXPECT_EQ(b.starts, 0);
    a.isQuick = true;
    // A started in the first step and is found loaded after 1 s + 0.5 s, the 1.5 s in the log. B
    // does not start in that same step but in a later one.
    Step(0.5s);
    EXPECT_EQ(b.starts, 0);
    Wait(0.2s);

    EXPECT_TRUE(loader.IsInitialised());
    EXPECT_THAT(logLines,
                ElementsAre("[SYSTEM LOADER] Loading system: A",
                            "[SYSTEM LOADER] Finished load: A duration 00:00:01.5000000",
                            "[SYSTEM LOADER] Loading system: B", "[SYSTEM LOADER] Finished load: B duration 00:00:00",
                            "[SYSTEM LOADER] All systems loaded"));
}

TEST_F(Services, SystemsInACycleAreNeverStarted)
{
    System a, b;
    a.dependencies = {&b};
    b.dependencies = {&a};
    SystemLoader::Instance()->RegisterLoadable(a, "A");
    SystemLoader::Instance()->RegisterLoadable(b, "B");
    Wait(1s);
    // Each waits for the other to be loaded, so neither gets its StartLoad call and the loader
    // never finishes.
    EXPECT_EQ(a.starts + b.starts, 0);
    EXPECT_FALSE(SystemLoader::Instance()->IsInitialised());
}

TEST_F(Services, LaunchesAndResumesAreCountedAcrossRuns)
{
    const auto launch = [this] {
        const ApplicationStatistics* statistics = ApplicationStatistics::Instance();
        Application::OnFocusChanged().Raise(true); // Too early to count.
        Step();
        return statistics;
    };
    EXPECT_EQ(launch()->PreviousLaunchDate(), std::nullopt);
    // Read with no step after the launch, so it equals the date that the statistics stored.
    const QDateTime firstLaunch = Clock::Now();
    Application::OnFocusChanged().Raise(false);
    Application::OnFocusChanged().Raise(true);
    Step(60s);

    RestartRun();
    const ApplicationStatistics* second = launch();
    EXPECT_EQ(second->LaunchCount(), 2);
    // Both launches raise an early focus that is left out; the one resume is the focus regained in
    // the first run.
    EXPECT_EQ(second->ResumeCount(), 1);
    EXPECT_EQ(second->FirstLaunchDate(), firstLaunch);
    EXPECT_EQ(second->PreviousLaunchDate(), firstLaunch);
    EXPECT_EQ(second->PreviousResumeDate(), std::nullopt);

    // Broken JSON must raise an error and not pass for a first launch with empty counts.
    Desktop().preferences.SetString("applicationStatistics", "{");
    EXPECT_THROW(ApplicationStatistics::Instance()->StartLoad(), TessaroConnector::JsonError);
}

TEST_F(Services, AShakeIsReportedAtMostEveryTwoSeconds)
{
    int shakes = 0;
    ShakeDetector::Instance()->StartPollingForShake(Callback<>::Unowned([&] { ++shakes; }));
    Wait(3s);
    EXPECT_EQ(shakes, 0);
    // The acceleration stays the same from here on, so one lasting movement is reported again once
    // two seconds have gone by: once within 1.9 s, twice by 2.3 s.
    Desktop().accelerometer.acceleration = {3, 2, 0};
    Wait(1.9s);
    EXPECT_EQ(shakes, 1);
    Wait(0.4s);
    EXPECT_EQ(shakes, 2);
}

struct Nickname : UserPropertiesBase<Nickname> {
    void Load() override { value = dataPersistence->Get("nickname", std::make_shared<QString>("nobody")); }
    bool Save() override { return dataPersistence->Put("nickname", value); }

    std::shared_ptr<QString> value;
};

TEST_F(Services, UserPropertiesSurviveARestartInAStoreOfTheirOwn)
{
    EXPECT_EQ(*Nickname::Instance().value, "nobody");
    *Nickname::Instance().value = "Anna";
    EXPECT_TRUE(Nickname::Instance().Save());
    RestartRun();
    EXPECT_EQ(*Nickname::Instance().value, "Anna");
    EXPECT_FALSE(QDir(Desktop().device.PersistentDataPath() + "/userproperties").isEmpty());
}

TEST_F(Services, TheIdsOfALoginAreReadFromTheNetworksAnswer)
{
    const FacebookLoginModel login{.IdsForBusiness = TessaroConnector::FromJson<IdsForBusinessModel>(
                                       R"({"data": [{"id": "12", "app": {"id": "34"}}]})")};
    // Ends the test when the list is empty, before the lines below index it.
    ASSERT_EQ(login.IdsForBusiness.AppList.size(), 1U);
    EXPECT_EQ(login.IdsForBusiness.AppList[0].AppScopedUserId, "12");
    EXPECT_EQ(login.IdsForBusiness.AppList[0].App->Id, "34");
}

} // namespace
} // namespace Framewell
