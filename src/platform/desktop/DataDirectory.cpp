#include "platform/desktop/DataDirectory.h"

#include "platform/engine/DamagedFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

[[noreturn]] void Refuse(const char* problem, const QString& path)
{
    throw std::runtime_error(QString(problem).arg(path).toStdString());
}

} // namespace

DataDirectory::DataDirectory(const QString& path)
    : m_path(QDir(path).absolutePath())
{
    if (!QFileInfo::exists(m_path) && QDir().mkpath(m_path))
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_lock = OpenLock();
    if (m_lock < 0)
        Refuse("cannot write to the data directory %1", m_path);
    if (flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return;
    const bool held = errno == EWOULDBLOCK;
    close(m_lock);
    m_lock = -1;
    Refuse(held ? "the data directory %1 is in use by another Vorlex" : "cannot lock the data directory %1", m_path);
}

DataDirectory::~DataDirectory()
{
    if (m_lock >= 0)
        close(m_lock);
}

int DataDirectory::OpenLock() const
{
    // A lock needs no more than reading, so a file that may not be written still holds the directory.
    const QByteArray lock = QFile::encodeName(File("lock"));
    const int descriptor = open(lock.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        return descriptor;
    // Our own lock that may not be read is made readable again; that leaves a live holder's hold as it is.
    if (errno == EACCES && chmod(lock.constData(), 0600) == 0)
        return open(lock.constData(), O_RDONLY | O_CLOEXEC);
    if (errno != EISDIR)
        return -1;

    // A folder stands in its place, which no process holds as its lock: it is moved aside for a person to look at,
    // and a new lock takes its place. A file that may not even be read could be held, so it is left as it is.
    try {
        const QString aside = Engine::DamagedFiles::SetAside(QDir(m_path), "lock", QDateTime::currentDateTimeUtc());
        qWarning("A folder stood in the place of the lock %s; it is now %s", lock.constData(), qPrintable(aside));
    } catch (const std::exception&) {
        return -1;
    }
    return open(lock.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace Platform
