#include "tests/journeys/TextFit.h"

#include "platform/engine/scene/Transform.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <span>

namespace Testing {
namespace {

/// This much past a box is running out of it, in window pixels.
constexpr qreal kGap = 1;
/// Two texts closer than this part of the smaller one's size touch: less than the narrowest space between words.
constexpr qreal kLeastGap = 0.15;
/// A label that shrinks to fit may shrink this far below its size before it stands out beside the others.
constexpr qreal kLeastShrink = 0.8;
/// The pictures that a text must keep clear of: icons and the emblems of places. Others, such as tiles, product art and
/// backdrops, are what texts stand on, and their boxes are larger than what they show.
const QStringList kIconPictures = {"Art/Icons/", "Art/Divisions/trophy"};

const QString kIconFamily = "Material Icons";

/// Text.TextFormat and Text.FontSizeMode, as QML gives them.
constexpr int kPlainText = 0;
constexpr int kAutoText = 2;
constexpr int kFixedSize = 0;
constexpr int kAlignBottom = Qt::AlignBottom;
constexpr int kAlignVCenter = Qt::AlignVCenter;

struct Shown {
    QQuickItem* item = nullptr;
    QString text;
    QRectF ink; ///< in the window
    bool isIcon = false;
    qreal size = 0;         ///< the font's, in window pixels
    bool isPicture = false; ///< whose box, not its ink, is known: it may touch
};

qreal Real(const QQuickItem* item, const char* name)
{
    return item->property(name).toReal();
}

int Int(const QQuickItem* item, const char* name)
{
    return item->property(name).toInt();
}

/// The QML type of an item without the suffix that the engine gives it: "Badge", "QQuickText".
QString TypeOf(const QObject* item)
{
    const QString name = item->metaObject()->className();
    const qsizetype suffix = name.indexOf("_QMLTYPE");
    const QString type = suffix < 0 ? name : name.left(suffix);
    return type.startsWith("QQuick") ? type.mid(6) : type;
}

/// The nearest name among the item and its holders, for a message.
QString PlaceOf(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* up = item; up && names.size() < 2; up = up->parentItem())
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    return names.isEmpty() ? QString() : " in " + names.join('/');
}

bool IsAllowed(const QQuickItem* item, Misfit misfit, const QList<FitAllowance>& allowed)
{
    for (const QQuickItem* up = item; up; up = up->parentItem())
        for (const FitAllowance& allowance : allowed)
            if (allowance.misfit == misfit && (up->objectName() == allowance.item || TypeOf(up) == allowance.item))
                return true;
    return false;
}

bool Contains(const QRectF& outer, const QRectF& inner)
{
    return outer.adjusted(-kGap, -kGap, kGap, kGap).contains(inner);
}

/// The text's glyphs laid out as the text lays them out, in its own coordinates.
struct Layout {
    QRectF ink;
    QStringList brokenWords;
    qreal pixelSize = 0; ///< after shrinking to fit
};

Layout LayOut(const QQuickItem* item)
{
    QFont font = item->property("font").value<QFont>();
    QString text = item->property("text").toString();
    const qreal width = item->width() - Real(item, "leftPadding") - Real(item, "rightPadding");
    const qreal height = item->height() - Real(item, "topPadding") - Real(item, "bottomPadding");
    const int wrapMode = Int(item, "wrapMode");
    const int lineCount = std::max(1, Int(item, "lineCount"));

    // A text that shrinks to fit has taken the largest size, down to its least, at which its line is as wide as the
    // text says it is.
    if (Int(item, "fontSizeMode") != kFixedSize && font.pixelSize() > 0) {
        const int least = std::max(1, Int(item, "minimumPixelSize"));
        const qreal laidWidth = std::min(width, Real(item, "contentWidth"));
        int size = font.pixelSize();
        for (; size > least; --size) {
            font.setPixelSize(size);
            if (QFontMetricsF(font).horizontalAdvance(text) <= laidWidth + 0.5)
                break;
        }
        font.setPixelSize(size);
    }
    if (item->property("truncated").toBool() && lineCount == 1)
        text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrapMode));
    option.setAlignment(Qt::Alignment(Int(item, "effectiveHorizontalAlignment")));
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (int lines = 0; lines < lineCount; ++lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();

    Layout laid;
    laid.pixelSize = font.pixelSize();
    for (int i = 1; i < layout.lineCount(); ++i) {
        const int start = layout.lineAt(i).textStart();
        if (start > 0 && start < text.size() && text[start - 1].isLetterOrNumber() && text[start].isLetterOrNumber()) {
            const QTextLine before = layout.lineAt(i - 1);
            qsizetype from = start;
            while (from > before.textStart() && text[from - 1].isLetterOrNumber())
                --from;
            qsizetype to = start;
            while (to < text.size() && text[to].isLetterOrNumber())
                ++to;
            laid.brokenWords.append(text.mid(from, start - from) + " / " + text.mid(start, to - start));
        }
    }
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> points = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            laid.ink |= raw.boundingRect(glyphs[i]).translated(points[i]);
    }
    // The block of lines stands in the text's box as its vertical alignment says.
    const int vertical = Int(item, "verticalAlignment");
    const qreal top = vertical & kAlignBottom ? height - y : vertical & kAlignVCenter ? (height - y) / 2 : 0;
    laid.ink.translate(Real(item, "leftPadding"), Real(item, "topPadding") + top);
    return laid;
}

