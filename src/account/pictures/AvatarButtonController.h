/*
 * Declares a picker button whose image is assigned through its QML property, while the id and the
 * callback come later from SetupButton, which lets one template serve for different choices.
 */
#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// One choice of the avatar picker or the shirt picker.
class AvatarButtonController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* image MEMBER m_image)

public:
    using AvatarButtonDelegate = Engine::Callback<int>;

    void SetupButton(int id, const QString& sprite, AvatarButtonDelegate callback);
    Q_INVOKABLE void OnClickAvatar();

private:
    Engine::Picture* m_image = nullptr;
    int m_avatarId = 0;
    AvatarButtonDelegate m_callback;
};

} // namespace Vorlex
