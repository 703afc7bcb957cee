/*
 * Passes the round's events on to the active widgets below the holder, and supplies the word times
 * from which widgets rebuild their counts on a resume.
 */
#include "game/widgets/WidgetController.h"

#include "game/widgets/BaseWidgetController.h"

#include "game/record/GameResultData.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

std::vector<int> BaseWidgetController::WordTimes()
{
    std::vector<int> times;
    for (const auto& move : GameResultData::Instance()->listMoves)
        times.push_back(move.TimeOffset);
    return times;
}

// Looks the widgets up afresh on each call, so one switched on during the round is served from the
// next event on. Without a holder the event is dropped.
template <class Call>
void WidgetController::ForEachActive(const Call& call)
{
    if (!m_widgetHolder)
        return;
    for (BaseWidgetController* widget : Engine::GetComponentsInChildren<BaseWidgetController>(m_widgetHolder)) {
        if (Engine::IsActive(widget->Item()))
            call(*widget);
    }
}

void WidgetController::Tick()
{
    ForEachActive([](BaseWidgetController& widget) { widget.Tick(); });
}

void WidgetController::Resume(int ticks)
{
    ForEachActive([ticks](BaseWidgetController& widget) { widget.Resume(ticks); });
}

void WidgetController::WordFound(const QString& word, int wordScore)
{
    ForEachActive([&](BaseWidgetController& widget) { widget.WordFound(word, wordScore); });
}

} // namespace Vorlex