/// Whether a text is in view, and not only in the part of a list that is scrolled away.
struct Sight {
    bool seen = true;
    QString cutBy; ///< what clips it, when something does
};

/// Whether a list's row lies wholly in its view, or is the page of a paged list that is at rest on it: level with the
/// view's top left corner, as high as the view at most, and wider than it by less than half.
bool IsInView(const QRectF& view, const QRectF& row)
{
    const bool isPage = std::abs(row.left() - view.left()) < kGap && std::abs(row.top() - view.top()) < kGap
        && row.height() <= view.height() + kGap && row.width() < 1.5 * view.width();
    return isPage || Contains(view, row);
}

Sight LookAt(const QQuickItem* item, const QRectF& ink)
{
    Sight sight;
    const QRectF window(QPointF(), item->window()->size());
    QRectF view = window;
    bool isScrolledAway = false;
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        const QRectF box = up->mapRectToScene(up->boundingRect());
        if (up->inherits("QQuickFlickable")) {
            // A row or page that lies wholly in the list's view holds its texts wholly in view; one that is partly
            // scrolled out of it may hold a text that is too.
            view &= box;
            if (Contains(view, ink))
                continue;
            const auto* content = up->property("contentItem").value<QQuickItem*>();
            bool isRowInView = false;
            for (const QQuickItem* row = item; row && row != content && !isRowInView; row = row->parentItem())
                isRowInView = IsInView(view, row->mapRectToScene(row->boundingRect()));
            if (!isRowInView)
                isScrolledAway = true;
            else if (sight.cutBy.isEmpty())
                sight.cutBy = "by the edge of " + TypeOf(up) + PlaceOf(up);
        } else if (up->clip() && !Contains(box, ink) && sight.cutBy.isEmpty()) {
            if (!box.intersects(ink))
                return {false, {}};
            // The canvas, which clips to the window, is its edge.
            if (!box.contains(window))
                sight.cutBy = "by " + TypeOf(up) + PlaceOf(up);
        }
    }
    if (!view.intersects(ink) || isScrolledAway)
        return {false, {}};
    if (sight.cutBy.isEmpty() && !Contains(window, ink))
        sight.cutBy = "by the window's edge";
    return sight;
}

/// The items that are drawn, in the order they are drawn.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& drawn)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    drawn.push_back(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        Collect(child, drawn);
}

/// A face that nothing drawn before it shows through: a card of another text drawn over this one.
bool IsOpaqueFace(const QQuickItem* item)
{
    if (!item->inherits("QQuickRectangle") && !item->inherits("Framewell::SlabFace"))
        return false;
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->opacity() < 1)
            return false;
    return item->property("color").value<QColor>().alpha() == 255;
}

bool IsIconPicture(const QString& source)
{
    return std::ranges::any_of(kIconPictures, [&](const QString& kind) { return source.startsWith(kind); });
}

/// The smallest card drawn before the text that holds it, or lies behind it as its holder's background, under the
/// middle of it and large enough for it: the card that it stands on, or null.
const QQuickItem* CardUnder(std::span<QQuickItem* const> drawnBefore, const QQuickItem* text, const QRectF& ink)
{
    const QQuickItem* card = nullptr;
    qreal least = std::numeric_limits<qreal>::max();
    for (const QQuickItem* item : drawnBefore) {
        if (!item->inherits("Framewell::SlabFace") || !IsOpaqueFace(item)
            || !(item->isAncestorOf(text) || (item->parentItem() && item->parentItem()->isAncestorOf(text))))
            continue;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        if (box.contains(ink.center()) && box.width() >= ink.width() && box.height() >= ink.height()
            && box.width() * box.height() < least) {
            card = item;
            least = box.width() * box.height();
        }
    }
    return card;
}

