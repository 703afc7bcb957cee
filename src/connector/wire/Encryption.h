#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace TessaroConnector {

/// Cipher, compression, digests and hexadecimal text in Qt's types. Bad input throws `Codec::CodecError`.
namespace Encryption {

/// AES-CBC with PKCS#7 padding.
[[nodiscard]] QByteArray Encrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);
[[nodiscard]] QByteArray Decrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);

[[nodiscard]] QByteArray ReadFully(QIODevice& stream);
[[nodiscard]] QByteArray CompressWithGzip(const QByteArray& data);
[[nodiscard]] QByteArray ReadCompressedDataWithGzip(const QByteArray& data);

/// In upper-case hexadecimal.
[[nodiscard]] QString sha1(const QString& text);

/// PBKDF2 with HMAC-SHA1, in upper-case hexadecimal.
[[nodiscard]] QString sha1WithSalt(const QString& text, const QByteArray& salt);

/// The hash that is sent, and kept, in place of a password.
[[nodiscard]] QString Encode(const QString& password);

[[nodiscard]] QString ByteArrayToHexString(const QByteArray& bytes);
[[nodiscard]] QByteArray StringToByteArray(const QString& hex);
[[nodiscard]] QByteArray SecuredRandom(std::size_t count);
[[nodiscard]] qint64 GetEpochTimestamp();

} // namespace Encryption

} // namespace TessaroConnector
