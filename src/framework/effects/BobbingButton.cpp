/*
 * Finds the first label and picture below the item at start, then shifts both whenever the
 * button's pressed state changes and puts them back on release.
 */
#include "framework/effects/BobbingButton.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

namespace Framewell {

using namespace Engine;

void BobbingButton::Start()
{
    m_text = GetComponentInChildren<Label>(Item());
    m_buttonImage = GetComponentInChildren<Picture>(Item());
    if (auto* button = GetComponent<Button>(Item()))
        connect(button, &Button::pressedChanged, this, [this, button] { Bob(button->IsPressed()); });
}

void BobbingButton::Bob(bool isHeld)
{
    // Either part may be absent, or destroyed later, which clears its QPointer.
    for (QQuickItem* part : {m_text.data(), m_buttonImage.data()}) {
        if (part)
            SetOffset(part, QPointF(0, isHeld ? -m_bobAmount : 0));
    }
}

} // namespace Framewell
