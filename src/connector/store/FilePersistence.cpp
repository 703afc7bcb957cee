#include "connector/store/FilePersistence.h"

#include "connector/codec/Crypto.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Keys.h"
#include "framework/core/Debug.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TessaroConnector {
namespace {

using Framewell::Debug;

/// A name can come from an answer. Without separators and a leading dot it can only name a visible file of the store.
QString FileNameOf(const QString& name)
{
    QString fileName;
    for (const QChar character : name) {
        const bool unsafe =
            character < u' ' || QStringView(u"/\\%").contains(character) || (character == u'.' && fileName.isEmpty());
        fileName += unsafe ? QString::asprintf("%%%02X", character.unicode()) : QString(character);
    }
    return fileName;
}

QString NameOf(const QString& fileName)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(fileName.toUtf8()));
}

} // namespace

FilePersistence::FilePersistence(QString basePath, QByteArray sharedKey)
    : m_basePath(std::move(basePath))
    , m_sharedKey(std::move(sharedKey))
    , m_iv(Keys::StoreIV())
{
    if (m_basePath.endsWith('/'))
        m_basePath.chop(1);
    QDir().mkpath(m_basePath);
}

QString FilePersistence::GetPath(const QString& name) const
{
    return m_basePath + '/' + FileNameOf(name);
}

bool FilePersistence::Remove(const QString& name)
{
    QFile::remove(GetPath(name));
    return MemoryPersistence::Remove(name);
}

void FilePersistence::SetAside(const QString& name)
{
    MemoryPersistence::Remove(name);
    const QString path = GetPath(name);
    if (!QFileInfo(path).isFile())
        return;
    QString aside = GetPath(name + ".damaged");
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = GetPath(name + ".damaged" + QString::number(number));
    if (!QFile::rename(path, aside))
        Debug::LogWarning(QString("Could not set %1 aside").arg(path));
}

bool FilePersistence::Contains(const QString& name) const
{
    return MemoryPersistence::Contains(name) || QFileInfo(GetPath(name)).isFile();
}

QStringList FilePersistence::Keys() const
{
    QStringList names = QDir(m_basePath).entryList(QDir::Files, QDir::Unsorted);
    for (QString& name : names)
        name = NameOf(name);
    return names;
}

const StoredObject* FilePersistence::Find(const QString& name, Parser parse)
{
    if (!MemoryPersistence::Contains(name) && Contains(name))
        Load(name, parse);
    return MemoryPersistence::Find(name, parse);
}

bool FilePersistence::Store(const QString& name, StoredObject object)
{
    const bool saved = Save(name, object);
    MemoryPersistence::Store(name, std::move(object));
    return saved;
}

void FilePersistence::Load(const QString& name, Parser parse)
{
    try {
        MemoryPersistence::Store(name, parse(ReadFile(name)));
    } catch (const std::exception& error) {
        Debug::LogWarning(QString("Could not read %1: %2").arg(GetPath(name), error.what()));
    }
}

bool FilePersistence::Save(const QString& name, const StoredObject& object) const
{
    try {
        WriteFile(name, object.ToText());
        return true;
    } catch (const std::exception& error) {
        Debug::LogWarning(QString("Could not write %1: %2").arg(GetPath(name), error.what()));
        return false;
    }
}

std::string FilePersistence::ReadFile(const QString& name) const
{
    QFile file(GetPath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return Codec::AesDecrypt(ViewOf(file.readAll()), ViewOf(m_sharedKey), ViewOf(m_iv));
}

void FilePersistence::WriteFile(const QString& name, std::string_view json) const
{
    const std::string encrypted = Codec::AesEncrypt(json, ViewOf(m_sharedKey), ViewOf(m_iv));
    QSaveFile file(GetPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(encrypted.data(), std::ssize(encrypted)) != std::ssize(encrypted)
        || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace TessaroConnector
