#pragma once

#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Shows the player's level and their way through it, including what the running round has brought so far.
class LevelProgressBar : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* levelText MEMBER m_levelText)
    Q_PROPERTY(Engine::Bar* xpSlider MEMBER m_xpSlider)

public:
    void UpdateProgressBar(float xpGained);

protected:
    void Start() override;

private:
    void OnUserProgressUpdated() { UpdateProgressBar(0); }

    Engine::Label* m_levelText = nullptr;
    Engine::Bar* m_xpSlider = nullptr;
};

} // namespace Vorlex
