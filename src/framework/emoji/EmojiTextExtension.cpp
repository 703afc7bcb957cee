/*
 * Splits the text with ParseEmoji, joins the plain pieces and known emoji again in order, and sets
 * the result on the label.
 */
#include "framework/emoji/EmojiTextExtension.h"

#include "framework/emoji/EmojiDB.h"
#include "framework/emoji/EmojiParser.h"

namespace Framewell {

void EmojiTextExtension::DoEmojiText(Engine::Label* text, const QString& content)
{
    QString shown;
    for (const TextPiece& piece : ParseEmoji(content, EmojiDB::Instance())) {
        if (piece.kind != TextPiece::Kind::UnknownEmoji)
            shown += piece.text;
    }
    text->SetText(shown);
}

} // namespace Framewell
