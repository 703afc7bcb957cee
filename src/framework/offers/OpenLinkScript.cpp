/*
 * Opens the link of an offer button and closes the top offer popup one second later. The wait runs
 * as a routine, so the click handler does not block on it.
 */
#include "framework/offers/OpenLinkScript.h"

#include "framework/offers/ModalNavigationController.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Launcher.h"

namespace Framewell {
namespace {

constexpr Engine::Seconds kCloseDelay{1};

Engine::Routine CloseOfferLater()
{
    co_await kCloseDelay;
    ModalNavigationController::Get().Pop();
}

} // namespace

void OpenLinkScript::OpenLink()
{
    Engine::Shielded([&] {
        Platform::Launcher::Get().OpenUrl(m_link);
        StartRoutine(CloseOfferLater());
    });
}

} // namespace Framewell
