// A text that a player or a server wrote, as the app cuts it into emoji and text, and as markup that the app wrote
// around such a text.

#include "framework/emoji/EmojiDB.h"
#include "framework/emoji/EmojiParser.h"
#include "platform/engine/text/RichText.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get();
    static Framewell::EmojiDB table;
    const QString text = QString::fromUtf8(Fuzz::Text(data, size));

    QString joined;
    for (const Framewell::TextPiece& piece : Framewell::ParseEmoji(text, &table)) {
        if (piece.text.isEmpty())
            Fuzz::Fail("an emoji or a text piece is empty");
        joined += piece.text;
    }
    // Only stray halves of surrogate pairs are dropped.
    if (joined.size() > text.size())
        Fuzz::Fail("the pieces hold more than the text");

    // What a player wrote is literal, inside markup too.
    const Engine::RichText literal(text);
    if (Engine::RichText::Markup(literal.ToMarkup()).ToPlainText() != text)
        Fuzz::Fail("a literal text is not shown as it stands");
    std::ignore = (Engine::RichText("<b>") + literal.Sized(40).Colored(Qt::red)).Spans();
    std::ignore = Engine::RichText::Markup(text).Spans();
    return 0;
}
