/*
 * Keeps the rows of widget switches in step with what the player owns and has switched on. Awake
 * collects the toggles once and listens to them; each show then hides the rows not owned, and a
 * change to one toggle refreshes all visible rows.
 */
#include "game/widgets/SettingsWidgetsController.h"

#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;

void SettingsWidgetsController::Awake()
{
    for (auto* toggle : GetComponentsInChildren<Framewell::WidgetToggle>(Item())) {
        m_widgetToggles.push_back(toggle);
        toggle->onToggleChanged.Subscribe(this, &SettingsWidgetsController::OnToggleChanged);
    }
}

void SettingsWidgetsController::OnWillShow()
{
    // The last owned row closes the section with its own background. If only the first two of
    // three are owned, the second row gets it; if none is, the header goes too.
    Framewell::WidgetToggle* last = nullptr;
    for (Framewell::WidgetToggle* toggle : m_widgetToggles) {
        toggle->UpdateState();
        const bool isOwned = Vantorra::UserMethods::HasInventory(toggle->feature);
        SetActive(toggle->Item(), isOwned);
        if (!isOwned)
            continue;
        toggle->SetBackground(m_cellBackground, false);
        last = toggle;
    }
    if (last)
        last->SetBackground(m_bottomCellBackground, true);
    SetActive(m_headerView, last != nullptr);
}

void SettingsWidgetsController::OnToggleChanged()
{
    // A widget that a new choice pushed out of the second slot shows as off.
    for (Framewell::WidgetToggle* toggle : m_widgetToggles) {
        if (IsActive(toggle->Item()))
            toggle->UpdateState();
    }
}

} // namespace Vorlex
