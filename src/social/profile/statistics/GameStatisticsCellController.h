#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// The row of a statistics page that leads to the results against each opponent.
class GameStatisticsCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)

public:
    void SetLabels(const QString& title) { m_title->SetText(title); }
    Q_INVOKABLE void OnClicked()
    {
        Engine::Shielded([&] { onGameStatsClicked.Raise(); });
    }

    Engine::Event<> onGameStatsClicked;

private:
    Engine::Label* m_title = nullptr;
};

/// Marks the root of a statistics page.
class PageStatisticsCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Vorlex
