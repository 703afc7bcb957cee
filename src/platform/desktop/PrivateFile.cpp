#include "platform/desktop/PrivateFile.h"

#include <QFile>
#include <QRandomGenerator>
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

void SetAside(const QString& path)
{
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = QString("%1.damaged-%2").arg(path).arg(number);
    if (!QFile::rename(path, aside))
        qWarning("Cannot move %s aside", qPrintable(path));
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
