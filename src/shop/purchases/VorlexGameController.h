#pragma once

#include "framework/offers/ModalNavigationController.h"
#include "platform/engine/scene/Behaviour.h"
#include "shop/purchases/PurchaseAssistant.h"

#include <memory>

namespace Vorlex {

/// The app-wide object that owns the purchase queue and knows the stack of offer popups. There is one: a second one
/// destroys itself as it wakes.
class VorlexGameController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Framewell::ModalNavigationController* modalNavigationController MEMBER m_modalNavigationController)

public:
    /// The live controller; null until the first one wakes.
    [[nodiscard]] static VorlexGameController* instance();

    /// The queue of the live controller; null before it has started.
    [[nodiscard]] static PurchaseAssistant* Assistant()
    {
        return instance() ? instance()->purchaseAssistant() : nullptr;
    }

    /// Null until the controller has started.
    [[nodiscard]] PurchaseAssistant* purchaseAssistant() const { return m_purchaseAssistant.get(); }
    [[nodiscard]] Framewell::ModalNavigationController* modalNavigationController() const
    {
        return m_modalNavigationController;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Framewell::ModalNavigationController* m_modalNavigationController = nullptr;
    std::unique_ptr<PurchaseAssistant> m_purchaseAssistant;
};

} // namespace Vorlex
