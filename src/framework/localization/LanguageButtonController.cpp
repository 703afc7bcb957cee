/*
 * Keeps the button's index and text in step with the stored board language, which is read anew at
 * each update.
 */
#include "framework/localization/LanguageButtonController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LanguagePickerViewController.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"

namespace Framewell {

void LanguageButtonController::OpenPicker()
{
    Engine::Shielded([&] { LanguagePickerViewController::Open(this); });
}

void LanguageButtonController::UpdateLanguage(bool callbackEnabled)
{
    m_languageIndex =
        int(Vorlex::BoardConstants::LanguageForIndex(TessaroConnector::FilePersistantManager::GetCurrentLanguage()));
    emit languageIndexChanged();
    if (m_languageText)
        m_languageText->SetText(LocalizationManager::LanguageName(m_languageIndex));
    // OnEnable passes false, so merely showing the button is not announced as a choice.
    if (callbackEnabled)
        emit languageUpdated(m_languageIndex);
}

} // namespace Framewell
