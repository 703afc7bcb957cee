/*
 * Checks how the program starts, both as a separate process and inside the test. Bad arguments or
 * files must end the process with exit code 1 and a single line of complaint; good ones must lead
 * through the splash to the login view. The last test constructs the App itself, because it has to
 * look at the canvas before the scene is built.
 */
#include "app/App.h"
#include "framework/navigation/ViewController.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/journeys/Journey.h"

#include <QProcess>

namespace Vorlex {
namespace {

using namespace Testing;

using Program = Journey;

TEST_F(Program, BadInputEndsItWithOneLine)
{
    // Each case below has one fault and is otherwise valid, so the complaint can only concern that
    // fault. The last one points at the data directory of this very test, which is in use while
    // the test runs.
    const QString good = TemporaryPath("environment.json");
    const QString fresh = TemporaryPath("fresh");
    Platform::PrivateFile::Write(TemporaryPath("broken.json"), R"({"type": "Production", )");
    // Valid JSON that lacks the parameters, so it passes the parser and fails at the first value
    // the program needs.
    Platform::PrivateFile::Write(TemporaryPath("keyless.json"), R"({"type": "Staging", "androidMarket": "google"})");

    const struct {
        QStringList arguments;
        const char* complaint;
    } cases[] = {
        {{"--environment", good, "--data-dir", fresh, "--colour"}, "Unknown option 'colour'"},
        {{"--environment", good, "--data-dir", fresh, "--device", "watch"}, "Unknown device 'watch'"},
        {{"--data-dir", fresh}, "Missing option '--environment'"},
        {{"--environment", TemporaryPath("absent.json"), "--data-dir", fresh}, "it cannot be read"},
        {{"--environment", TemporaryPath("broken.json"), "--data-dir", fresh}, "it is not a JSON object"},
        {{"--environment", TemporaryPath("keyless.json"), "--data-dir", fresh}, "the parameter \"apiURL\""},
        {{"--environment", good, "--data-dir", good + "/below-a-file"}, "cannot write to the data directory"},
        {{"--environment", good, "--data-dir", deviceSettings.dataDirectory}, "is in use by another Vorlex"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/vorlex", arguments);
        // Also false if the program could not be started at all; the exit code and the output
        // would then mean nothing.
        ASSERT_TRUE(program.waitForFinished()) << complaint;

        const QByteArray output = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 1) << complaint;
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(complaint));
        // One line break means one line: neither a second message nor a stack of follow-up errors
        // may come with the complaint.
        EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
    }
}

TEST_F(Program, SceneLoadsOnThePhoneAndOnTheTablet)
{
    for (const auto& profile : {Platform::DeviceProfile::Phone(), Platform::DeviceProfile::Tablet()}) {
        // The profile is set before the restart, since it belongs to the settings that the new
        // start is given.
        deviceSettings.profile = profile;
        RestartApp();
        ASSERT_TRUE(Reaches("LoginView"));
        Wait(1s);
        // Counted after a pause, so that a second view controller left over from the earlier start
        // or created twice would be found.
        EXPECT_EQ(Engine::Scene::FindObjectsOfType<Framewell::ViewController>().size(), 1);
    }
}

TEST_F(Program, TheFirstFrameIsTheSplashAloneAndTheSceneIsBuiltInItsSecond)
{
    const auto shownOnCanvas = [] {
        QStringList names;
        for (const QQuickItem* item : Engine::Scene::Root()->childItems()) {
            // QML types carry a generated suffix, as in "Launch_QMLTYPE_5"; the part before the
            // first underscore is the stable name.
            if (Engine::IsActive(item) && !item->objectName().startsWith("(singleton)"))
                names << QString(item->metaObject()->className()).section('_', 0, 0);
        }
        return names;
    };
    // The App is constructed directly here, so what the services need is set by hand, before the
    // constructor runs.
    Desktop().push.backendRoot = QString::fromStdString(backend.ApiUrl());
    Desktop().store.keyFile = TemporaryPath("store-key.pem");
    const App app(OpenWindow());
    // Nothing has run since the constructor returned, so this is the state of the first frame: the
    // picture stands alone and no view controller exists yet.
    EXPECT_FALSE(app.IsBuilt());
    EXPECT_EQ(shownOnCanvas(), QStringList{"Launch"});
    EXPECT_TRUE(Engine::Scene::FindObjectsOfType<Framewell::ViewController>().empty());

    ASSERT_TRUE(Eventually([&] { return app.IsBuilt(); }));
    EXPECT_EQ(TopScreen(), "SplashView");
    // One more frame lets the scene's own splash replace the picture before the canvas is read
    // again.
    Step();
    EXPECT_EQ(shownOnCanvas(), QStringList{"Scene"}) << "the scene's splash takes the place of its picture";
    EXPECT_TRUE(Reaches("LoginView"));
}

} // namespace
} // namespace Vorlex
