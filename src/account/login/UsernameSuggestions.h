#pragma once

#include "connector/messages/Error.h"
#include "framework/popups/AlertViewData.h"

#include <QStringList>

namespace Vorlex {

/// The free names that the server offers with "user already exists"; none for an error of another kind.
[[nodiscard]] QStringList SuggestedNames(const TessaroConnector::ErrorPtr& error);

/// The popup that offers the first three of them.
[[nodiscard]] Framewell::MultipleChoiceAlertData UsernameSuggestionPopup(const TessaroConnector::ErrorPtr& error);

} // namespace Vorlex
