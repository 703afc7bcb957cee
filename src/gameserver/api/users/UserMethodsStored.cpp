// What the account API keeps on the device. Secrets go to the credential store, the rest to the preferences.

#include "framework/core/Debug.h"
#include "framework/core/Extensions.h"
#include "framework/core/Numbers.h"
#include "framework/core/QORUtils.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/CredentialStore.h"
#include "platform/native/Preferences.h"

namespace Vantorra {

using Framewell::Debug;
using Framewell::StringExtensions::IsNullOrEmpty;
using Platform::CredentialStore;
using Platform::Preferences;

namespace {

constexpr char kUsernameKey[] = "username";
constexpr char kPasswordKey[] = "password";
constexpr char kUserIdKey[] = "userId";
constexpr char kLaunchCountKey[] = "launchCount";

QString AccessTokenKey()
{
    return Preferences::Get().GetString(kUserIdKey) + "_FBAccessTokenKey";
}

QString StoredUsername()
{
    const QString stored = Preferences::Get().GetString(kUsernameKey);
    if (const auto decoded = QByteArray::fromBase64Encoding(stored.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        decoded && stored.size() % 4 == 0)
        return QString::fromUtf8(*decoded);
    Debug::LogWarning("The stored username is not Base64; using it as it is.");
    return stored;
}

/// What the previous app version kept as its "username" or "password".
OptionalText LegacyValue(const QString& name)
{
    Debug::Log(QString("No locally saved %1 found.").arg(name));
    const QString value = Framewell::QORUtils::GetAndroidPreferenceString(name.toUpper(), {});
    if (value.isEmpty())
        return std::nullopt;
    Debug::Log(QString("Legacy %1 found, migrating to new storage.").arg(name));
    return value;
}

} // namespace

int UserMethods::launchCount()
{
    return Preferences::Get().GetInt(kLaunchCountKey);
}

void UserMethods::SetLaunchCount(int count)
{
    Preferences::Get().SetInt(kLaunchCountKey, count);
}

void UserMethods::IncrementLaunchCount()
{
    SetLaunchCount(Framewell::Numbers::SaturatingSum(launchCount(), 1));
}

bool UserMethods::CanAutologin()
{
    if (IsLoggedIn())
        return true;
    const OptionalText username = GetAutoLoginUsername();
    const OptionalText password = GetAutoLoginPassword();
    return !IsNullOrEmpty(username) && (!IsNullOrEmpty(password) || !GetAutoLoginAccesstoken().isEmpty());
}

bool UserMethods::HasLostCredentials()
{
    // An answer without a password stores an empty one, so only a store that has nothing at all has lost it.
    return !StoredUsername().isEmpty() && !CredentialStore::Get().Read(kPasswordKey)
        && GetAutoLoginAccesstoken().isEmpty();
}

bool UserMethods::HasLostAutoLogin()
{
    // The credential store keeps an entry, empty or not, from every login until a logout.
    return HasLostCredentials() || (StoredUsername().isEmpty() && CredentialStore::Get().Read(kPasswordKey));
}

OptionalText UserMethods::GetAutoLoginUsername()
{
    if (const QString stored = StoredUsername(); !stored.isEmpty())
        return stored;
    const OptionalText legacy = LegacyValue(kUsernameKey);
    if (legacy)
        SetAutoLoginUsername(*legacy);
    return legacy;
}

OptionalText UserMethods::GetAutoLoginPassword()
{
    if (const OptionalText stored = CredentialStore::Get().Read(kPasswordKey); !IsNullOrEmpty(stored))
        return stored;
    const OptionalText legacy = LegacyValue(kPasswordKey);
    if (legacy)
        CredentialStore::Get().Write(kPasswordKey, *legacy);
    return legacy;
}

QString UserMethods::GetAutoLoginAccesstoken()
{
    return CredentialStore::Get().Read(AccessTokenKey()).value_or(QString());
}

void UserMethods::UpdateAutoLogin(const TessaroConnector::SessionUser& response)
{
    const QString userId = QString::number(response.userId);
    const bool isSameUser = Preferences::Get().GetString(kUserIdKey) == userId;

    // An answer that leaves something out must not cost the player their way back in.
    if (response.username || !isSameUser)
        SetAutoLoginUsername(response.username.value_or(QString()));
    if (response.password || !isSameUser)
        CredentialStore::Get().Write(kPasswordKey, response.password.value_or(QString()));
    Preferences::Get().SetString(kUserIdKey, userId);
}

void UserMethods::SetAutoLoginUsername(const QString& username)
{
    Preferences::Get().SetString(kUsernameKey, username.toUtf8().toBase64());
}

void UserMethods::SetAutoLoginAccessToken(const QString& accessToken)
{
    CredentialStore::Get().Write(AccessTokenKey(), accessToken);
}

} // namespace Vantorra
