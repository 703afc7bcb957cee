#include "platform/desktop/PrivateFile.h"

#include <QFile>
#include <QSaveFile>

namespace Platform::PrivateFile {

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

} // namespace Platform::PrivateFile
