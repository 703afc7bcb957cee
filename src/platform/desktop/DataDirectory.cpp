#include "platform/desktop/DataDirectory.h"

#include <QDir>

#include <stdexcept>

namespace Platform {

DataDirectory::DataDirectory(const QString& path)
    : m_path(QDir(path).absolutePath())
    , m_lock(File("lock"))
{
    if (!QFileInfo::exists(m_path) && QDir().mkpath(m_path))
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A lock is stale only when its process is gone, however old it is.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock())
        return;
    const QString problem = m_lock.error() == QLockFile::LockFailedError
        ? "the data directory %1 is in use by another Vorlex"
        : "cannot write to the data directory %1";
    throw std::runtime_error(problem.arg(m_path).toStdString());
}

} // namespace Platform
