#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Reports the taps on the button that it is declared in to analytics, when it has an element name.
class TrackableButtonComponent : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenName MEMBER m_screenName)
    Q_PROPERTY(QString elementName MEMBER m_elementName)

protected:
    void Start() override;

private:
    void Track();

    QString m_screenName;
    QString m_elementName;
};

} // namespace Framewell
