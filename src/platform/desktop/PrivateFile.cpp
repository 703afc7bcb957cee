#include "platform/desktop/PrivateFile.h"

#include "platform/engine/time/Clock.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace Platform::PrivateFile {
namespace {

constexpr qsizetype kSetAsideKept = 3;

/// Removes the oldest of those set aside under the name, so that one more leaves the newest few.
void MakeRoomToSetAside(const QFileInfo& damaged)
{
    QDir folder = damaged.dir();
    QStringList earlier =
        folder.entryList({damaged.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::Hidden, QDir::Name);
    while (earlier.size() >= kSetAsideKept) {
        const QString oldest = folder.filePath(earlier.takeFirst());
        if (QFileInfo(oldest).isDir())
            QDir(oldest).removeRecursively();
        else
            QFile::remove(oldest);
    }
}

QString SetAsidePath(const QFileInfo& damaged)
{
    const QString stamp = Engine::Clock::Now().toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
    const QString path = damaged.filePath() + ".damaged-" + stamp;
    QString free = path;
    for (int count = 2; QFileInfo(free).exists() || QFileInfo(free).isSymLink(); ++count)
        free = path + '-' + QString::number(count);
    return free;
}

} // namespace

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Write(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(contents) == contents.size() && file.commit();
    if (!isWritten)
        qWarning("Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

bool SetAside(const QString& path)
{
    const QFileInfo damaged(path);
    if (!damaged.exists() && !damaged.isSymLink())
        return true;
    if (damaged.isFile() && damaged.size() == 0)
        return true;
    MakeRoomToSetAside(damaged);
    const QString aside = SetAsidePath(damaged);
    if (!QDir().rename(path, aside)) {
        qWarning("Cannot set aside the damaged %s", qPrintable(path));
        return false;
    }
    qWarning("Set aside the damaged %s as %s", qPrintable(path), qPrintable(QFileInfo(aside).fileName()));
    return true;
}

QString ReadOrMakeId(const QString& path)
{
    if (const auto stored = Read(path); stored && !stored->isEmpty())
        return QString::fromLatin1(*stored);
    QString id = QString("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    Write(path, id.toLatin1());
    return id;
}

} // namespace Platform::PrivateFile
