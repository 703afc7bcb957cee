#include "framework/effects/SlabFace.h"

#include "platform/engine/scene/Canvas.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace Framewell {
namespace {

/// One rounded rectangle of a face: the edge below it, or the face itself with its border.
struct Layer {
    QRectF rect;
    QColor color;
    qreal radius = 0;
    QColor borderColor;
    qreal borderWidth = 0;
};

void PaintLayer(QPainter& painter, const QRectF& rect, const QColor& color, qreal radius, const QColor& borderColor,
                qreal borderWidth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
    // Within the face, as a rectangle's border is.
    if (borderWidth > 0 && borderColor.alpha() > 0) {
        const qreal half = borderWidth / 2;
        const qreal inner = std::max(0.0, radius - half);
        painter.setPen(QPen(borderColor, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), inner, inner);
    }
}

/// A picture of a layer in pixels: a rounded square of `2 * margin + 1` pixels, whose corners are a face's corners and
/// whose middle line and column are stretched along its sides.
struct PictureKey {
    int margin = 0;
    int radius = 0;
    QRgb color = 0;
    QRgb borderColor = 0;
    int borderEighths = 0; ///< The border's width in eighths of a pixel.

    auto operator<=>(const PictureKey&) const = default;

    /// For a layer that covers `size` pixels, `scale` pixels for each of its units.
    static PictureKey Of(const Layer& layer, QSize size, qreal scale)
    {
        const int half = std::max(0, std::min(size.width(), size.height()) / 2);
        const bool bordered = layer.borderWidth > 0 && layer.borderColor.alpha() > 0;
        const int borderEighths = bordered ? qRound(layer.borderWidth * scale * 8) : 0;
        const int radius = std::clamp(qRound(layer.radius * scale), 0, half);
        return {.margin = std::min(std::max(radius, (borderEighths + 7) / 8), half),
                .radius = radius,
                .color = layer.color.rgba(),
                .borderColor = bordered ? layer.borderColor.rgba() : 0,
                .borderEighths = borderEighths};
    }

    [[nodiscard]] QImage Paint() const
    {
        const int side = 2 * margin + 1;
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        PaintLayer(painter, QRectF(0, 0, side, side), QColor::fromRgba(color), radius, QColor::fromRgba(borderColor),
                   borderEighths / 8.0);
        return picture;
    }
};

/// The pictures of every face of the process, one for each look and size in pixels.
class Pictures {
public:
    [[nodiscard]] QImage Get(const PictureKey& key)
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_pictures.find(key); found != m_pictures.end())
            return found->second;
        // A face that is scaled as it moves asks for a picture at each size it passes; those are not kept for long.
        if (m_pictures.size() >= kMostKept)
            m_pictures.clear();
        return m_pictures.emplace(key, key.Paint()).first->second;
    }

    static Pictures& Shared()
    {
        static Pictures pictures;
        return pictures;
    }

private:
    static constexpr size_t kMostKept = 512;

    std::mutex m_mutex;
    std::map<PictureKey, QImage> m_pictures;
};

/// Draws a layer's picture as nine pieces that fill `pixels`, a rectangle of whole pixels.
void DrawNinePieces(QPainter& painter, const QRect& pixels, const QImage& picture, int margin)
{
    const int m = margin;
    const int across = pixels.width() - 2 * m;
    const int down = pixels.height() - 2 * m;
    const int left = pixels.left();
    const int top = pixels.top();
    const int right = left + m + across;
    const int bottom = top + m + down;
    if (m > 0) {
        painter.drawImage(QPoint(left, top), picture, QRect(0, 0, m, m));
        painter.drawImage(QPoint(right, top), picture, QRect(m + 1, 0, m, m));
        painter.drawImage(QPoint(left, bottom), picture, QRect(0, m + 1, m, m));
        painter.drawImage(QPoint(right, bottom), picture, QRect(m + 1, m + 1, m, m));
        if (across > 0) {
            painter.drawImage(QRect(left + m, top, across, m), picture, QRect(m, 0, 1, m));
            painter.drawImage(QRect(left + m, bottom, across, m), picture, QRect(m, m + 1, 1, m));
        }
        if (down > 0) {
            painter.drawImage(QRect(left, top + m, m, down), picture, QRect(0, m, m, 1));
            painter.drawImage(QRect(right, top + m, m, down), picture, QRect(m + 1, m, m, 1));
        }
    }
    const QColor middle = picture.pixelColor(m, m);
    if (across > 0 && down > 0 && middle.alpha() > 0)
        painter.fillRect(QRect(left + m, top + m, across, down), middle);
}

/// The face in the software renderer, which draws it where the renderer has placed it.
class SoftwareFace : public QSGRenderNode {
public:
    explicit SoftwareFace(QQuickWindow& window)
        : m_window(window)
    {
    }

    void SetLayers(std::vector<Layer> layers, const QRectF& bounds)
    {
        m_layers = std::move(layers);
        m_bounds = bounds;
        markDirty(QSGNode::DirtyMaterial);
    }

