#pragma once

#include <string>
#include <string_view>

/// Keeps credentials out of the database in the clear.
namespace Backend::Secrets {

/// `bytes` random bytes in hexadecimal.
[[nodiscard]] std::string NewToken(std::size_t bytes);

/// What is stored of a secret that only has to be recognised again.
[[nodiscard]] std::string Digest(std::string_view secret);

/// What is stored of a secret that has to be handed back.
[[nodiscard]] std::string Seal(std::string_view secret, std::string_view key);
[[nodiscard]] std::string Unseal(std::string_view sealed, std::string_view key);

/// Takes the same time wherever the two differ.
[[nodiscard]] bool Equal(std::string_view a, std::string_view b);

} // namespace Backend::Secrets
