#pragma once

#include <QString>

#include <vector>

namespace Framewell {

class EmojiDB;

struct TextPiece {
    enum class Kind { Plain, Emoji, UnknownEmoji };

    Kind kind = Kind::Plain;
    QString text;
};

/// Cuts a text into its emoji and what lies between them, and drops stray halves of surrogate pairs. A sequence that
/// the table lacks falls apart into the emoji that it is made of. Without a table all is plain.
[[nodiscard]] std::vector<TextPiece> ParseEmoji(const QString& value, EmojiDB* table);

} // namespace Framewell
