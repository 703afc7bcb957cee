#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/desktop/SealedFile.h"
#include "platform/native/CredentialStore.h"

#include <QMap>
#include <QObject>

namespace Platform {

/// Keeps the secrets as one entry of the user's keyring, or in a sealed file where no keyring runs.
///
/// The keyring answers later, so every change goes to the file first, and the file is removed once the keyring holds
/// the same. A file that exists is therefore always the newer of the two. A file that cannot be read is set aside, and
/// one that cannot be set aside is never written over: the secrets then last as long as the process.
class DesktopCredentialStore : public CredentialStore {
public:
    DesktopCredentialStore(const DataDirectory& directory, const QByteArray& fileSecret, bool mayUseKeyring);

    std::optional<QString> Read(const QString& key) const override;
    void Write(const QString& key, const QString& secret) override;
    void Remove(const QString& key) override;
    void RemoveAll() override;

private:
    [[nodiscard]] std::optional<QByteArray> ReadKeyring();
    void Save();
    void MoveToKeyring(const QByteArray& contents);

    SealedFile m_file;
    QString m_keyringEntry;
    bool m_usesKeyring;
    bool m_mayWriteFile = true;
    QMap<QString, QString> m_secrets;
    int m_saveCount = 0;
    QObject m_jobs;
};

} // namespace Platform
