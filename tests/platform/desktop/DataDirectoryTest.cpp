/*
 * Checks who may hold the game's data directory. Constructing a DataDirectory takes the hold and
 * destroying it gives the hold back; a second holder is refused with an exception that names the
 * directory. The first test shows that leftovers under the name "lock" never cause a refusal, and
 * the second that a live holder does, whether in this process or another.
 */
#include "platform/desktop/DataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace Platform {
namespace {

// Creates the file or replaces its contents. The bytes are flushed and the file is closed when the
// QFile goes out of scope, so they're in place when the helper returns.
void Leave(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// What a crash, a power cut or a damaged disk can leave as the lock: none of it keeps the device's owner out.
TEST(DataDirectory, ALockThatNoLiveProcessHoldsNeverKeepsTheGameFromStarting)
{
    // The function pointer suffices because no case captures anything. The random bytes carry an
    // explicit length of 9, as they contain a zero at which a plain C string would end.
    const struct {
        const char* name;
        void (*leave)(const QString& lock);
    } cases[] = {
        {"empty, as a crash right after its creation leaves it", [](const QString& lock) { Leave(lock, ""); }},
        {"random bytes", [](const QString& lock) { Leave(lock, QByteArray("\x9f\0\xff\x13zq\n\n\x01", 9)); }},
        {"half-written", [](const QString& lock) { Leave(lock, "4021\nvor"); }},
        {"left by a process that is gone", [](const QString& lock) { Leave(lock, "999999999\nvorlex\nhost\n"); }},
        {"a folder in its place", [](const QString& lock) { QDir().mkpath(lock + "/inside"); }},
        {"unreadable",
         [](const QString& lock) {
             Leave(lock, "4021\n");
             QFile::setPermissions(lock, {});
         }},
        {"a FIFO, which a reader waits on for a writer",
         [](const QString& lock) { ASSERT_EQ(mkfifo(QFile::encodeName(lock), 0600), 0); }},
    };
    for (const auto& [name, leave] : cases) {
        const QTemporaryDir device;
        leave(device.filePath("lock"));

        // The temporary lets go of the directory at the end of the statement, so the second start
        // meets what the first one left behind, not a live holder.
        EXPECT_NO_THROW(DataDirectory{device.path()}) << name;
        EXPECT_NO_THROW(DataDirectory{device.path()}) << name << ", on the start after that";
    }
}

TEST(DataDirectory, ALiveHolderStillKeepsASecondGameOutAndIsNamed)
{
    const QTemporaryDir device;
    // Tries to take the directory and returns the reason for a refusal. An attempt that succeeds
    // is released on return, so calls don't get in each other's way.
    const auto refusal = [&] {
        try {
            const DataDirectory second(device.path());
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no refusal");
    };
    const std::string inUse = "the data directory " + device.path().toStdString() + " is in use by another Vorlex";

    {
        const DataDirectory first(device.path());
        EXPECT_EQ(refusal(), inUse);
        // What stands in the directory, an earlier version's lock among it, may change under a running game.
        const QString lock = device.filePath("lock");
        Leave(device.filePath("new"), "");
        ASSERT_TRUE(QFile::rename(device.filePath("new"), lock));
        EXPECT_EQ(refusal(), inUse) << "a new file moved over the lock";
        ASSERT_TRUE(QFile::remove(lock));
        ASSERT_TRUE(QDir().mkdir(lock));
        EXPECT_EQ(refusal(), inUse) << "the lock removed and a folder in its place";
    }
    EXPECT_EQ(refusal(), "no refusal") << "the hold ends with its holder";

    QProcess holder;
    // Locks the directory itself, not a file in it. With --no-fork the command runs in place of
    // flock, so the process killed below is the one that holds the lock.
    holder.start("flock", {"--no-fork", device.path(), "sleep", "30"});
    ASSERT_TRUE(holder.waitForStarted());
    // A started process may not have the lock yet. The probe succeeds while the directory is free,
    // and its first failure shows that the holder has it.
    while (QProcess::execute("flock", {"--nonblock", device.path(), "true"}) == 0)
        QThread::msleep(10);
    EXPECT_EQ(refusal(), inUse) << "held by another process";
    QFile::setPermissions(device.path(), {});
    EXPECT_EQ(refusal(), inUse) << "held by another process, and then made unreadable";
    holder.kill();
    holder.waitForFinished();
    // The directory's permissions are still taken away here, so a start has to succeed without
    // them once the holder is gone.
    EXPECT_EQ(refusal(), "no refusal") << "a killed holder holds nothing";
}

} // namespace
} // namespace Platform
