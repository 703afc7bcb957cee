#include "connector/users/SessionUser.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "tests/connector/ConnectorTest.h"

#include <QDir>
#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class FileStore : public ConnectorTest {
protected:
    static std::shared_ptr<Item> ItemOf(int count) { return std::make_shared<Item>(Item{"ink", count}); }

    static QByteArray Encrypted(const QByteArray& json, const QByteArray& key = Keys::SharedKey())
    {
        return Encryption::Encrypt(json, key, Keys::StoreIV());
    }

    [[nodiscard]] QByteArray ReadFile(const QString& name) const
    {
        QFile file(storePath + '/' + name);
        return file.open(QIODevice::ReadOnly) ? Encryption::ReadFully(file) : QByteArray();
    }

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
    EXPECT_EQ(store->Get<Item>("a"), item);
    EXPECT_EQ(ReadFile("a"), Encrypted(R"({"name":"ink","count":3})"));
    EXPECT_EQ(FilePersistence(storePath + '/', {}).GetPath("a"), storePath + "/a");

    Restart();
    ASSERT_TRUE(store->Contains("a"));
    EXPECT_EQ(store->Get<Item>("a")->count, 3);
    EXPECT_EQ(store->Get<Item>("a"), store->Get<Item>("a"));
    EXPECT_TRUE(store->Remove("a"));
    EXPECT_FALSE(store->Contains("a"));
}

TEST_F(FileStore, ARecordCanBeAskedForAsAnyOfItsClassesButAsNothingElse)
{
    store->Put("user", std::shared_ptr<User>(std::make_shared<SessionUser>()));
    EXPECT_TRUE(store->Get<SessionUser>("user"));
    EXPECT_THROW((void)store->Get<UserList>("user"), std::bad_cast);
    EXPECT_THROW((void)store->Get<Item>("user"), std::bad_cast);
}

TEST_F(FileStore, ADamagedFileGivesTheDefaultAndStaysUntilItIsReplaced)
{
    const auto fallback = ItemOf(0);
    const QByteArray good = Encrypted(R"({"name":"ink","count":3})");
    for (const QByteArray& bytes : {QByteArray(), good.left(16), good.left(21), Encryption::SecuredRandom(64),
                                    Encrypted("{}", QByteArray(32, 'x')), Encrypted("null"), Encrypted("[1]")}) {
        WriteFile("a", bytes);
        EXPECT_EQ(store->Get("a", fallback), fallback);
        EXPECT_EQ(ReadFile("a"), bytes);
    }
    store->Put("a", ItemOf(3));
    EXPECT_EQ(ReadFile("a"), good);
}

TEST_F(FileStore, AFileSetAsideKeepsItsBytesAndTheNextOneDoesNotWriteOverIt)
{
    const QByteArray first = Encryption::SecuredRandom(64);
    const QByteArray second = Encryption::SecuredRandom(64);
    WriteFile("a", first);
    store->SetAside("a");
    EXPECT_FALSE(store->Contains("a"));
    WriteFile("a", second);
    store->SetAside("a");
    store->Put("a", ItemOf(3));

    EXPECT_EQ(ReadFile("a.damaged"), first);
    EXPECT_EQ(ReadFile("a.damaged2"), second);
    EXPECT_EQ(store->Get<Item>("a")->count, 3);
    EXPECT_THAT(store->Keys(), UnorderedElementsAreArray({"a", "a.damaged", "a.damaged2"}));
}

TEST_F(FileStore, AFailedWriteIsReportedAndMemoryStillTakesTheValue)
{
    QDir(storePath).mkdir("a");
    EXPECT_FALSE(store->Put("a", ItemOf(3)));
    EXPECT_EQ(store->Get<Item>("a")->count, 3);
    EXPECT_THROW(store->PutWithException("a", ItemOf(4)), std::runtime_error);
}

TEST_F(FileStore, NoNameLeadsOutOfTheDirectory)
{
    const QStringList names{"../escaped", "..", ".", "/absolute", "a/b", "a%2Fb", "a\\b", QString("a") + QChar(0), "å"};
    for (const QString& name : names)
        EXPECT_TRUE(store->Put(name, std::make_shared<QString>(name)));

    Restart();
    EXPECT_THAT(store->Keys(), UnorderedElementsAreArray(names));
    for (const QString& name : names)
        EXPECT_EQ(*store->Get(name, std::make_shared<QString>()), name);
    EXPECT_THAT(QDir(storePath + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("store"));
}

} // namespace

} // namespace TessaroConnector
