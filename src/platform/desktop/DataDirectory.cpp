#include "platform/desktop/DataDirectory.h"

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
    if (m_lock < 0 || access(QFile::encodeName(m_path).constData(), W_OK | X_OK) != 0) {
        if (m_lock >= 0)
            close(m_lock);
        m_lock = -1;
        Refuse("cannot write to the data directory %1", m_path);
    }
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
    // The directory itself is held: a file in it could be removed or replaced under a running game, and a second
    // game would then hold the new one. Opening a directory never waits, whatever stands in it.
    const QByteArray directory = QFile::encodeName(m_path);
    const int descriptor = open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 || errno != EACCES)
        return descriptor;
    // Our own directory that may not be read is made readable again; that leaves a live holder's hold as it is.
    struct stat status { };
    if (stat(directory.constData(), &status) != 0
        || chmod(directory.constData(), (status.st_mode & 07777) | S_IRWXU) != 0)
        return -1;
    return open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace Platform
