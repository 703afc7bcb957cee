/*
 * Switches the rows of the new-game screen between their normal, chosen and waiting looks. The
 * random-opponent row shares its waiting flag with the home table, so both agree on whether a
 * search is running.
 */
#include "home/newgame/ChoiceCells.h"

#include "framework/localization/LocalizationManager.h"
#include "home/main/MainTableViewContoller.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;

// Undoes the highlight of an earlier choice when the row is shown again.
void NewGameCellController::OnEnable()
{
    SetLook(m_titleColor, m_descriptionColor, m_background);
    SetInteractable(true);
}

void NewGameCellController::SetLook(const QColor& title, const QColor& description, const QColor& background)
{
    m_title->SetColor(title);
    m_description->SetColor(description);
    Item()->setProperty("color", background);
}

void NewGameCellController::SetInteractable(bool isInteractable)
{
    GetComponent<Button>(Item())->SetInteractable(isInteractable);
}

void RandomOpponentCellController::OnEnable()
{
    // Must run first, since it enables the button and restores the normal colours that the waiting
    // state then replaces.
    NewGameCellController::OnEnable();
    const bool isWaiting = MainTableViewContoller::Get().waitingForRandomOpponent;
    SetRandomButtonState(isWaiting);
    if (isWaiting)
        WaitingForOpponent();
}

void RandomOpponentCellController::CellClicked(float seconds)
{
    Engine::Shielded([&] {
        OnClick();
        SetRandomButtonState(true);
        MainTableViewContoller::Get().waitingForRandomOpponent = true;
        StartRoutine(ShowWaitingAfter(Seconds(seconds)));
    });
}

void RandomOpponentCellController::SetRandomButtonState(bool disable)
{
    SetInteractable(!disable);
    m_title->SetText(Framewell::Localize(disable ? "Waiting for random opponent" : "Find a random opponent online"));
}

Routine RandomOpponentCellController::ShowWaitingAfter(Seconds delay)
{
    // The button is already disabled; only the colours wait. CellClicked(0.5) keeps the row lit
    // for half a second.
    co_await delay;
    WaitingForOpponent();
}

} // namespace Vorlex
