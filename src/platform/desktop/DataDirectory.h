#pragma once

#include <QLockFile>
#include <QString>

namespace Platform {

/// The directory that stands for one device's storage, held by one process at a time.
class DataDirectory {
public:
    /// Creates it when missing. Throws std::runtime_error, with a line for the user, when it cannot be written or
    /// another process holds it.
    explicit DataDirectory(const QString& path);

    [[nodiscard]] QString Path() const { return m_path; }
    [[nodiscard]] QString File(const QString& name) const { return m_path + '/' + name; }

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace Platform
