/*
 * Checks that what the game keeps on disk survives a restart, and that a damaged file is moved
 * aside under a dated-looking name and not overwritten. A typical test writes a value, damages its
 * file, and calls RestartRun so that the stores read the disk again. It then looks at the value,
 * at a fresh write and at the copy set aside. SetAside lists those copies, and at most three
 * remain for a file.
 */
#include "platform/desktop/PrivateFile.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

#include <QRegularExpression>

#include <sys/stat.h>

#include <functional>

namespace Platform {
namespace {

using namespace Testing;
using Stores = EngineTest;

/// What the folder holds beside the file under a name that says it was damaged, the oldest first.
QStringList SetAside(const QString& file)
{
    // Hidden is needed for the leading dot and System for things such as a FIFO; AllEntries also
    // takes in folders. Callers rely on the order by name, with the newest copy last.
    const QFileInfo info(file);
    return info.dir().entryList({"." + info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden,
                                QDir::Name);
}

TEST_F(Stores, PreferencesAndTheDeviceIdSurviveARestart)
{
    const QString deviceId = Device::Get().AndroidId();
    Preferences::Get().SetInt("userRounds:100", -7);
    Preferences::Get().SetFloat("game.record", 0.1f);
    // The text mixes a leading @, quotes, a comma, a line break and a letter outside ASCII, all of
    // which need care in an INI file.
    Preferences::Get().SetString("name", "@Åsa, \"x\"\n");
    // Beyond 2^53 and odd, so a detour through a double on the way to disk would change it.
    Preferences::Get().SetLong("stamp", 1'700'000'002'147'483'649);

    RestartRun();

    const Preferences& preferences = Preferences::Get();
    EXPECT_EQ(Device::Get().AndroidId(), deviceId);
    EXPECT_EQ(preferences.GetInt("userRounds:100"), -7);
    EXPECT_EQ(preferences.GetFloat("game.record"), 0.1f);
    EXPECT_EQ(preferences.GetString("name"), "@Åsa, \"x\"\n");
    EXPECT_EQ(preferences.GetLong("stamp"), 1'700'000'002'147'483'649);
    // The key exists but holds text that isn't a number, so the given default comes back.
    EXPECT_EQ(preferences.GetInt("name", 5), 5);
}

TEST_F(Stores, CredentialsAreSealedForTheirOwnerAndTheirSecret)
{
    CredentialStore::Get().Write("password", "a-secret-hash");
    const QString file = Desktop().directory.File("credentials");
    // Looks for a piece of the value written above, which would be there if it had been stored as
    // plain text.
    EXPECT_FALSE(PrivateFile::Read(file)->contains("secret"));
    EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther));

    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), "a-secret-hash");

    AllowWarning("Set aside the damaged");
    // The file stays the same and just the device's secret changes. The store then can't open it
    // and answers as if nothing had been written.
    deviceSettings.secret = "another";
    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), std::nullopt);
}

TEST_F(Stores, CredentialsThatCannotBeReadAreSetAsideAndNotWrittenOver)
{
    AllowWarning("Set aside the damaged");
    const QString file = Desktop().directory.File("credentials");
    for (const Damage damage : {Damage::CutInHalf, Damage::RandomBytes, Damage::Folder, Damage::Unreadable}) {
        // Taking the permissions away doesn't stop every user from reading, root for one, so this
        // case runs only where it has an effect.
        if (damage == Damage::Unreadable && !CanMakeUnreadable())
            continue;
        SCOPED_TRACE(NameOf(damage));
        CredentialStore::Get().Write("password", "a-secret-hash");
        // Keeps the bytes that the damage left, to be compared with the copy set aside at the end
        // of the pass.
        const QByteArray damaged = Inflict(damage, file);
        RestartRun();
        EXPECT_EQ(CredentialStore::Get().Read("password"), std::nullopt);

        // A new value has to be stored and read back as usual, without touching the damaged copy.
        CredentialStore::Get().Write("password", "a-new-hash");
        RestartRun();
        EXPECT_EQ(CredentialStore::Get().Read("password"), "a-new-hash");
        const QStringList setAside = SetAside(file);
        ASSERT_FALSE(setAside.isEmpty());
        const QString aside = Desktop().directory.File(setAside.last());
        EXPECT_EQ(QFileInfo(aside).isDir(), damage == Damage::Folder);
        // The copy of an unreadable file is unreadable too, so its owner gets read permission back
        // before the comparison.
        QFile::setPermissions(aside, QFile::ReadOwner);
        EXPECT_EQ(PrivateFile::Read(aside).value_or(QByteArray()), damaged);
    }
    // The newest few are kept, and an empty file, which holds nothing, is simply replaced.
    CredentialStore::Get().Write("password", "a-secret-hash");
    Inflict(Damage::RandomBytes, file);
    RestartRun();
    const QStringList kept = SetAside(file);
    // Four kinds of damage and this one make five copies, or four where the unreadable case is
    // skipped, yet three remain.
    EXPECT_EQ(kept.size(), 3);
    Inflict(Damage::Empty, file);
    RestartRun();
    // The same names as before: an empty file adds no copy and pushes none out.
    EXPECT_EQ(SetAside(file), kept);
    CredentialStore::Get().Write("password", "a-new-hash");
    RestartRun();
    EXPECT_EQ(CredentialStore::Get().Read("password"), "a-new-hash");
}

