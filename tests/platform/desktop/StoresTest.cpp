#include "platform/desktop/PrivateFile.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using namespace Testing;
using Stores = EngineTest;

/// What the folder holds beside the file under a name that says it was damaged, the oldest first.
QStringList SetAside(const QString& file)
{
    const QFileInfo info(file);
    return info.dir().entryList({"." + info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::Hidden, QDir::Name);
}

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

    AllowWarning("Set aside the damaged");
    deviceSettings.secret = "another";
    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), std::nullopt);
}

TEST_F(Stores, CredentialsThatCannotBeReadAreSetAsideAndNotWrittenOver)
{
    AllowWarning("Set aside the damaged");
    const QString file = Desktop().directory.File("credentials");
    for (const Damage damage : {Damage::CutInHalf, Damage::RandomBytes, Damage::Folder, Damage::Unreadable}) {
        if (damage == Damage::Unreadable && !CanMakeUnreadable())
            continue;
        SCOPED_TRACE(NameOf(damage));
        CredentialStore::Get().Write("password", "a-secret-hash");
        const QByteArray damaged = Inflict(damage, file);
        RestartRun();
        EXPECT_EQ(CredentialStore::Get().Read("password"), std::nullopt);

        CredentialStore::Get().Write("password", "a-new-hash");
        RestartRun();
        EXPECT_EQ(CredentialStore::Get().Read("password"), "a-new-hash");
        const QStringList setAside = SetAside(file);
        ASSERT_FALSE(setAside.isEmpty());
        const QString aside = Desktop().directory.File(setAside.last());
        EXPECT_EQ(QFileInfo(aside).isDir(), damage == Damage::Folder);
        QFile::setPermissions(aside, QFile::ReadOwner);
        EXPECT_EQ(PrivateFile::Read(aside).value_or(QByteArray()), damaged);
    }
    // The newest few are kept, and an empty file, which holds nothing, is simply replaced.
    CredentialStore::Get().Write("password", "a-secret-hash");
    Inflict(Damage::RandomBytes, file);
    RestartRun();
    const QStringList kept = SetAside(file);
    EXPECT_EQ(kept.size(), 3);
    Inflict(Damage::Empty, file);
    RestartRun();
    EXPECT_EQ(SetAside(file), kept);
    CredentialStore::Get().Write("password", "a-new-hash");
    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), "a-new-hash");
}

TEST_F(Stores, PermissionAnswersAreReadBackAndAnUnreadableRecordIsSetAsideWhole)
{
    const QString file = Desktop().directory.File("permissions.json");
    PrivateFile::Write(file, R"({"granted": ["a.CAMERA"], "deniedOnce": ["b.CONTACTS"], "neverAskAgain": []})");
    RestartRun();
    EXPECT_TRUE(Desktop().permissions.IsGranted("a.CAMERA"));
    EXPECT_TRUE(Desktop().permissions.shouldShowRequestPermissionRationale("b.CONTACTS"));

    AllowWarning("cannot be read");
    AllowWarning("Set aside the damaged");
    const std::vector<QByteArray> damaged{R"({"granted": "a.CAMERA", "deniedOnce": [], "neverAskAgain": []})",
                                          R"({"granted": [7], "deniedOnce": [], "neverAskAgain": []})", "{\"gran"};
    for (const QByteArray& contents : damaged) {
        PrivateFile::Write(file, contents);
        RestartRun();
        EXPECT_FALSE(Desktop().permissions.IsGranted("a.CAMERA")) << contents.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
    const QStringList setAside = SetAside(file);
    ASSERT_EQ(setAside.size(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(PrivateFile::Read(Desktop().directory.File(setAside[index])), damaged[std::size_t(index)]);
}

TEST_F(Stores, ResourcePathsCannotLeaveTheResourceDirectory)
{
    EXPECT_TRUE(resources.Load("Art/Brand/logo"));
    EXPECT_FALSE(resources.Load("../CMakeCache.txt"));
}

} // namespace
} // namespace Platform
