/*
 * Drives the encrypted key-value store of the fixture and compares what its calls return with the
 * bytes that lie in `storePath`. The helpers go round the store: they read and write its files
 * directly, so a test can prove what reached the disk or plant a damaged file. Restart drops what
 * the store holds in memory, so a value found after it must come from a file. Where a test counts
 * log lines, the place where it clears `logLines` decides which reports count.
 */
#include "connector/users/SessionUser.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "framework/core/Debug.h"
#include "platform/engine/DamagedFiles.h"
#include "tests/connector/ConnectorTest.h"

#include <QDir>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TessaroConnector {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class FileStore : public ConnectorTest {
protected:
    // The name is fixed, so an item with count 3 is stored as {"name":"ink","count":3}, the JSON
    // that the tests encrypt for comparison.
    static std::shared_ptr<Item> ItemOf(int count) { return std::make_shared<Item>(Item{"ink", count}); }

    // Key and IV are fixed, so equal JSON gives equal bytes and a file can be compared whole.
    // Passing another key makes a file that is encrypted properly but that the store cannot
    // decrypt.
    static QByteArray Encrypted(const QByteArray& json, const QByteArray& key = Keys::SharedKey())
    {
        return Encryption::Encrypt(json, key, Keys::StoreIV());
    }

    // An empty result stands for an empty file as well as for one that cannot be opened, such as a
    // folder. The damage test relies on this when it compares a folder with empty bytes.
    [[nodiscard]] QByteArray ReadFile(const QString& name) const
    {
        QFile file(storePath + '/' + name);
        return file.open(QIODevice::ReadOnly) ? Encryption::ReadFully(file) : QByteArray();
    }

    // A failed assertion here ends only this helper; the calling test runs on. The file is closed
    // on return, so the bytes are on disk before the caller's next step.
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(storePath + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(FileStore, AnEntryIsOneEncryptedFileAndOneSharedObject)
{
    const auto item = ItemOf(3);
    EXPECT_TRUE(store->Put("a", item));
    // Shared pointers compare by address: Get must return the very object that was put, not an
    // equal copy.
    EXPECT_EQ(store->Get<Item>("a"), item);
    EXPECT_EQ(ReadFile("a"), Encrypted(R"({"name":"ink","count":3})"));
    // A folder given with a trailing slash must not lead to a double slash in the path.
    EXPECT_EQ(FilePersistence(storePath + '/', {}).GetPath("a"), storePath + "/a");

    // From here the item has to be rebuilt from its file, and two reads must still share one
    // object.
    Restart();
    ASSERT_TRUE(store->Contains("a"));
    EXPECT_EQ(store->Get<Item>("a")->count, 3);
    EXPECT_EQ(store->Get<Item>("a"), store->Get<Item>("a"));
    EXPECT_TRUE(store->Remove("a"));
    EXPECT_FALSE(store->Contains("a"));
}

TEST_F(FileStore, ARecordCanBeAskedForAsAnyOfItsClassesButAsNothingElse)
{
    // The pointer is typed as User but the object is a SessionUser, so the first Get passes only
    // if the store goes by the real type. Unrelated classes must throw and not yield null.
    store->Put("user", std::shared_ptr<User>(std::make_shared<SessionUser>()));
    EXPECT_TRUE(store->Get<SessionUser>("user"));
    EXPECT_THROW((void)store->Get<UserList>("user"), std::bad_cast);
    EXPECT_THROW((void)store->Get<Item>("user"), std::bad_cast);
}

TEST_F(FileStore, AFileThatCannotBeReadIsMovedAsideOnceAndItsNameStartsEmpty)
{
    // Every debug parameter reads as "on", whatever its name. All tests here that check Logged()
    // start this way.
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    const auto fallback = ItemOf(0);
    const QByteArray good = Encrypted(R"({"name":"ink","count":3})");
    struct Damage {
        QByteArray bytes;
        enum { File, Folder, Locked } form = File;
    };
    // The first five cannot be decrypted to JSON at all, or hold nothing; the next two decrypt
    // well but hold no JSON object. The order matters, because the check after the loop picks the
    // entry whose copy should be the oldest one left.
    std::vector<Damage> damages{{QByteArray()},
                                {good.left(good.size() / 2)},
                                {good.left(21)},
                                {Encryption::SecuredRandom(64)},
                                {Encrypted("{}", QByteArray(32, 'x'))},
                                {Encrypted("null")},
                                {Encrypted("[1]")},
                                {{}, Damage::Folder}};
    if (geteuid() != 0) // Nothing is locked to the superuser.
        damages.push_back({good, Damage::Locked});

    for (const auto& [bytes, form] : damages) {
        // The round before ended with a good file under this name, which would make mkdir fail.
        QFile::remove(storePath + "/a");
        if (form == Damage::Folder)
            QDir(storePath).mkdir("a");
        else
            WriteFile("a", bytes);
        // The rights go only after the bytes are written, or WriteFile could not open the file.
        if (form == Damage::Locked)
            QFile::setPermissions(storePath + "/a", {});
        Restart();
        logLines.clear();
        EXPECT_EQ(store->Get("a", fallback), fallback);
        // The second Get must return the same fallback without a second log line, which the single
        // matcher below would reject.
        EXPECT_EQ(store->Get("a", fallback), fallback);
        EXPECT_FALSE(QFileInfo::exists(storePath + "/a"));

        const QStringList copies = DamagedCopies("a");
        ASSERT_FALSE(copies.isEmpty());
        const QString copy = copies.constLast();
        EXPECT_THAT(Logged(),
                    ElementsAre(AllOf(HasSubstr(("Could not read " + storePath + "/a: ").toStdString()),
                                      HasSubstr(("Moved it aside to " + copy).toStdString()))));
        EXPECT_EQ(QFileInfo(copy).isDir(), form == Damage::Folder);
        // A copy of the locked file has no read right either, so it needs one before its bytes can
        // be compared.
        QFile::setPermissions(copy, QFile::ReadOwner);
        EXPECT_EQ(ReadFile(QFileInfo(copy).fileName()), bytes);

        EXPECT_TRUE(store->Put("a", ItemOf(3)));
        EXPECT_EQ(ReadFile("a"), good);
        // The copies set aside must not turn up as keys.
        EXPECT_THAT(store->Keys(), ElementsAre("a"));
    }
    // Older copies are dropped as new ones come. If 9 rounds ran and 3 copies were kept, those of
    // rounds 6, 7 and 8 would remain, counted from 0, and the oldest would hold damages[9 - 3].
    ASSERT_EQ(DamagedCopies("a").size(), Engine::DamagedFiles::kKeptCopies);
    EXPECT_EQ(ReadFile(QFileInfo(DamagedCopies("a").constFirst()).fileName()),
              damages[damages.size() - Engine::DamagedFiles::kKeptCopies].bytes);
}

// Opening a FIFO for reading normally blocks until a writer comes, so a store that simply opened
// the path would hang here.
TEST_F(FileStore, AFifoInThePlaceOfAFileIsMovedAsideWithoutWaitingOnIt)
{
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    ASSERT_EQ(mkfifo(QFile::encodeName(storePath + "/a").constData(), 0600), 0);
    Restart();
    logLines.clear();
    const auto fallback = ItemOf(0);
    EXPECT_EQ(store->Get("a", fallback), fallback);
    EXPECT_FALSE(QFileInfo::exists(storePath + "/a"));
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("no plain file stands in its place")));

    EXPECT_TRUE(store->Put("a", ItemOf(3)));
    EXPECT_EQ(ReadFile("a"), Encrypted(R"({"name":"ink","count":3})"));
}

