#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Words are UTF-8 wherever they leave the rules; only the dictionary graphs hold ISO-8859-1.
namespace Vorlex::Encoding {

inline constexpr char16_t kReplacement = u'\uFFFD';

void AppendUtf8(std::string& text, char16_t character);

/// Removes the first character of a non-empty UTF-8 text and returns it. What is malformed, or too large for a
/// letter code, reads as `kReplacement`.
char16_t TakeCharacter(std::string_view& text);

/// None when the text has a character that ISO-8859-1 lacks.
[[nodiscard]] std::optional<std::string> ToLatin1(std::string_view utf8);

[[nodiscard]] std::string FromLatin1(std::string_view bytes);

} // namespace Vorlex::Encoding
