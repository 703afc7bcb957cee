#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Engine {
class Label;
}

namespace Framewell {

/// Rolls the number on the label that it is declared in, one step a frame.
class AnimateLabel : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Writes a large amount short, as `LocalizationManager::ShortNumber` does, for a label with little room.
    Q_PROPERTY(bool shortens MEMBER m_shortens)

public:
    /// Replaces a roll that is under way. Leaves an inactive label as it is.
    void Animate(qint64 endAmount, qint64 startAmount, Engine::Seconds duration, Engine::Seconds delay = {});
    /// Rolls from the amount that the label holds, or is rolling to. A label that writes its amount short cannot be
    /// read back from its text.
    void RollTo(qint64 endAmount, Engine::Seconds duration) { Animate(endAmount, m_endAmount, duration); }
    /// Shows the amount at once, in place of a roll under way.
    void Jump(qint64 amount);
    /// Rolls the number on `label` with the roll declared in it, or shows the end at once where there is none.
    static void RollOrShow(Engine::Label* label, qint64 endAmount, int startAmount, Engine::Seconds duration,
                           Engine::Seconds delay = {});

protected:
    /// A roll that is cut short must not leave a wrong number behind.
    void OnDisable() override;

private:
    Engine::Routine Roll(qint64 increaseStep, Engine::Seconds delay);
    void Show(qint64 amount);

    qint64 m_currentAmount = 0;
    qint64 m_endAmount = 0;
    bool m_shortens = false;
};

} // namespace Framewell