TEST_F(FileStore, AFileThatCanNeitherBeReadNorMovedAsideIsNeverWrittenOver)
{
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    // 240 characters still fit the usual limit of 255 bytes for a file name, so the damaged file
    // itself can be created.
    const QString name(240, 'n'); // The name of a copy would be too long.
    const QByteArray damaged = Encryption::SecuredRandom(64);
    WriteFile(name, damaged);
    Restart();
    EXPECT_EQ(store->Get<Item>(name), nullptr);
    // The write is refused to keep the damaged bytes, yet memory takes the value, as the next Get
    // shows. Get and Put together log one line.
    EXPECT_FALSE(store->Put(name, ItemOf(3)));
    EXPECT_EQ(store->Get<Item>(name)->count, 3);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("so it is left as it is")));

    Restart();
    // The item with count 3 lived in memory only and is gone after the restart.
    EXPECT_EQ(store->Get<Item>(name), nullptr);
    EXPECT_FALSE(store->Put(name, ItemOf(4)));
    EXPECT_EQ(ReadFile(name), damaged);
    // Removing the entry deletes the damaged file, and only then can the name be written again.
    EXPECT_TRUE(store->Remove(name));
    EXPECT_TRUE(store->Put(name, ItemOf(5)));
}

TEST_F(FileStore, AFileSetAsideKeepsItsBytesAndTheNextOneDoesNotWriteOverIt)
{
    // Two different random contents reveal a copy that was overwritten as well as copies listed in
    // the wrong order; the older one comes first.
    const QByteArray first = Encryption::SecuredRandom(64);
    const QByteArray second = Encryption::SecuredRandom(64);
    WriteFile("a", first);
    store->SetAside("a");
    EXPECT_FALSE(store->Contains("a"));
    WriteFile("a", second);
    store->SetAside("a");
    store->Put("a", ItemOf(3));

    const QStringList copies = DamagedCopies("a");
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(ReadFile(QFileInfo(copies[0]).fileName()), first);
    EXPECT_EQ(ReadFile(QFileInfo(copies[1]).fileName()), second);
    EXPECT_EQ(store->Get<Item>("a")->count, 3);
    EXPECT_THAT(store->Keys(), ElementsAre("a"));
}

