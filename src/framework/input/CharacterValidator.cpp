/*
 * Applies the rules of Vorlex::UserNames at two points: Start adds a check of single characters to
 * the field's filter, and NameRefusal turns the verdict on a whole name into a text key.
 */
#include "framework/input/CharacterValidator.h"

#include "framework/input/NativeInputField.h"
#include "game/rules/UserNames.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using Vorlex::UserNames::Refusal;

QChar CharacterValidator::UserNameValidate(QChar c)
{
    // CharacterFilter::Apply drops a null character.
    return Vorlex::UserNames::IsAllowedCharacter(c.unicode()) ? c : QChar();
}

std::optional<QString> CharacterValidator::NameRefusal(const QString& name)
{
    // Mixed scripts or a space at the edge show only in the whole name, so a name that passed the
    // filter can still be refused.
    switch (Vorlex::UserNames::Check(name.toStdString())) {
    case Refusal::None:
        return std::nullopt;
    case Refusal::Characters:
        return "NAME_REFUSED_CHARACTERS";
    case Refusal::Blank:
        return "NAME_REFUSED_BLANK";
    case Refusal::SpaceAtEdge:
        return "NAME_REFUSED_SPACE_AT_EDGE";
    case Refusal::MixedScripts:
        return "NAME_REFUSED_MIXED_SCRIPTS";
    }
    return "NAME_REFUSED_CHARACTERS";
}

void CharacterValidator::Start()
{
    if (auto* field = Engine::GetComponent<NativeInputField>(Item()))
        field->Filter()->Add(UserNameValidate);
}

} // namespace Framewell
