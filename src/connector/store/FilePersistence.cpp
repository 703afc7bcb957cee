#include "connector/store/FilePersistence.h"

#include "connector/codec/Crypto.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Keys.h"
#include "framework/core/Debug.h"
#include "platform/engine/DamagedFiles.h"
#include "platform/engine/time/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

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

/// Why no file can be kept in the directory; none when they can.
std::optional<QString> FolderFault(const QString& path)
{
    if (QFileInfo(path).exists() && !QFileInfo(path).isDir())
        return "a file stands in its place";
    if (!QDir().mkpath(path))
        return "it cannot be made";
    const QFileInfo folder(path);
    if (!folder.isReadable() || !folder.isWritable() || !folder.isExecutable())
        return "it may not be read and written";
    return std::nullopt;
}

} // namespace

FilePersistence::FilePersistence(QString basePath, QByteArray sharedKey)
    : m_basePath(std::move(basePath))
    , m_sharedKey(std::move(sharedKey))
    , m_iv(Keys::StoreIV())
{
    if (m_basePath.endsWith('/'))
        m_basePath.chop(1);
    const std::optional<QString> fault = FolderFault(m_basePath);
    m_writable = !fault;
    if (fault)
        Debug::Report(QString("Cannot keep files in %1: %2. What is stored lasts only until the app closes.")
                          .arg(m_basePath, *fault));
}

QString FilePersistence::GetPath(const QString& name) const
{
    return m_basePath + '/' + FileNameOf(name);
}

bool FilePersistence::Remove(const QString& name)
{
    if (QFile::remove(GetPath(name)))
        m_stuck.erase(name);
    return MemoryPersistence::Remove(name);
}

void FilePersistence::SetAside(const QString& name)
{
    MemoryPersistence::Remove(name);
    if (QFileInfo::exists(GetPath(name)))
        SetAside(name, "what it holds cannot be used");
}

void FilePersistence::RemoveSetAside()
{
    Engine::DamagedFiles::RemoveCopies(QDir(m_basePath));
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
    if (!MemoryPersistence::Contains(name) && !m_stuck.contains(name) && QFileInfo::exists(GetPath(name)))
        Load(name, parse);
    return MemoryPersistence::Find(name, parse);
}

bool FilePersistence::Store(const QString& name, StoredObject object)
{
    const bool saved = m_writable && !m_stuck.contains(name) && MakeRoom(name) && Save(name, object);
    MemoryPersistence::Store(name, std::move(object));
    return saved;
}

void FilePersistence::Load(const QString& name, Parser parse)
{
    try {
        MemoryPersistence::Store(name, parse(ReadFile(name)));
    } catch (const std::exception& error) {
        SetAside(name, error.what());
    }
}

bool FilePersistence::MakeRoom(const QString& name)
{
    const QFileInfo file(GetPath(name));
    if (!file.exists() || (file.isFile() && file.isReadable()))
        return true;
    return SetAside(name, file.isDir() ? "a folder stands in its place" : "it may not be read");
}

bool FilePersistence::SetAside(const QString& name, const QString& failure)
{
    m_unread.insert(name);
    const QString path = GetPath(name);
    try {
        const QString copy = Engine::DamagedFiles::SetAside(QDir(m_basePath), FileNameOf(name), Engine::Clock::Now());
        Debug::Report(QString("Could not read %1: %2. Moved it aside to %3/%4.").arg(path, failure, m_basePath, copy));
        return true;
    } catch (const std::exception& error) {
        m_stuck.insert(name);
        Debug::Report(QString("Could not read %1: %2. It could not be moved aside (%3), so it is left as it is.")
                          .arg(path, failure, error.what()));
        return false;
    }
}

bool FilePersistence::Save(const QString& name, const StoredObject& object) const
{
    try {
        WriteFile(name, object.ToText());
        return true;
    } catch (const std::exception& error) {
        Debug::Report(QString("Could not write %1: %2").arg(GetPath(name), error.what()));
        return false;
    }
}

std::string FilePersistence::ReadFile(const QString& name) const
{
    QFile file(GetPath(name));
    const QFileInfo info(file);
    if (info.isDir())
        throw std::runtime_error("a folder stands in its place");
    // Opening a FIFO would wait for a writer.
    if (info.exists() && !info.isFile())
        throw std::runtime_error("no plain file stands in its place");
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
