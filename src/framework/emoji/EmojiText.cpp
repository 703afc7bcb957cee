/*
 * Shows a label's text with emoji and sprites as child pictures. ReadText cuts the label's spans
 * into m_spans, where a span with `sprite` set is a gap, and m_pictures, which holds one picture
 * per gap in the same order. Measure then builds the layout and reports the implicit size,
 * updatePolish fits the layout to the real size and puts the pictures into its gaps, and paint
 * draws only the text. After ClearEmoji there is no layout until Measure runs again, and the later
 * steps return early.
 */
#include "framework/emoji/EmojiText.h"

#include "framework/emoji/EmojiDB.h"
#include "framework/emoji/EmojiImage.h"
#include "framework/emoji/EmojiParser.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Canvas.h"

#include <QPainter>

namespace Framewell {
namespace {

/// The share of its gap that a picture leaves free on each side.
constexpr qreal kPictureInset = 0.04;

} // namespace

EmojiText::EmojiText() = default;
EmojiText::~EmojiText() = default;

void EmojiText::DoEmojiText(const QString& content)
{
    EmojiTextExtension::DoEmojiText(m_label, content);
}

void EmojiText::SetPlaying(bool isPlaying)
{
    if (std::exchange(m_isPlaying, isPlaying) == isPlaying)
        return;
    // Images made later take the state from m_isPlaying in AddText.
    for (const auto& image : m_emojiImages)
        image->SetPlaying(isPlaying);
}

void EmojiText::SetEmojiImageFrame(const QString& symbol, int frame)
{
    for (const auto& image : m_emojiImages) {
        if (frame > 0 && image->GetEmoji()->unicode == symbol)
            image->GotoAndStop(frame);
    }
}

void EmojiText::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The item has to lie in an Engine::Label, since ReadText and paint reach the text and colour
    // through this pointer.
    m_label = qobject_cast<Engine::Label*>(parentItem());
    connect(m_label, &Engine::Label::textChanged, this, &EmojiText::ReadText);
    connect(m_label, &Engine::Label::richItemChanged, this, &EmojiText::ReadText);
    // The layout doesn't hold the label's colour, which paint reads afresh, so a repaint is
    // enough.
    connect(m_label, &Engine::Label::colorChanged, this, [this] { update(); });
    connect(this, &EmojiText::lookChanged, this, &EmojiText::Measure);
    // The texture size set in updatePolish depends on the canvas scale.
    connect(&Engine::Canvas::Get(), &Engine::Canvas::fitted, this, &QQuickItem::polish);
}

void EmojiText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a new width changes the line breaks. The height set here may itself change the
    // geometry, and the width test keeps that from measuring again.
    if (m_layout && m_wraps && newGeometry.width() != oldGeometry.width() && width() > 0)
        setImplicitHeight(m_layout->Measure(width()).height());
    // Measuring has broken the lines anew at full size, so updatePolish has to fit them to the box
    // before the next paint.
    polish();
}

void EmojiText::ReadText()
{
    ClearEmoji();
    setVisible(m_label->RichItem() == this);
    if (!m_label->RichItem())
        return;
    for (const Engine::TextSpan& span : m_label->Content().Spans()) {
        if (span.sprite)
            AddSprite(span);
        else
            AddText(span);
    }
    Measure();
}

void EmojiText::ClearEmoji()
{
    // m_pictures only borrows from the two owning lists, so it is emptied before they are. Emoji
    // images go back to the EmojiDB, while sprite pictures are destroyed.
    m_layout.reset();
    m_spans.clear();
    m_pictures.clear();
    m_spriteImages.clear();
    for (auto& image : std::exchange(m_emojiImages, {}))
        EmojiDB::Instance()->Recycle(std::move(image));
}

