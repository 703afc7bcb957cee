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

TEST_F(Stores, ResourcePathsCannotLeaveTheResourceDirectory)
{
    EXPECT_TRUE(resources.Load("Art/Brand/logo"));
    EXPECT_FALSE(resources.Load("../CMakeCache.txt"));
}

} // namespace
} // namespace Platform
