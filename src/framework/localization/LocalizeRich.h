#pragma once

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/text/RichText.h"

namespace Framewell {

/// Localize for Label::SetRichText. Tags count in the translation and in RichText arguments; any other argument is
/// shown literally: `LocalizeRich("X won X", playerName, RichText("50") + RichText::Sprite("1"))`.
template <class... Arguments>
[[nodiscard]] Engine::RichText LocalizeRich(const QString& key, const Arguments&... arguments)
{
    [[maybe_unused]] const auto toMarkup = []<class T>(const T& argument) {
        if constexpr (std::is_same_v<T, Engine::RichText>)
            return argument.ToMarkup();
        else
            return Engine::RichText(FormatArgument(argument)).ToMarkup();
    };
    return Engine::RichText::Markup(Localize(key, toMarkup(arguments)...));
}

} // namespace Framewell
