#pragma once

#include "platform/engine/text/RichText.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A text on screen, as game logic sees it. The theme's Label gives it its look.
///
/// Most labels are plain. The first text with emoji or markup makes a label build `richLook`, the file of the item
/// that draws such texts, as its child.
class Label : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(QString richLook MEMBER m_richLook)
    Q_PROPERTY(QQuickItem* richItem READ RichItem NOTIFY richItemChanged)

public:
    /// Without tags and sprites.
    [[nodiscard]] QString Text() const { return m_text; }

    /// The text is shown literally, whoever wrote it, with its emoji as pictures.
    void SetText(const QString& text);
    void SetRichText(const RichText& text);
    [[nodiscard]] RichText Content() const { return m_richText.value_or(m_text); }

    [[nodiscard]] QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

    /// Null while the text is plain.
    [[nodiscard]] QQuickItem* RichItem() const { return m_isRich ? m_richItem : nullptr; }

signals:
    void textChanged();
    void colorChanged();
    void richItemChanged();

protected:
    void componentComplete() override;

private:
    void ChooseLook();

    QString m_text;
    std::optional<RichText> m_richText;
    QColor m_color = Qt::white;
    QString m_richLook;
    QQuickItem* m_richItem = nullptr;
    bool m_isRich = false;
};

} // namespace Engine
