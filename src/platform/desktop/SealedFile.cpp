/*
 * Keeps contents encrypted on disk with AES-256-GCM, so that a changed file or a wrong key is
 * noticed on reading. Write seals the contents in memory and hands them to PrivateFile; Read goes
 * the other way. Both directions share Transform, which works in place on a buffer laid out like
 * the file.
 */
#include "platform/desktop/SealedFile.h"

#include "platform/desktop/PrivateFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Platform {
namespace {

// The file is the nonce, the tag and the cipher text.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// 12 + 16 = 28 bytes, so contents of 5 bytes make a file of 33.
constexpr int kHeaderSize = kNonceSize + kTagSize;

// The values are passed to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum class Direction { Open = 0, Seal = 1 };

/// Encrypts or decrypts the part after the header in place, and writes or checks the tag.
bool Transform(QByteArray& file, const QByteArray& key, Direction direction)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    auto* nonce = reinterpret_cast<unsigned char*>(file.data());
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* text = nonce + kHeaderSize;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const bool seals = direction == Direction::Seal;
    int written = 0;

    // The order matters. A fresh nonce must exist before the cipher starts, as reusing one under
    // the same key breaks GCM. When opening, the tag is set before the final call, which checks
    // it; when sealing, it exists only after that call.
    return cipher && (!seals || RAND_bytes(nonce, kNonceSize) == 1)
        && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, keyBytes, nonce, int(direction)) == 1
        && EVP_CipherUpdate(cipher, text, &written, text, int(file.size() - kHeaderSize)) == 1
        && (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1)
        && EVP_CipherFinal_ex(cipher, text + written, &written) == 1
        && (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

} // namespace

// SHA-256 turns a secret of any length into the 32 bytes that AES-256 needs.
SealedFile::SealedFile(QString path, const QByteArray& secret)
    : m_path(std::move(path))
    , m_key(QCryptographicHash::hash("sealed file:" + secret, QCryptographicHash::Sha256))
{
}

std::optional<QByteArray> SealedFile::Read() const
{
    auto file = PrivateFile::Read(m_path);
    return file ? Opened(std::move(*file)) : std::nullopt;
}

std::optional<QByteArray> SealedFile::Opened(QByteArray file) const
{
    // The size test comes first because Transform assumes a full header. A file of exactly 28
    // bytes passes and holds empty contents.
    if (file.size() < kHeaderSize || !Transform(file, m_key, Direction::Open))
        return std::nullopt;
    return file.mid(kHeaderSize);
}

void SealedFile::Write(const QByteArray& contents) const
{
    if (const auto file = Sealed(contents))
        PrivateFile::Write(m_path, *file);
    else
        qWarning("Cannot encrypt %s", qPrintable(m_path));
}

std::optional<QByteArray> SealedFile::Sealed(const QByteArray& contents) const
{
    // The zeros only reserve room for the nonce and the tag, which Transform fills in.
    QByteArray file = QByteArray(kHeaderSize, 0) + contents;
    if (!Transform(file, m_key, Direction::Seal))
        return std::nullopt;
    return file;
}

void SealedFile::Remove() const
{
    QFile::remove(m_path);
}

} // namespace Platform