TEST_F(Stores, PreferencesThatCannotBeReadAreSetAsideAndNotWrittenOver)
{
    AllowWarning("Set aside the damaged");
    const QString file = Desktop().directory.File("preferences.ini");
    for (const Damage damage : {Damage::CutInHalf, Damage::RandomBytes, Damage::Folder, Damage::Unreadable}) {
        if (damage == Damage::Unreadable && !CanMakeUnreadable())
            continue;
        SCOPED_TRACE(NameOf(damage));
        Preferences::Get().SetString("username", "YW5uYQ==");
        Preferences::Get().SetInt("launchCount", 3);
        // Restarting before the damage makes sure that it hits a file with both values in it.
        RestartRun();
        const QByteArray damaged = Inflict(damage, file);
        RestartRun();
        EXPECT_FALSE(Preferences::Get().HasKey("username"));
        EXPECT_FALSE(Preferences::Get().HasKey("launchCount"));

        Preferences::Get().SetInt("launchCount", 1);
        RestartRun();
        // The count starts over at 1; the earlier 3 went aside with the damaged file.
        EXPECT_EQ(Preferences::Get().GetInt("launchCount"), 1);
        const QStringList setAside = SetAside(file);
        ASSERT_FALSE(setAside.isEmpty());
        const QString aside = Desktop().directory.File(setAside.last());
        EXPECT_EQ(QFileInfo(aside).isDir(), damage == Damage::Folder);
        QFile::setPermissions(aside, QFile::ReadOwner);
        EXPECT_EQ(PrivateFile::Read(aside).value_or(QByteArray()), damaged);
    }
    // An empty file holds nothing and is simply written, and a logout takes the copies.
    Inflict(Damage::Empty, file);
    RestartRun();
    Preferences::Get().SetInt("launchCount", 2);
    RestartRun();
    EXPECT_EQ(Preferences::Get().GetInt("launchCount"), 2);
    EXPECT_EQ(SetAside(file).size(), 3);
    // The copies hold the preferences of the player who leaves, so deleting everything has to
    // include them.
    Preferences::Get().DeleteAll();
    EXPECT_TRUE(SetAside(file).isEmpty());
}

// A cut device id is a device the server does not know, and a push id that is not one address word gets no pushes.
TEST_F(Stores, AnIdThatIsNotOneOfOursIsSetAsideAndMadeAnew)
{
    AllowWarning("is damaged; a new one takes its place");
    AllowWarning("Set aside the damaged");
    // The returned function holds its own copy of the id, so it can be called after the argument
    // is gone. Such captures are why the table uses std::function and not a plain pointer.
    const auto damageWith = [](const QByteArray& id) {
        return [id](const QString& path) { PrivateFile::Write(path, id); };
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"cut in half", [](const QString& path) { Inflict(Damage::CutInHalf, path); }},
        {"random bytes", [](const QString& path) { Inflict(Damage::RandomBytes, path); }},
        {"a folder", [](const QString& path) { Inflict(Damage::Folder, path); }},
        {"with a #", damageWith("0123456789ab#def")},
        {"with a ?", damageWith("?123456789abcdef")},
        {"with a /", damageWith("01234567/9abcdef")},
        {"with a line break", damageWith("0123456789abcdef\n")},
    };
    // The ids with a #, ? or / have the full 16 characters, so checking the length alone wouldn't
    // reject them.
    static const QRegularExpression kId("^[0-9a-f]{16}$");
    for (const char* file : {"device-id", "push-id"}) {
        const QString path = Desktop().directory.File(file);
        for (const auto& [name, damage] : cases) {
            SCOPED_TRACE(std::string(file) + ", " + name);
            // Read before the damage, so that the new id can be told from the last good one.
            const QByteArray before = PrivateFile::Read(path).value_or(QByteArray());
            damage(path);
            RestartRun();
            const QString made = QString::fromLatin1(PrivateFile::Read(path).value_or(QByteArray()));
            EXPECT_TRUE(kId.match(made).hasMatch()) << made.toStdString();
            EXPECT_NE(made.toLatin1(), before);
            if (QString(file) == "device-id") {
                EXPECT_EQ(Device::Get().AndroidId(), made);
            }
            // A second start with a sound file must leave the id alone, or the device would become
            // a new one at each launch.
            RestartRun();
            EXPECT_EQ(PrivateFile::Read(path), made.toLatin1()) << "the new id is kept";
        }
        // Seven kinds of damage per file, of which the three newest copies are kept; the two files
        // are counted apart.
        EXPECT_EQ(SetAside(path).size(), 3);
    }
}

