#pragma once

#include "connector/messages/Receivers.h"
#include "platform/engine/controls/Button.h"

#include <QPointer>

#include <initializer_list>
#include <vector>

namespace Framewell {

/// How a form sends its request: the buttons that send it take no tap until the answer is in, so that a second tap
/// cannot send it again. The answer frees them before the form hears it, whatever it says; a form that goes on
/// waiting, for a choice in a popup say, holds them again itself.
template <class T>
[[nodiscard]] TessaroConnector::RequestReceiver<T> HoldWhileSending(std::initializer_list<Engine::Button*> buttons,
                                                                    TessaroConnector::RequestReceiver<T> receiver)
{
    std::vector<QPointer<Engine::Button>> held;
    for (Engine::Button* button : buttons) {
        button->SetInteractable(false);
        held.emplace_back(button);
    }
    // Owned by nothing: the buttons are freed even when the form has gone.
    return TessaroConnector::RequestReceiver<T>::Unowned(
        [held = std::move(held), receiver = std::move(receiver)](std::shared_ptr<T> answer,
                                                                 TessaroConnector::ErrorPtr error) {
            for (const QPointer<Engine::Button>& button : held) {
                if (button)
                    button->SetInteractable(true);
            }
            receiver(std::move(answer), std::move(error));
        });
}

} // namespace Framewell
