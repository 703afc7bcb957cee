#pragma once

#include "platform/engine/Role.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The developers' frame-rate meter: its item's first child, shown in development builds.
class FrameRateMeter : public Engine::Behaviour, public Engine::Role<FrameRateMeter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* label MEMBER m_label)

public:
    /// Shows or hides the meter.
    void SetShown(bool isShown);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Label* m_label = nullptr;
    Engine::Seconds m_counted{0};
    int m_frames = 0;
};

} // namespace Vorlex
