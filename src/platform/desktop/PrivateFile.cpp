/*
 * Reads and replaces small owner-only files, and moves damaged ones out of the way. ReadOrMakeId
 * builds on the other three: it reads the id, sets a damaged file aside and writes a new id.
 * Failures become warnings and return values, not exceptions.
 */
#include "platform/desktop/PrivateFile.h"

#include "platform/engine/DamagedFiles.h"
#include "platform/engine/time/Clock.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace Platform::PrivateFile {

std::optional<QByteArray> Read(const QString& path)
{
    // Only a plain file holds what was written; opening a FIFO that stands in its place would wait for a writer.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Write(const QString& path, const QByteArray& contents)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failure at an earlier
    // step leaves the old contents. Permissions are narrowed before the first byte is written.
    QSaveFile file(path);
    const bool isWritten = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(contents) == contents.size() && file.commit();
    if (!isWritten)
        qWarning("Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

bool SetAside(const QString& path)
{
    const QFileInfo damaged(path);
    // exists() follows links, so a link to nowhere counts as missing; isSymLink() catches it.
    if (!damaged.exists() && !damaged.isSymLink())
        return true;
    if (damaged.isFile() && damaged.size() == 0)
        return true;
    try {
        const QString aside = Engine::DamagedFiles::SetAside(damaged.dir(), damaged.fileName(), Engine::Clock::Now());
        qWarning("Set aside the damaged %s as %s", qPrintable(path), qPrintable(aside));
        return true;
    } catch (const std::exception& error) {
        qWarning("Cannot set aside the damaged %s: %s", qPrintable(path), error.what());
        return false;
    }
}

QString ReadOrMakeId(const QString& path)
{
    static const QRegularExpression kId("^[0-9a-f]{16}$");
    const auto stored = Read(path);
    if (stored && kId.match(QString::fromLatin1(*stored)).hasMatch())
        return QString::fromLatin1(*stored);

    const QFileInfo file(path);
    const bool isMissing = !file.exists() && !file.isSymLink();
    bool mayWrite = true;
    // An empty file holds no id to preserve, so it is refilled without a warning.
    if (!isMissing && !(stored && stored->isEmpty())) {
        qWarning("The id in %s is damaged; a new one takes its place", qPrintable(path));
        mayWrite = SetAside(path);
    }
    QString id = QString("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    // If the damaged file could not be moved, the id is still returned but not stored, and the
    // next call makes another.
    if (mayWrite)
        Write(path, id.toLatin1());
    return id;
}

} // namespace Platform::PrivateFile
