#include "game/widgets/WidgetController.h"

#include "game/widgets/BaseWidgetController.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

template <class Call>
void WidgetController::ForEachActive(const Call& call)
{
    for (QQuickItem* item : m_widgets) {
        if (auto* widget = Engine::GetComponent<BaseWidgetController>(item); widget && Engine::IsActive(item))
            call(*widget);
    }
}

void WidgetController::Tick()
{
    ForEachActive([](BaseWidgetController& widget) { widget.Tick(); });
}

void WidgetController::WordFound(const QString& word, int wordScore)
{
    ForEachActive([&](BaseWidgetController& widget) { widget.WordFound(word, wordScore); });
}

} // namespace Vorlex