// Opened for reading, a FIFO waits for a writer that never comes: the game would never show a window.
TEST_F(Stores, AFifoInThePlaceOfADeviceFileIsSetAsideAndDoesNotHoldTheStart)
{
    AllowWarning("is damaged; a new one takes its place");
    AllowWarning("Set aside the damaged");
    for (const char* name : {"device-id", "push-id", "preferences.ini", "credentials", "permissions.json"}) {
        SCOPED_TRACE(name);
        const QString path = Desktop().directory.File(name);
        // mkfifo fails if the name is taken, so a file that the running game has made goes first.
        QFile::remove(path);
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        RestartRun();
        // A regular file or nothing at all will do, because not all of these files need to be
        // written again at the start.
        EXPECT_FALSE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "the FIFO stays in its place";
        ASSERT_EQ(SetAside(path).size(), 1);
    }
    // The later restarts of the loop have to keep the id that was made when the first FIFO was
    // replaced.
    EXPECT_EQ(PrivateFile::Read(Desktop().directory.File("device-id")), Device::Get().AndroidId().toLatin1());
}

TEST_F(Stores, PermissionAnswersAreReadBackAndAnUnreadableRecordIsSetAsideWhole)
{
    const QString file = Desktop().directory.File("permissions.json");
    // Permissions are read when the run starts, so the record is written first and the restart
    // picks it up.
    PrivateFile::Write(file, R"({"granted": ["a.CAMERA"], "deniedOnce": ["b.CONTACTS"], "neverAskAgain": []})");
    RestartRun();
    EXPECT_TRUE(Desktop().permissions.IsGranted("a.CAMERA"));
    EXPECT_TRUE(Desktop().permissions.shouldShowRequestPermissionRationale("b.CONTACTS"));

    AllowWarning("cannot be read");
    AllowWarning("Set aside the damaged");
    // A text where a list belongs, a number inside a list, and a record cut off in the middle. In
    // none of them may a part be taken over, so the camera isn't granted even where its name can
    // be read.
    const std::vector<QByteArray> damaged{R"({"granted": "a.CAMERA", "deniedOnce": [], "neverAskAgain": []})",
                                          R"({"granted": [7], "deniedOnce": [], "neverAskAgain": []})", "{\"gran"};
    for (const QByteArray& contents : damaged) {
        PrivateFile::Write(file, contents);
        RestartRun();
        EXPECT_FALSE(Desktop().permissions.IsGranted("a.CAMERA")) << contents.toStdString();
        // The start moves the record away and writes no new one in its place.
        EXPECT_FALSE(QFile::exists(file));
    }
    const QStringList setAside = SetAside(file);
    ASSERT_EQ(setAside.size(), 3);
    // Names in order of age line up with the order of damage. Three cases are as many as the
    // copies kept; a fourth would push out the first and shift the indices.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(PrivateFile::Read(Desktop().directory.File(setAside[index])), damaged[std::size_t(index)]);
}

TEST_F(Stores, ResourcePathsCannotLeaveTheResourceDirectory)
{
    EXPECT_TRUE(resources.Load("Art/Brand/logo"));
    // A path that climbs out of the directory has to give nothing, just as if there were no such
    // resource.
    EXPECT_FALSE(resources.Load("../CMakeCache.txt"));
}

} // namespace
} // namespace Platform
