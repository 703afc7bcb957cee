#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// One tile of the mini board. Its layout takes the lit look from `selected`.
class TileMiniController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* letterLabel MEMBER m_letterLabel)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    // A tile may be drawn without a letter.
    void SetLabel(const QString& letter)
    {
        if (m_letterLabel)
            m_letterLabel->SetText(letter);
    }
    void SetLetterColor(const QColor& color)
    {
        if (m_letterLabel)
            m_letterLabel->SetColor(color);
    }

    [[nodiscard]] bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool selected)
    {
        if (std::exchange(m_isSelected, selected) != selected)
            emit selectedChanged();
    }

signals:
    void selectedChanged();

private:
    Engine::Label* m_letterLabel = nullptr;
    bool m_isSelected = false;
};

} // namespace Vorlex
