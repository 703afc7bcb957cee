#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Feeds the round's ticks and words to the dashboard's active widgets.
class WidgetController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* widgetHolder MEMBER m_widgetHolder)

public:
    void Tick();
    void WordFound(const QString& word, int wordScore);
    /// The round was taken up again at that tick.
    void Resume(int ticks);

private:
    template <class Call>
    void ForEachActive(const Call& call);

    QQuickItem* m_widgetHolder = nullptr; ///< The widgets are the items below it that carry a BaseWidgetController.
};

} // namespace Vorlex
