#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A text on screen, as game logic sees it. The theme's Label gives it its look.
class Label : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    [[nodiscard]] QString Text() const { return m_text; }

    /// The text is shown literally, whoever wrote it.
    void SetText(const QString& text);

    [[nodiscard]] QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

signals:
    void textChanged();
    void colorChanged();

private:
    QString m_text;
    QColor m_color = Qt::white;
};

} // namespace Engine
