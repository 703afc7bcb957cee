/*
 * Reads the names that a server error carries as a JSON array in its description, and builds a
 * popup from them.
 */
#include "account/login/UsernameSuggestions.h"

#include "connector/messages/ServerError.h"
#include "framework/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

namespace Vorlex {

using Framewell::Localize;

QStringList SuggestedNames(const TessaroConnector::ErrorPtr& error)
{
    // A null error also ends here, since a dynamic_cast of a null pointer gives null.
    const auto* serverError = dynamic_cast<const TessaroConnector::ServerError*>(error.get());
    if (!serverError)
        return {};
    // The last argument turns exceptions off: unreadable text gives a discarded value, which is no
    // array and so yields no names.
    const auto names = nlohmann::ordered_json::parse(serverError->ServerDescription.toStdString(), nullptr, false);
    QStringList found;
    for (const auto& name : names.is_array() ? names : nlohmann::ordered_json::array()) {
        if (name.is_string())
            found.push_back(QString::fromStdString(name.get<std::string>()));
    }
    return found;
}

Framewell::MultipleChoiceAlertData UsernameSuggestionPopup(const TessaroConnector::ErrorPtr& error)
{
    const QStringList names = SuggestedNames(error);
    Framewell::MultipleChoiceAlertData popup;
    popup.titleText = Localize("LOGIN_NAME_SUGGESTIONS_TITLE");
    popup.descriptionText = Localize("LOGIN_NAME_SUGGESTIONS_DESCRIPTION");
    // For an index past the end, value() returns an empty string instead of failing, so two names
    // leave the third choice empty.
    popup.choice1Text = names.value(0);
    popup.choice2Text = names.value(1);
    popup.choice3Text = names.value(2);
    popup.cancelButtonText = Localize("LOGIN_NAME_SUGGESTIONS_TRY_ANOTHER");
    // The registration form switches its button back on in OnCancel, so closing the popup without
    // a choice has to end there too.
    popup.closingCountsAsCancel = true;
    return popup;
}

} // namespace Vorlex
