#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlListProperty>

namespace Vorlex {

/// Feeds the round's ticks and words to the dashboard's active widgets.
class WidgetController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> widgets READ Widgets)

public:
    void Tick();
    void WordFound(const QString& word, int wordScore);

private:
    QQmlListProperty<QQuickItem> Widgets() { return {this, &m_widgets}; }

    template <class Call>
    void ForEachActive(const Call& call);

    QList<QQuickItem*> m_widgets; ///< Each carries a BaseWidgetController.
};

} // namespace Vorlex
