#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// The root of the scene: the device's screen in layout units, scaled to fit the window and centred in it.
class Canvas : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Canvas();

    [[nodiscard]] static Canvas& Get();

    /// The canvas is as high as this and as wide as the device's shape makes it, but never narrower than this.
    void SetReferenceResolution(QSizeF resolution);
    [[nodiscard]] QSizeF ReferenceResolution() const { return m_referenceResolution; }

    /// Puts the canvas into a window and keeps it fitted.
    void ShowIn(QQuickWindow& window, QSizeF screenShape);

    /// The pixels on the monitor for each layout unit.
    [[nodiscard]] qreal PixelsPerUnit() const;

signals:
    void fitted();

private:
    void Fit();

    QSizeF m_referenceResolution{640, 1156};
    QSizeF m_screenShape = m_referenceResolution;
};

} // namespace Engine
