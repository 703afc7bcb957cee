#pragma once

#include <QByteArray>

namespace TessaroConnector {

/// The secrets that the app shares with its backend, from the environment configuration. Empty when not configured.
namespace Keys {

/// The 32 bytes that encrypt bodies and stored files.
[[nodiscard]] QByteArray SharedKey();

/// The one initialisation vector of all stored files.
[[nodiscard]] QByteArray StoreIV();

[[nodiscard]] QByteArray SigningPrefix();
[[nodiscard]] QByteArray PasswordPrefix();

/// The 16 bytes that salt the password of a social-network account. The store's vector serves when none is configured.
[[nodiscard]] QByteArray SocialPasswordSalt();

} // namespace Keys

} // namespace TessaroConnector
