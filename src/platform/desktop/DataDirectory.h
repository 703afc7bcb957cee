#pragma once

#include <QString>

namespace Platform {

/// The directory that stands for one device's storage, held by one process at a time.
///
/// The hold is an advisory lock on the directory itself, which the system lets go when the process ends however it
/// ends, so a crash or a power cut never leaves the directory held; what the directory holds does not matter. A file
/// `lock` that earlier versions held is left as it is.
class DataDirectory {
public:
    /// Creates it when missing. Throws std::runtime_error, with a line for the user, when it cannot be written or
    /// another process holds it.
    explicit DataDirectory(const QString& path);
    ~DataDirectory();

    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    [[nodiscard]] QString Path() const { return m_path; }
    [[nodiscard]] QString File(const QString& name) const { return m_path + '/' + name; }

private:
    [[nodiscard]] int OpenLock() const;

    QString m_path;
    int m_lock = -1;
};

} // namespace Platform
