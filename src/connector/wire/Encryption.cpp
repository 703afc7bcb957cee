#include "connector/wire/Encryption.h"

#include "connector/codec/Crypto.h"
#include "connector/codec/Gzip.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"
#include "connector/messages/Utils.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Keys.h"

namespace TessaroConnector {
namespace {

constexpr qint64 kReadChunkSize = 16384;
constexpr int kSaltedHashIterations = 65536;
constexpr std::size_t kSaltedHashSize = 16;

QString UpperHex(std::string_view bytes)
{
    return QString::fromStdString(Codec::ToHex(bytes, Codec::LetterCase::Upper));
}

} // namespace

QByteArray Encryption::Encrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    return QByteArray::fromStdString(Codec::AesEncrypt(ViewOf(data), ViewOf(key), ViewOf(iv)));
}

QByteArray Encryption::Decrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    return QByteArray::fromStdString(Codec::AesDecrypt(ViewOf(data), ViewOf(key), ViewOf(iv)));
}

QByteArray Encryption::ReadFully(QIODevice& stream)
{
    QByteArray all;
    for (QByteArray chunk = stream.read(kReadChunkSize); !chunk.isEmpty(); chunk = stream.read(kReadChunkSize))
        all += chunk;
    return all;
}

QByteArray Encryption::CompressWithGzip(const QByteArray& data)
{
    return QByteArray::fromStdString(Codec::Gzip(ViewOf(data)));
}

QByteArray Encryption::ReadCompressedDataWithGzip(const QByteArray& data)
{
    return QByteArray::fromStdString(Codec::Gunzip(ViewOf(data)));
}

QString Encryption::sha1(const QString& text)
{
    return UpperHex(Codec::Sha1(text.toStdString()));
}

QString Encryption::sha1WithSalt(const QString& text, const QByteArray& salt)
{
    return UpperHex(Codec::Pbkdf2Sha1(text.toStdString(), ViewOf(salt), kSaltedHashIterations, kSaltedHashSize));
}

QString Encryption::Encode(const QString& password)
{
    return QString::fromStdString(Codec::PasswordHash(ViewOf(Keys::PasswordPrefix()), password.toStdString()));
}

QString Encryption::ByteArrayToHexString(const QByteArray& bytes)
{
    return UpperHex(ViewOf(bytes));
}

QByteArray Encryption::StringToByteArray(const QString& hex)
{
    return QByteArray::fromStdString(Codec::FromHex(hex.toStdString()));
}

QByteArray Encryption::SecuredRandom(std::size_t count)
{
    return QByteArray::fromStdString(Codec::RandomBytes(count));
}

qint64 Encryption::GetEpochTimestamp()
{
    return Utils::GetEpochTimestamp();
}

} // namespace TessaroConnector
