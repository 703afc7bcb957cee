/*
 * Splits a text into plain pieces and emoji. A regular expression proposes candidates generously,
 * and the table decides how much of a candidate the font can show as one picture. Whatever a
 * shorter emoji leaves of its match is searched again.
 */
#include "framework/emoji/EmojiParser.h"

#include "framework/emoji/EmojiDB.h"

#include <QRegularExpression>

namespace Framewell {
namespace {

// Built once, on first use. The order matters: a flag's two letters would also match singly as
// symbols, so the pair is tried first. The last part joins up to three more symbols with U+200D,
// enough for a family of four.
const QRegularExpression& RegexEmoji()
{
    static const QRegularExpression expression = [] {
        const QString flag = R"([\x{1F1E6}-\x{1F1FF}]{2})";
        const QString keycap = R"([#-\x{21FF}]\x{FE0F}?\x{20E3})";
        const QString symbol = R"([\x{A9}-\x{AE}\x{203C}-\x{2049}\x{2100}-\x{214F}\x{2190}-\x{21FF}\x{2300}-\x{23FF})"
                               R"(\x{2460}-\x{24FF}\x{25A0}-\x{27BF}\x{2900}-\x{297F}\x{2B00}-\x{2BFF})"
                               R"(\x{3000}-\x{303F}\x{3200}-\x{32FF}\x{10000}-\x{10FFFF}])";
        // The picture selector, a skin tone, or the tag letters of a region's flag.
        const QString modified = symbol + R"(\x{FE0F}?(?:[\x{1F3FB}-\x{1F3FF}]|[\x{E0020}-\x{E007F}]{1,7})?)";
        return QRegularExpression(flag + '|' + keycap + '|' + modified + R"((?:\x{200D})" + modified + "){0,3}");
    }();
    return expression;
}

// Drops halves of surrogate pairs that lack their partner. The regular expression needs valid
// UTF-16; a stray half would make the match fail and leave the emoji after it as plain text.
QString WithoutStraySurrogates(const QString& text)
{
    QString whole;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The increment inside mid() steps over the second half of the pair.
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            whole += text.mid(at++, 2);
        else if (!text[at].isSurrogate())
            whole += text[at];
    }
    return whole;
}

/// The longest emoji that the match begins with.
TextPiece FirstEmojiOf(const QString& match, EmojiDB& table)
{
    // These read better as the letters that the font has for them.
    if (match == u"©" || match == u"®" || match == u"™")
        return {TextPiece::Kind::Plain, match};

    for (qsizetype length = match.size(); length > 0; --length) {
        // A cut after a high surrogate would split a character, so that length is skipped. Asking
        // the table may also add the sequence to it.
        if (!match[length - 1].isHighSurrogate() && table.IsEmoji(match.left(length)))
            return {TextPiece::Kind::Emoji, match.left(length)};
    }
    // Nothing fits, so the whole match becomes one unknown piece.
    return {TextPiece::Kind::UnknownEmoji, match};
}

} // namespace

// Joined together, the pieces give back the text without its stray surrogates. An empty text gives
// no pieces, and a null table gives the whole text as one plain piece.
std::vector<TextPiece> ParseEmoji(const QString& value, EmojiDB* table)
{
    const QString text = WithoutStraySurrogates(value);
    std::vector<TextPiece> pieces;
    qsizetype consumed = 0;
    while (consumed < text.size()) {
        const auto match = table ? RegexEmoji().match(text, consumed) : QRegularExpressionMatch();
        const qsizetype plainEnd = match.hasMatch() ? match.capturedStart() : text.size();
        if (plainEnd > consumed)
            pieces.push_back({TextPiece::Kind::Plain, text.mid(consumed, plainEnd - consumed)});
        if (!match.hasMatch())
            break;
        pieces.push_back(FirstEmojiOf(match.captured(), *table));
        // Moves on by the piece and not by the match. A piece is never empty, so the loop always
        // advances: for a letter, a two-unit emoji and a letter, consumed goes from 0 to 3, and
        // the last letter ends it.
        consumed = plainEnd + pieces.back().text.size();
    }
    return pieces;
}

} // namespace Framewell
