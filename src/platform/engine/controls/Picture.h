#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A picture from the resources or from memory, fitted into the item and drawn at the monitor's resolution.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool round MEMBER m_isRound)

public:
    Picture();

    /// A resource path such as "Art/Logo"; empty shows nothing.
    [[nodiscard]] QString Source() const { return m_source; }
    void SetSource(const QString& source);

    /// Shows a picture that is no resource, such as a downloaded one.
    void SetImage(const QImage& image);

signals:
    void sourceChanged();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QString m_source;
    QImage m_image;
    QImage m_rendered;
    bool m_isRound = false; ///< Fills a circle with the picture instead of fitting it.
};

} // namespace Engine
