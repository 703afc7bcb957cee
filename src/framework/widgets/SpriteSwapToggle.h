#pragma once

#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// Shows another picture in the toggle that it is declared in while that is on, from the first change onward.
class SpriteSwapToggle : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedSprite MEMBER m_selectedSprite)

protected:
    void Start() override;

private:
    void ShowState(bool isOn);

    QString m_selectedSprite;
    std::optional<QString> m_ownSprite; ///< Kept while it is swapped out.
};

} // namespace Framewell
