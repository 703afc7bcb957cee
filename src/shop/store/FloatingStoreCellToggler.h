#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Shows the shop row that it is declared in for as long as the player does not own its feature.
// TODO: fill the row, and raise OnFeatureUnlocked after a purchase.
class FloatingStoreCellToggler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString featureName MEMBER m_featureName)

public:
    void OnWillShow();
    void SetForceHide(bool isHidden);
    [[nodiscard]] bool IsLocked() const;

    Engine::Event<Vantorra::GameFeature> OnFeatureUnlocked;

private:
    QString m_featureName;
    bool m_forceHide = false;
};

} // namespace Vorlex
