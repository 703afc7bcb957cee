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

} // namespace Keys

} // namespace TessaroConnector
