/*
 * Holds the secrets in a map in memory and saves the whole map on every change. The constructor
 * fills it from the sealed file, or from the keyring when the file yields nothing, and reads are
 * answered from memory after that. Save writes the file and then starts a keyring job, which
 * removes the file when it succeeds.
 */
#include "platform/desktop/DesktopCredentialStore.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/engine/DamagedFiles.h"

#include <QDataStream>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace Platform {
namespace {
constexpr auto kKeyringService = "Vorlex";
}

DesktopCredentialStore::DesktopCredentialStore(const DataDirectory& directory, const QByteArray& fileSecret,
                                               bool mayUseKeyring)
    : m_file(directory.File("credentials"), fileSecret)
    , m_keyringEntry(directory.Path())
    , m_usesKeyring(mayUseKeyring)
{
    auto contents = m_file.Read();
    // What cannot be read now may still be read with the secret it was sealed with, or in part.
    if (!contents)
        m_mayWriteFile = PrivateFile::SetAside(m_file.Path());
    if (!contents && m_usesKeyring)
        contents = ReadKeyring();
    QDataStream reader(contents.value_or(QByteArray()));
    reader >> m_secrets;
}

std::optional<QString> DesktopCredentialStore::Read(const QString& key) const
{
    return m_secrets.contains(key) ? std::optional(m_secrets.value(key)) : std::nullopt;
}

void DesktopCredentialStore::Write(const QString& key, const QString& secret)
{
    m_secrets.insert(key, secret);
    Save();
}

void DesktopCredentialStore::Remove(const QString& key)
{
    m_secrets.remove(key);
    Save();
}

void DesktopCredentialStore::RemoveAll()
{
    m_secrets.clear();
    Save();
    const QFileInfo file(m_file.Path());
    // A copy set aside earlier may still hold secrets, so clearing the current ones is not enough.
    Engine::DamagedFiles::RemoveCopies(file.dir(), file.fileName());
}

std::optional<QByteArray> DesktopCredentialStore::ReadKeyring()
{
    // Waiting is harmless here: it happens once, before the first frame.
    QKeychain::ReadPasswordJob job(kKeyringService);
    // The job lives on the stack and must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setKey(m_keyringEntry);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();

    // A missing entry still means a working keyring, so later saves use it. After another error,
    // Save leaves the keyring alone for the rest of the run.
    m_usesKeyring = job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    return job.error() == QKeychain::NoError ? std::optional(job.binaryData()) : std::nullopt;
}

void DesktopCredentialStore::Save()
{
    QByteArray contents;
    QDataStream writer(&contents, QIODevice::WriteOnly);
    writer << m_secrets;
    if (m_mayWriteFile)
        m_file.Write(contents);
    if (m_usesKeyring)
        MoveToKeyring(contents);
}

void DesktopCredentialStore::MoveToKeyring(const QByteArray& contents)
{
    auto* job = new QKeychain::WritePasswordJob(kKeyringService, &m_jobs);
    job->setKey(m_keyringEntry);
    job->setBinaryData(contents);
    // Each job remembers the number of its save. After two quick changes the first job holds 1
    // while m_saveCount is 2, so it leaves the file with the newer secrets; the second holds 2 and
    // removes it.
    QObject::connect(job, &QKeychain::Job::finished, &m_jobs, [this, job, save = ++m_saveCount] {
        if (job->error() == QKeychain::NoError && save == m_saveCount && m_mayWriteFile)
            m_file.Remove();
    });
    job->start();
}

} // namespace Platform
