/*
 * Follows the Toggle on the same item and swaps the source of the Picture below it.
 */
#include "framework/widgets/SpriteSwapToggle.h"

#include "platform/engine/controls/Toggle.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using namespace Engine;

void SpriteSwapToggle::Start()
{
    GetComponent<Toggle>(Item())->OnValueChanged.Subscribe(this, &SpriteSwapToggle::ShowState);
}

void SpriteSwapToggle::ShowState(bool isOn)
{
    auto* picture = GetComponentInChildren<Picture>(Item());
    if (!picture)
        return;
    // When on is reported twice, the stored sprite wins over the selected one that is showing by
    // then.
    const QString ownSprite = m_ownSprite.value_or(picture->Source());
    m_ownSprite = isOn ? std::optional(ownSprite) : std::nullopt;
    picture->SetSource(isOn ? m_selectedSprite : ownSprite);
}

} // namespace Framewell
