/*
 * Keeps one controller in a shared slot and creates the purchase queue when that controller
 * starts.
 */
#include "shop/purchases/VorlexGameController.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"

#include <QPointer>

namespace Vorlex {
namespace {

Engine::PerRun<QPointer<VorlexGameController>> s_instance;

} // namespace

VorlexGameController* VorlexGameController::instance()
{
    return *s_instance;
}

void VorlexGameController::Awake()
{
    if (*s_instance && *s_instance != this) {
        Engine::Destroy(Item());
        return;
    }
    *s_instance = this;
}

void VorlexGameController::Start()
{
    if (!m_purchaseAssistant)
        m_purchaseAssistant = std::make_unique<PurchaseAssistant>();
}

void VorlexGameController::OnDestroy()
{
    // A duplicate that is being destroyed must not clear the slot of the controller that holds it.
    if (*s_instance == this)
        *s_instance = nullptr;
}

} // namespace Vorlex
