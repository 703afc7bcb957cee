#include "connector/wire/Keys.h"

#include "connector/environment/Environment.h"

namespace TessaroConnector {
namespace {

QByteArray Parameter(const QString& key)
{
    return Environment::GetParameterValue(key).value_or(QString()).toUtf8();
}

} // namespace

QByteArray Keys::SharedKey()
{
    return QByteArray::fromHex(Parameter("sharedKey"));
}

QByteArray Keys::StoreIV()
{
    return QByteArray::fromHex(Parameter("storeIV"));
}

QByteArray Keys::SigningPrefix()
{
    return Parameter("signingPrefix");
}

QByteArray Keys::PasswordPrefix()
{
    return Parameter("passwordPrefix");
}

QByteArray Keys::SocialPasswordSalt()
{
    const QByteArray salt = QByteArray::fromHex(Parameter("socialPasswordSalt"));
    return salt.isEmpty() ? StoreIV() : salt;
}

} // namespace TessaroConnector
