#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

/// An owner-only file, encrypted and authenticated (AES-256-GCM) with a key derived from a secret kept elsewhere.
class SealedFile {
public:
    SealedFile(QString path, const QByteArray& secret);

    /// None when the file is missing, damaged or sealed with another secret.
    [[nodiscard]] std::optional<QByteArray> Read() const;
    void Write(const QByteArray& contents) const;
    /// What `Write` puts in the file; none when it cannot be encrypted.
    [[nodiscard]] std::optional<QByteArray> Sealed(const QByteArray& contents) const;
    /// What `Read` takes from the file's bytes.
    [[nodiscard]] std::optional<QByteArray> Opened(QByteArray file) const;
    void Remove() const;
    [[nodiscard]] QString Path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_key;
};

} // namespace Platform
