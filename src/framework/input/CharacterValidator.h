#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Keeps out of the field that it is declared in what a user name may not hold (`Vorlex::UserNames`): control and
/// format characters, combining marks and emoji.
class CharacterValidator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The character, or the null character when it is refused. The server refuses a name by the same rule.
    [[nodiscard]] static QChar UserNameValidate(QChar c);

protected:
    void Start() override;
};

} // namespace Framewell
