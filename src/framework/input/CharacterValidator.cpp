#include "framework/input/CharacterValidator.h"

#include "framework/input/NativeInputField.h"
#include "game/rules/UserNames.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

QChar CharacterValidator::UserNameValidate(QChar c)
{
    return Vorlex::UserNames::IsAllowedCharacter(c.unicode()) ? c : QChar();
}

void CharacterValidator::Start()
{
    if (auto* field = Engine::GetComponent<NativeInputField>(Item()))
        field->Filter()->Add(UserNameValidate);
}

} // namespace Framewell
