#include "framework/offers/ModalNavigationController.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>

namespace Framewell {

using namespace Engine;

namespace {
/// As long as the popup's sheet takes to come in whole.
constexpr Seconds kComingIn{0.25};
} // namespace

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
    // As with a screen that is pushed: the taps that follow the one that opened the popup, and those while it comes
    // in, are not for what it shows.
    Input::HoldTapsFor(kComingIn);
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
