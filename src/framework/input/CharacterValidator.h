#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Keeps control characters, combining marks and emoji out of the field that it is declared in.
class CharacterValidator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The character, or the null character when it is refused.
    [[nodiscard]] static QChar UserNameValidate(QChar c);

protected:
    void Start() override;
};

} // namespace Framewell
