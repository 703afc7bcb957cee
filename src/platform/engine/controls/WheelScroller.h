#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Engine {

/// Lets every notch of the mouse wheel glide a vertical Flickable by the same distance, however slowly it is turned.
class WheelScroller : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { Item()->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void GlideBy(qreal distance);

    /// Where the notches so far lead.
    std::optional<qreal> m_target;
};

} // namespace Engine
