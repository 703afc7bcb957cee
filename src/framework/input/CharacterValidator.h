#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// Keeps out of the field that it is declared in what a player's or a team's name may not hold
/// (`Vorlex::UserNames`): control and format characters, fillers, combining marks and emoji.
class CharacterValidator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The title of the popup that says why a name is refused.
    static constexpr auto kNameRefusedTitle = "NAME_REFUSED_TITLE";

    /// The character, or the null character when it is refused. The server refuses a name by the same rule.
    [[nodiscard]] static QChar UserNameValidate(QChar c);

    /// The key of the text that says why the whole name is refused, or none when it is accepted: the form says it
    /// before it sends the name, which the server would refuse without a reason.
    [[nodiscard]] static std::optional<QString> NameRefusal(const QString& name);

protected:
    void Start() override;
};

} // namespace Framewell
