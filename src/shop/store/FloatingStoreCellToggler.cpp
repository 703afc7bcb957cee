#include "shop/store/FloatingStoreCellToggler.h"

#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

void FloatingStoreCellToggler::OnWillShow()
{
    Engine::SetActive(Item(), !m_forceHide && IsLocked());
}

void FloatingStoreCellToggler::SetForceHide(bool isHidden)
{
    m_forceHide = isHidden;
    OnWillShow();
}

bool FloatingStoreCellToggler::IsLocked() const
{
    return !Vantorra::UserMethods::HasInventory(m_featureName);
}

} // namespace Vorlex
