#include "framework/offers/ModalNavigationController.h"

#include "platform/engine/scene/Scene.h"

#include <algorithm>

namespace Framewell {

using namespace Engine;

void ModalNavigationController::CreateCellView(const std::optional<CellListConfig>& cellListConfig)
{
    if (!cellListConfig)
        return;
    ModalViewScript* popup = CreateCellView();
    popup->SetCloseActionAvailabelAfter(Seconds(cellListConfig->closeAvailableAfter));
    popup->Initialize(*cellListConfig);
}

ModalViewScript* ModalNavigationController::CreateCellView()
{
    m_stack.append(GetComponent<ModalViewScript>(Instantiate(m_modalViewCells, m_modalCanvas)));
    return m_stack.last();
}

void ModalNavigationController::Pop()
{
    if (IsShowingPopup())
        m_stack.takeLast()->Dismiss();
}

QQmlComponent* ModalNavigationController::FindCellTemplate(const QString& name) const
{
    const auto found = std::ranges::find(m_cellTemplates, name, &NamedTemplate::name);
    return found == m_cellTemplates.end() ? nullptr : (*found)->component;
}

} // namespace Framewell
