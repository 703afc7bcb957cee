#include "platform/desktop/PrivateFile.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using Stores = Testing::EngineTest;

TEST_F(Stores, PreferencesAndTheDeviceIdSurviveARestart)
{
    const QString deviceId = Device::Get().AndroidId();
    Preferences::Get().SetInt("userRounds:100", -7);
    Preferences::Get().SetFloat("game.record", 0.1f);
    Preferences::Get().SetString("name", "@Åsa, \"x\"\n");
    Preferences::Get().SetLong("stamp", 1'700'000'002'147'483'649);

    RestartRun();

    const Preferences& preferences = Preferences::Get();
    EXPECT_EQ(Device::Get().AndroidId(), deviceId);
    EXPECT_EQ(preferences.GetInt("userRounds:100"), -7);
    EXPECT_EQ(preferences.GetFloat("game.record"), 0.1f);
    EXPECT_EQ(preferences.GetString("name"), "@Åsa, \"x\"\n");
    EXPECT_EQ(preferences.GetLong("stamp"), 1'700'000'002'147'483'649);
    EXPECT_EQ(preferences.GetInt("name", 5), 5);
}

TEST_F(Stores, CredentialsAreSealedForTheirOwnerAndTheirSecret)
{
    CredentialStore::Get().Write("password", "a-secret-hash");
    const QString file = Desktop().directory.File("credentials");
    EXPECT_FALSE(PrivateFile::Read(file)->contains("secret"));
    EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther));

    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), "a-secret-hash");

    deviceSettings.secret = "another";
    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), std::nullopt);
}

TEST_F(Stores, PermissionAnswersAreReadBackAndAnUnreadableRecordIsSetAsideWhole)
{
    const QString file = Desktop().directory.File("permissions.json");
    PrivateFile::Write(file, R"({"granted": ["a.CAMERA"], "deniedOnce": ["b.CONTACTS"], "neverAskAgain": []})");
    RestartRun();
    EXPECT_TRUE(Desktop().permissions.IsGranted("a.CAMERA"));
    EXPECT_TRUE(Desktop().permissions.shouldShowRequestPermissionRationale("b.CONTACTS"));

    AllowWarning("cannot be read");
    const std::vector<QByteArray> damaged{R"({"granted": "a.CAMERA", "deniedOnce": [], "neverAskAgain": []})",
                                          R"({"granted": [7], "deniedOnce": [], "neverAskAgain": []})", "{\"gran"};
    for (const QByteArray& contents : damaged) {
        PrivateFile::Write(file, contents);
        RestartRun();
        EXPECT_FALSE(Desktop().permissions.IsGranted("a.CAMERA")) << contents.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(PrivateFile::Read(file + ".damaged"), damaged[0]);
    EXPECT_EQ(PrivateFile::Read(file + ".damaged-2"), damaged[1]);
    EXPECT_EQ(PrivateFile::Read(file + ".damaged-3"), damaged[2]);
}

TEST_F(Stores, ResourcePathsCannotLeaveTheResourceDirectory)
{
    EXPECT_TRUE(resources.Load("Art/Brand/logo"));
    EXPECT_FALSE(resources.Load("../CMakeCache.txt"));
}

} // namespace
} // namespace Platform
