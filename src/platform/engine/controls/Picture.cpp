/*
 * Scales a picture to the item's size in pixels and hands it to the scene graph as a texture. A
 * change of source, size, visibility or canvas calls polish, which lets Qt run updatePolish before
 * the next frame; that renders into m_rendered and calls update, and updatePaintNode builds the
 * node from it. Pictures from the resources go through a shared cache.
 */
#include "platform/engine/controls/Picture.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"
#include "platform/engine/scene/Canvas.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {
namespace {

struct RenderedCache : QCache<QString, QImage> {
    // The cost is counted in bytes; a 512 by 512 image of 4 bytes a pixel takes 1 MiB of the 16.
    RenderedCache() { setMaxCost(16 * 1024 * 1024); }
};
PerRun<RenderedCache> s_rendered;

QImage RenderResource(const QString& source, QSize pixels, Qt::AspectRatioMode fit)
{
    const QString key = QString("%1x%2/%3/").arg(pixels.width()).arg(pixels.height()).arg(fit) + source;
    if (const QImage* cached = s_rendered->object(key))
        return *cached;

    const auto file = Resources::Get().Locate(source);
    if (!file) {
        qWarning("There is no picture \"%s\"", qPrintable(source));
        return {};
    }
    QImageReader reader(*file);
    // Set before reading, so that vector art is drawn at this size. 200 by 100 into 64 by 64 gives
    // 64 by 32, or 128 by 64 when expanding.
    reader.setScaledSize(reader.size().scaled(pixels, fit));
    QImage image = reader.read();
    // The cache owns the copy and deletes it at once if it costs more than the limit, so the local
    // image is returned.
    s_rendered->insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage CutRound(const QImage& image, QSize pixels)
{
    QImage disc(pixels, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    // Centres the larger image: 128 by 64 on a 64 by 64 disc moves it by -32, so its middle shows.
    painter.setBrushOrigin(disc.rect().center() - image.rect().center());
    painter.drawEllipse(disc.rect());
    return disc;
}

} // namespace

Picture::Picture()
{
    setFlag(ItemHasContents);
    connect(&Canvas::Get(), &Canvas::fitted, this, &QQuickItem::polish);
}

void Picture::SetSource(const QString& source)
{
    if (source == m_source && m_image.isNull())
        return;
    m_source = source;
    m_image = {};
    polish();
    emit sourceChanged();
}

void Picture::SetImage(const QImage& image)
{
    SetSource({});
    // Set after SetSource, which clears the image.
    m_image = image;
    polish();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        polish();
}

void Picture::updatePolish()
{
    // Only what is in view takes time and memory.
    const QSize pixels = (size() * Canvas::Get().PixelsPerUnit()).toSize();
    const Qt::AspectRatioMode fit = m_isRound ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    m_rendered = {};
    if (isVisible() && !pixels.isEmpty()) {
        if (!m_image.isNull())
            m_rendered = m_image.scaled(pixels, fit, Qt::SmoothTransformation);
        else if (!m_source.isEmpty())
            m_rendered = RenderResource(m_source, pixels, fit);
    }
    if (m_isRound && !m_rendered.isNull())
        m_rendered = CutRound(m_rendered, pixels);
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    delete oldNode;
    if (m_rendered.isNull())
        return nullptr;

    QRectF place({}, QSizeF(m_rendered.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_rendered));
    // The node deletes its texture, so deleting the old node above frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_rendered.rect());
    node->setRect(place);
    return node;
}

} // namespace Engine