    [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering; }
    [[nodiscard]] QRectF rect() const override { return m_bounds; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The region to draw, which the renderer has cut to the clips of the face's parents. It is empty where the
        // face has nothing to draw, as when it lies outside them.
        const QRegion* region = state->clipRegion();
        if (region && region->isEmpty())
            return;
        painter->resetTransform();
        if (region)
            painter->setClipRegion(*region, Qt::ReplaceClip);
        const QTransform transform = matrix()->toTransform();
        // Moved and scaled alike in both directions, as every face of the game is. Anything else is painted as it is.
        const bool upright = transform.type() <= QTransform::TxScale && transform.m11() > 0
            && qFuzzyCompare(transform.m11(), transform.m22());
        if (upright) {
            DrawOnWholePixels(*painter, transform);
            return;
        }
        painter->setOpacity(inheritedOpacity());
        painter->setTransform(transform);
        for (const Layer& layer : m_layers)
            PaintLayer(*painter, layer.rect, layer.color, layer.radius, layer.borderColor, layer.borderWidth);
    }

private:
    /// A layer on the screen: the whole pixels that it covers, and its picture.
    struct Placed {
        QRect pixels;
        PictureKey key;
    };

    void DrawOnWholePixels(QPainter& painter, const QTransform& transform) const
    {
        const qreal ratio = painter.device()->devicePixelRatio();
        const auto pixel = [ratio](qreal at) { return qRound(at * ratio); };
        std::vector<Placed> placed;
        QRect covered;
        for (const Layer& layer : m_layers) {
            const QRectF at = transform.mapRect(layer.rect);
            const QRect pixels(QPoint(pixel(at.left()), pixel(at.top())),
                               QPoint(pixel(at.right()) - 1, pixel(at.bottom()) - 1));
            if (!pixels.isEmpty()) {
                placed.push_back({pixels, PictureKey::Of(layer, pixels.size(), transform.m11() * ratio)});
                covered |= pixels;
            }
        }
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const qreal opacity = inheritedOpacity();
        if (opacity >= 1 || placed.size() < 2) {
            painter.setOpacity(opacity);
            for (const Placed& layer : placed)
                DrawNinePieces(painter, layer.pixels, Pictures::Shared().Get(layer.key), layer.key.margin);
            return;
        }
        // A fading face fades with its edge as one, or the edge would show through it. The picture of both lasts as
        // long as this frame.
        QImage together(covered.size(), QImage::Format_ARGB32_Premultiplied);
        together.fill(Qt::transparent);
        QPainter inner(&together);
        inner.translate(-covered.topLeft());
        for (const Placed& layer : placed)
            DrawNinePieces(inner, layer.pixels, Pictures::Shared().Get(layer.key), layer.key.margin);
        inner.end();
        painter.setOpacity(opacity);
        painter.drawImage(covered.topLeft(), together);
    }

    QQuickWindow& m_window;
    std::vector<Layer> m_layers;
    QRectF m_bounds;
};

} // namespace

SlabFace::SlabFace(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The graphics card's pieces are as fine as the canvas is scaled.
    connect(&Engine::Canvas::Get(), &Engine::Canvas::fitted, this, &QQuickItem::update);
}

void SlabFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* SlabFace::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::vector<Layer> layers;
    const QRectF face(0, 0, width(), std::max(0.0, height() - m_edge));
    if (m_edge > 0 && m_edgeColor.alpha() > 0)
        layers.push_back({.rect = face.translated(0, m_edge), .color = m_edgeColor, .radius = m_radius});
    layers.push_back({.rect = face,
                      .color = m_color,
                      .radius = m_radius,
                      .borderColor = m_borderColor,
                      .borderWidth = m_borderWidth});
    std::erase_if(layers, [](const Layer& layer) { return layer.rect.isEmpty(); });

    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = oldNode ? static_cast<SoftwareFace*>(oldNode) : new SoftwareFace(*window());
        node->SetLayers(std::move(layers), boundingRect());
        return node;
    }

    // A graphics card stretches the pieces itself, and draws them without seams.
    delete oldNode;
    if (layers.empty())
        return nullptr;
    auto* node = new QSGNode;
    const qreal scale = Engine::Canvas::Get().PixelsPerUnit();
    for (const Layer& layer : layers) {
        const QSize pixels(qRound(layer.rect.width() * scale), qRound(layer.rect.height() * scale));
        const PictureKey key = PictureKey::Of(layer, pixels, scale);
        QSGNinePatchNode* pieces = window()->createNinePatchNode();
        pieces->setTexture(window()->createTextureFromImage(Pictures::Shared().Get(key))); // which it owns
        pieces->setBounds(layer.rect);
        pieces->setDevicePixelRatio(scale);
        const qreal margin = key.margin / scale; // in the item's units, as the bounds are
        pieces->setPadding(margin, margin, margin, margin);
        pieces->update();
        node->appendChildNode(pieces);
    }
    return node;
}

} // namespace Framewell