void EmojiText::AddText(const Engine::TextSpan& span)
{
    EmojiDB* table = EmojiDB::Instance();
    for (const TextPiece& piece : ParseEmoji(span.text, table)) {
        // Each piece keeps the style of its span. "Hi", an emoji and "!" in one span become text,
        // gap and text. An emoji without a picture stays as text.
        Engine::TextSpan part = span;
        part.text = piece.text;
        if (piece.kind != TextPiece::Kind::Emoji) {
            m_spans.push_back(part);
            continue;
        }
        // The table exists here, because without one ParseEmoji yields only plain pieces.
        if (table->emojiNativeSize)
            part.size = EmojiDB::DefaultEmojiImageSize;
        EmojiImage& image = *m_emojiImages.emplace_back(table->GetEmojiImage(piece.text));
        image.SetPlaying(m_isPlaying);
        AddGap(part, image);
    }
}

void EmojiText::AddSprite(const Engine::TextSpan& span)
{
    // A name without an entry leaves neither a gap nor a picture, so the two stay paired.
    if (!m_sprites.contains(*span.sprite))
        return;
    Engine::Picture& picture = *m_spriteImages.emplace_back(std::make_unique<Engine::Picture>());
    picture.SetSource(m_sprites.value(*span.sprite).toString());
    AddGap(span, picture);
}

void EmojiText::AddGap(Engine::TextSpan span, Engine::Picture& picture)
{
    // Marks an emoji's span as a gap too. InlineLayout asks only whether `sprite` is set, so the
    // name may be lost here.
    span.sprite.emplace();
    m_spans.push_back(std::move(span));
    picture.setParentItem(this);
    m_pictures.push_back(&picture);
}

void EmojiText::Measure()
{
    // A copy, so that capitals don't get into m_spans and a later change of font can start from
    // the text as written.
    std::vector<Engine::TextSpan> spans = m_spans;
    // The font's own capitals know no language, and would give Turkish an undotted I.
    if (m_font.capitalization() == QFont::AllUppercase) {
        for (Engine::TextSpan& span : spans) {
            if (!span.sprite)
                span.text = LocalizationManager::ToUpper(span.text);
        }
    }
    m_layout.emplace(std::move(spans),
                     InlineLayout::Options{m_font, Qt::Alignment(m_alignment), m_wraps, m_shrinks, m_maximumLineCount});
    const QSizeF natural = m_layout->Measure();
    setImplicitWidth(natural.width()); // The label may take this as its width.
    // Read after the implicit width is set, so that a width taken from it already counts. Without
    // a width, the height of the unwrapped text has to do.
    setImplicitHeight(m_wraps && width() > 0 ? m_layout->Measure(width()).height() : natural.height());
    polish();
}

void EmojiText::updatePolish()
{
    if (!m_layout)
        return;
    m_layout->FitInto(size());
    const std::vector<QRectF> gaps = m_layout->Gaps();
    for (size_t index = 0; index < m_pictures.size(); ++index) {
        Engine::Picture& picture = *m_pictures[index];
        // An ellipsis may have cut off the last gaps. With three pictures and two gaps, the third
        // picture is hidden until a later fit has room for it.
        picture.setVisible(index < gaps.size());
        if (index >= gaps.size())
            continue;
        // A gap of 25 gets an inset of 1 on each side, which leaves a picture of 23.
        const qreal inset = kPictureInset * gaps[index].width();
        const QRectF place = gaps[index].adjusted(inset, inset, -inset, -inset);
        picture.setPosition(place.topLeft());
        picture.setSize(place.size());
    }
    setBaselineOffset(m_layout->Baseline());
    // An item of 100 by 20 at a canvas scale of 2 gets 200 by 40 pixels, while paint still works
    // in the item's own units.
    setTextureSize((size() * Engine::Canvas::Get().scale()).toSize());
    update();
}

void EmojiText::paint(QPainter* painter)
{
    if (!m_layout)
        return;
    // Colours the text that has no colour of its own; a span's colour in the layout's formats
    // takes precedence.
    painter->setPen(m_label->Color());
    m_layout->Draw(*painter);
}

} // namespace Framewell
