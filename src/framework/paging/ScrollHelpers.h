#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Makes every page as wide as its own item, each time that shows. The pages are the children of the `content` items.
class PagingResolutionScaler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)

public:
    [[nodiscard]] QQmlListProperty<QQuickItem> Content() { return {this, &m_content}; }

protected:
    void OnEnable() override;

private:
    QList<QQuickItem*> m_content;
};

/// Scrolls its Flickable back to the start each time that shows again.
class ResetScrollOnStart : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { m_hasStarted = true; }
    void OnEnable() override;

private:
    bool m_hasStarted = false;
};

} // namespace Framewell
