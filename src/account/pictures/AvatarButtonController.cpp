/*
 * Binds one button of a picker to an id, a picture and a callback, and passes that id to the
 * callback on a click, so SetupButton has to run before the first click.
 */
#include "account/pictures/AvatarButtonController.h"

#include "framework/core/Debug.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

void AvatarButtonController::SetupButton(int id, const QString& sprite, AvatarButtonDelegate callback)
{
    m_avatarId = id;
    m_image->SetSource(sprite);
    m_callback = std::move(callback);
    Item()->setObjectName(QString("Avatar %1").arg(id));
}

void AvatarButtonController::OnClickAvatar()
{
    Engine::Shielded([&] {
        Framewell::Debug::Log(
            QString("AvatarButtonController - I selected as avatar for the user, the one with id %1").arg(m_avatarId));
        m_callback(m_avatarId);
    });
}

} // namespace Vorlex
