#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QColor>

namespace Framewell {

/// Shakes and tints a graphic of the field that it is declared in when the field's text is refused.
class NativeInputFieldValidationFeedback : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useColorFeedback MEMBER m_useColorFeedback)
    Q_PROPERTY(QQuickItem* validationGraphic MEMBER m_validationGraphic)
    Q_PROPERTY(QColor validColor MEMBER m_validColor)
    Q_PROPERTY(QColor invalidColor MEMBER m_invalidColor)

public:
    void SetAsValid(bool isValid);

protected:
    void Awake() override { ShowColor(m_validColor); }

private:
    void ShowColor(const QColor& color);

    bool m_useColorFeedback = true;
    QQuickItem* m_validationGraphic = nullptr;
    QColor m_validColor = Qt::white;
    QColor m_invalidColor = Qt::red;
};

} // namespace Framewell
