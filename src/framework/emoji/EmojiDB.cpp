/*
 * Keeps the list of emoji that the font can draw, and a pool of images to show them. The
 * constructor lists single characters block by block; GetEmoji adds a sequence when the font turns
 * it into one picture. GetEmojiImage takes an image from the pool, has the picture drawn if the
 * emoji has none yet, and hands the image to the caller, who gives it back through Recycle.
 * Pointers to emoji stay good for as long as the database lives.
 */
#include "framework/emoji/EmojiDB.h"

#include "framework/emoji/EmojiImage.h"
#include "platform/engine/PerRun.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

namespace Framewell {
namespace {

/// The size at which the font stores its pictures, and the square that holds one.
constexpr int kFontSize = 109;
constexpr int kPictureSide = 136;
constexpr char16_t kKeycap = 0x20E3;

// Both ends are included. Blocks must not overlap, since Add does not look for duplicates.
struct Block {
    char32_t first;
    char32_t last;
    Category category;
};

/// Unicode's blocks, which sort the emoji only roughly.
constexpr std::array kBlocks{
    Block{0x1F600, 0x1F64F, Category::People},  Block{0x1F440, 0x1F49F, Category::People},
    Block{0x1F900, 0x1F97F, Category::People},  Block{0x1F9B0, 0x1F9DF, Category::People},
    Block{0x1FAC0, 0x1FAFF, Category::People},  Block{0x1F300, 0x1F343, Category::Nature},
    Block{0x1F400, 0x1F43F, Category::Nature},  Block{0x1F980, 0x1F9AF, Category::Nature},
    Block{0x1F3D4, 0x1F3F0, Category::Places},  Block{0x1F680, 0x1F6FF, Category::Places},
    Block{0x1F1E6, 0x1F1FF, Category::Places},  Block{0x1F344, 0x1F3D3, Category::Objects},
    Block{0x1F3F1, 0x1F3FF, Category::Objects}, Block{0x1F4A0, 0x1F5FF, Category::Objects},
    Block{0x1F9E0, 0x1FABF, Category::Objects}, Block{0x000A9, 0x000AE, Category::Symbols},
    Block{0x0203C, 0x03299, Category::Symbols}, Block{0x1F000, 0x1F1E5, Category::Symbols},
    Block{0x1F200, 0x1F2FF, Category::Symbols}, Block{0x1F7E0, 0x1F7FF, Category::Symbols},
};

Engine::PerRun<EmojiDB> s_instance;

} // namespace

EmojiDB::EmojiDB(const QString& fontFamily)
    : m_font(fontFamily)
{
    m_font.setPixelSize(kFontSize);
    // Without this, another font could supply characters that this one lacks.
    m_font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont font = QRawFont::fromFont(m_font);
    // Qt substitutes another font for a missing family. Leaving here keeps the list empty, which
    // Instance reports as null.
    if (font.familyName() != fontFamily)
        return;
    for (const Block& block : kBlocks) {
        for (char32_t code = block.first; code <= block.last; ++code) {
            if (font.supportsCharacter(code))
                Add(QString::fromUcs4(&code, 1), block.category);
        }
    }
}

// Defined here because the header only declares EmojiImage, and destroying the pool needs the
// whole type.
EmojiDB::~EmojiDB() = default;

EmojiDB* EmojiDB::Instance()
{
    return s_instance->m_emojis.empty() ? nullptr : &*s_instance;
}

// Finds a listed emoji, or lists a new sequence under the category of its first character. A flag
// thus goes to Places, where its letters are. Null for an empty text, which must leave before
// front() and back() are called.
Emoji* EmojiDB::GetEmoji(const QString& unicode)
{
    if (Emoji* listed = m_byUnicode.value(unicode); listed || unicode.isEmpty())
        return listed;

    // A character beyond U+FFFF takes two UTF-16 units, so its first half alone would find
    // nothing.
    const Emoji* base = m_byUnicode.value(unicode.left(unicode.front().isHighSurrogate() ? 2 : 1));
    // Digits, # and * are in none of the blocks, so a keycap has no base and is let through by its
    // last character.
    const bool isKeycap = QString("#*0123456789").contains(unicode.front()) && unicode.back() == kKeycap;
    if ((!base && !isKeycap) || !IsOnePicture(unicode))
        return nullptr;
    return &Add(unicode, base ? base->category : Category::Symbols);
}

std::unique_ptr<EmojiImage> EmojiDB::GetEmojiImage(const QString& unicode)
{
    if (m_idleImages.empty())
        m_idleImages.push_back(std::make_unique<EmojiImage>());
    auto image = std::move(m_idleImages.back());
    m_idleImages.pop_back();

    Emoji* emoji = GetEmoji(unicode);
    // Must precede SetEmoji, which takes over the sprites as they are at that moment. An unknown
    // emoji gives a hidden image.
    if (emoji && emoji->sprites.isEmpty())
        emoji->sprites.append(Draw(unicode));
    image->SetEmoji(emoji);
    return image;
}

void EmojiDB::Recycle(std::unique_ptr<EmojiImage> image)
{
    if (!image)
        return;
    // Emptied of emoji, listeners and parent, so that the next user does not inherit them.
    image->SetEmoji(nullptr);
    image->RemoveAllClickListeners();
    image->setParentItem(nullptr);
    m_idleImages.push_back(std::move(image));
}

// Lists an emoji without checking whether it is there already. Its index is its place within the
// category, from 0, and its short code joins the code points in hexadecimal, as in
// 1f468-200d-1f469.
Emoji& EmojiDB::Add(const QString& unicode, Category category)
{
    QStringList codes;
    for (const uint code : unicode.toUcs4())
        codes.append(QString::number(code, 16));

    auto& siblings = m_byCategory[category];
    // The maps hold pointers into this deque, whose elements stay in place when it grows at the
    // end; a vector's would move.
    Emoji& emoji = m_emojis.emplace_back(Emoji{codes.join('-'), unicode, int(siblings.size()), category, {}});
    siblings.push_back(&emoji);
    m_byCategory[Category::All].push_back(&emoji);
    m_byUnicode.insert(unicode, &emoji);
    return emoji;
}

bool EmojiDB::IsOnePicture(const QString& sequence) const
{
    // A sequence that the font does not join is drawn as separate pictures: two of 136 take 272,
    // beyond the limit of 204.
    return QFontMetricsF(m_font).horizontalAdvance(sequence) < 1.5 * kPictureSide;
}

QImage EmojiDB::Draw(const QString& unicode) const
{
    QImage picture(kPictureSide, kPictureSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(m_font);
    painter.drawText(picture.rect(), Qt::AlignCenter, unicode);
    return picture;
}

} // namespace Framewell
