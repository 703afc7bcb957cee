#include "framework/input/CharacterValidator.h"

#include "framework/input/NativeInputField.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

QChar CharacterValidator::UserNameValidate(QChar c)
{
    return c.isLetter() || c.isDigit() || c.isSpace() || c.isPunct() || c.isSymbol() ? c : QChar();
}

void CharacterValidator::Start()
{
    if (auto* field = Engine::GetComponent<NativeInputField>(Item()))
        field->Filter()->Add(UserNameValidate);
}

} // namespace Framewell
