#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// The head of the top list: the days left, the winner's prize and the title.
class TournamentTopListBarCell : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* daysLeft MEMBER m_daysLeft)
    Q_PROPERTY(Engine::Label* winnerGets MEMBER m_winnerGets)
    Q_PROPERTY(Engine::Label* title MEMBER m_title)

public:
    void SetCellData();

private:
    Engine::Label* m_daysLeft = nullptr;
    Engine::Label* m_winnerGets = nullptr;
    Engine::Label* m_title = nullptr;
};

} // namespace Vorlex
