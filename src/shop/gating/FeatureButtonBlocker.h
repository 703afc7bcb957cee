#pragma once

#include "framework/widgets/FeatureBehaviour.h"
#include "gameserver/model/users/UserProgress.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// Holds a button back while its feature is not yet to be had, with a ribbon that says when it will be: coming soon, or
/// the level that unlocks it. Any of its items may be left out.
class FeatureButtonBlocker : public Framewell::FeatureBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER m_button)
    Q_PROPERTY(QQuickItem* ribbonImage MEMBER m_ribbonImage)
    Q_PROPERTY(Engine::Label* ribbonText MEMBER m_ribbonText)
    Q_PROPERTY(QQuickItem* imageToHide MEMBER m_imageToHide)

public:
    void UpdateState();
    void OnUserProgressRefreshed(const Vantorra::UserProgress& /*progress*/) { UpdateState(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool isReachable, const QString& ribbon);

    Engine::Button* m_button = nullptr;
    QQuickItem* m_ribbonImage = nullptr;
    Engine::Label* m_ribbonText = nullptr;
    QQuickItem* m_imageToHide = nullptr;
};

} // namespace Vorlex
