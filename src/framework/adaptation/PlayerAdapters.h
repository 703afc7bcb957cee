#pragma once

#include "framework/widgets/FeatureBehaviour.h"

// Behaviours that fit the scene to what the player has reached.

namespace Framewell {

/// Hides a header until the player's progress is first known.
class HeaderEnabler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* header MEMBER m_header REQUIRED)

protected:
    void Start() override;

private:
    void ShowHeader();

    QQuickItem* m_header = nullptr;
};

/// Each time its screen will show, shows its target only if the feature is available.
class FeatureViewToggler : public Framewell::FeatureBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetObject MEMBER m_targetObject)

public:
    void UpdateState();

protected:
    void Awake() override;

private:
    QPointer<QQuickItem> m_targetObject;
};

} // namespace Framewell