TEST_F(FileStore, AFailedWriteIsReportedAndMemoryStillTakesTheValue)
{
    // 300 characters exceed the usual limit of 255 bytes, so the file cannot be created. Put tells
    // this by returning false, PutWithException by throwing.
    const QString name(300, 'n');
    EXPECT_FALSE(store->Put(name, ItemOf(3)));
    EXPECT_EQ(store->Get<Item>(name)->count, 3);
    EXPECT_THROW(store->PutWithException(name, ItemOf(4)), std::runtime_error);
}

TEST_F(FileStore, AFolderThatCannotBeUsedIsReportedOnceAndTheStoreKeepsToMemory)
{
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    const auto fileInPlace = [this] {
        QDir(storePath).removeRecursively();
        QFile file(storePath);
        return file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0;
    };
    // Must run after `fileInPlace`: QFile::remove takes away the plain file left there, but would
    // fail on a folder.
    const auto locked = [this] {
        return QFile::remove(storePath) && QDir().mkpath(storePath) && QFile::setPermissions(storePath, {});
    };
    std::vector<std::pair<std::function<bool()>, std::string>> faults{{fileInPlace, ": a file stands in its place"}};
    if (geteuid() != 0) // Nothing is locked to the superuser.
        faults.emplace_back(locked, ": it may not be read and written");

    for (const auto& [makeFault, report] : faults) {
        ASSERT_TRUE(makeFault());
        // Cleared before Restart, unlike in the tests above, so a report made while the store
        // starts counts too. Restart, both Puts and the Get may log one line in total.
        logLines.clear();
        Restart();
        EXPECT_FALSE(store->Put("a", ItemOf(3)));
        EXPECT_FALSE(store->Put("a", ItemOf(4)));
        EXPECT_EQ(store->Get<Item>("a")->count, 4);
        EXPECT_THAT(Logged(), ElementsAre(HasSubstr(storePath.toStdString() + report)));
    }
    // Gives the owner back the rights that the locked case took from the folder.
    QFile::setPermissions(storePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FileStore, NoNameLeadsOutOfTheDirectory)
{
    // Besides paths that climb or start at the root, the list holds names that a careless mapping
    // would merge or cut: "a/b" beside its escaped form "a%2Fb", and a name with a null character
    // at its end.
    const QStringList names{"../escaped", "..", ".", "/absolute", "a/b", "a%2Fb", "a\\b", QString("a") + QChar(0), "å"};
    for (const QString& name : names)
        EXPECT_TRUE(store->Put(name, std::make_shared<QString>(name)));

    Restart();
    // The names are now known only from the directory, so each file name must turn back into
    // exactly one original name.
    EXPECT_THAT(store->Keys(), UnorderedElementsAreArray(names));
    for (const QString& name : names)
        EXPECT_EQ(*store->Get(name, std::make_shared<QString>()), name);
    EXPECT_THAT(QDir(storePath + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("store"));
}

} // namespace

} // namespace TessaroConnector
