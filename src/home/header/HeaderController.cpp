/*
 * Switches the header between title and logo, and shows, hides or dims its configured buttons.
 * EnableButtons decides which buttons are active, while SetButtonEnabled changes only whether a
 * button reacts and how opaque it is, so the two states are independent.
 */
#include "home/header/HeaderController.h"

#include "framework/localization/LocalizationManager.h"

#include <algorithm>

namespace Vorlex {

using Engine::SetActive;

namespace {
constexpr qreal kDisabledOpacity = 0.6;
}

void HeaderController::SetLocalizedTitle(const QString& title)
{
    // An empty title leaves the old text in the label, which is hidden just below.
    if (!title.isEmpty())
        SetTitle(title, true);
    SetActive(m_logo, title.isEmpty());
    SetActive(m_title, !title.isEmpty());
}

void HeaderController::SetTitle(const QString& titleText, bool shouldLocalize)
{
    m_title->SetText(shouldLocalize ? Framewell::Localize(titleText) : titleText);
}

void HeaderController::EnableButtons(const QList<HeaderButtonOption>& options)
{
    // The first pass activates the buttons whose option is listed, the second deactivates the
    // rest. An empty list therefore hides all configured buttons.
    for (const bool isWanted : {true, false}) {
        for (const HeaderButtonConfiguration* configuration : std::as_const(m_buttons)) {
            if (options.contains(configuration->Option()) == isWanted)
                SetActive(configuration->Button(), isWanted);
        }
    }
}

Engine::Button* HeaderController::GetButton(HeaderButtonOption buttonOption) const
{
    // Searching backwards lets a later configuration win: of two entries for one option, the
    // second is returned.
    const auto last =
        std::ranges::find(m_buttons.rbegin(), m_buttons.rend(), buttonOption, &HeaderButtonConfiguration::Option);
    return last == m_buttons.rend() ? nullptr : (*last)->Button();
}

void HeaderController::SetButtonEnabled(bool enabled, HeaderButtonOption buttonOption)
{
    Engine::Button* button = GetButton(buttonOption);
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setOpacity(enabled ? 1 : kDisabledOpacity);
}

} // namespace Vorlex