/// Whether a face drawn after the text, that does not hold it, lies over all of it.
bool IsCovered(std::span<QQuickItem* const> drawnAfter, const QQuickItem* text, const QRectF& ink)
{
    for (const QQuickItem* item : drawnAfter)
        if (IsOpaqueFace(item) && !item->isAncestorOf(text) && item->mapRectToScene(item->boundingRect()).contains(ink))
            return true;
    return false;
}

bool IsPlain(const QQuickItem* item)
{
    const int format = Int(item, "textFormat");
    return format == kPlainText || (format == kAutoText && !Qt::mightBeRichText(item->property("text").toString()));
}

QString Quoted(const QString& text)
{
    QString line = text;
    return '"' + line.replace('\n', ' ') + '"';
}

} // namespace

QStringList TextMisfits(QQuickItem* root, const QList<FitAllowance>& allowed)
{
    QStringList misfits;
    if (!root || !root->window())
        return misfits;
    // What a change of text has left to lay out is laid out first, as it is before the next frame is drawn.
    Engine::LayOutNow(root);
    std::vector<QQuickItem*> drawn;
    Collect(root, drawn);
    std::vector<Shown> shown;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        QQuickItem* item = drawn[index];
        if (item->inherits("Engine::Picture") && IsIconPicture(item->property("source").toString())) {
            const QRectF box = item->mapRectToScene(item->boundingRect());
            if (LookAt(item, box).seen && !IsCovered(std::span(drawn).subspan(index + 1), item, box))
                shown.push_back({item, item->property("source").toString(), box, true, 0, true});
            continue;
        }
        if (!item->inherits("QQuickText"))
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->property("color").value<QColor>().alpha() == 0 || !IsPlain(item)
            || item->width() <= 0)
            continue;
        const bool isIcon = item->property("font").value<QFont>().family() == kIconFamily;
        const Layout laid = LayOut(item);
        if (laid.ink.isEmpty())
            continue;
        const QRectF ink = item->mapRectToScene(laid.ink);
        const Sight sight = LookAt(item, ink);
        if (!sight.seen || IsCovered(std::span(drawn).subspan(index + 1), item, ink))
            continue;
        // The canvas is scaled to the window; the font's size is wanted in the window's pixels, as the ink is.
        shown.push_back({item, text, ink, isIcon, laid.pixelSize * ink.height() / laid.ink.height()});
        if (isIcon)
            continue;
        const QString what = Quoted(text) + PlaceOf(item);
        const auto note = [&](Misfit misfit, const QString& line) {
            if (!IsAllowed(item, misfit, allowed))
                misfits.append(line);
        };
        if (item->property("truncated").toBool())
            note(Misfit::Cut, "cut short: " + what);
        else if (!Contains(item->boundingRect(), laid.ink))
            note(Misfit::Cut, "runs out of its box: " + what);
        else if (!sight.cutBy.isEmpty())
            note(Misfit::Cut, "cut " + sight.cutBy + ": " + what);
        else if (const QQuickItem* card = CardUnder(std::span(drawn).first(index), item, ink);
                 card && !Contains(card->mapRectToScene(card->boundingRect()), ink))
            note(Misfit::Cut, "runs past its card, " + TypeOf(card) + PlaceOf(card) + ": " + what);
        for (const QString& word : laid.brokenWords)
            note(Misfit::Broken, "word broken (" + word + "): " + what);
        if (const qreal meant = item->property("font").value<QFont>().pixelSize();
            meant > 0 && laid.pixelSize < kLeastShrink * meant)
            note(Misfit::Shrunk, QString("shrunk to %1 px of %2: ").arg(laid.pixelSize).arg(meant) + what);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            const qreal gap = a.isPicture || b.isPicture ? 0 : kLeastGap * std::min(a.size, b.size);
            if ((a.isIcon && b.isIcon) || !a.ink.adjusted(-gap, -gap, gap, gap).intersects(b.ink))
                continue;
            if (IsAllowed(a.item, Misfit::Overlap, allowed) || IsAllowed(b.item, Misfit::Overlap, allowed))
                continue;
            const QString verb = a.ink.intersects(b.ink) ? "overlaps" : "touches";
            const auto name = [](const Shown& shown) {
                const QString kind = shown.isPicture ? "the picture " : shown.isIcon ? "the icon " : "";
                return kind + Quoted(shown.text) + PlaceOf(shown.item);
            };
            misfits.append(QString("%1 %2 %3").arg(name(a), verb, name(b)));
        }
    return misfits;
}

} // namespace Testing
