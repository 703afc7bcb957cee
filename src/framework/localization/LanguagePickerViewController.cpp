/*
 * Builds a row for each board language when the screen is about to show, then marks the stored
 * language and scrolls to it. A tap on a row stores its language, updates the button that opened
 * the picker and pops the screen. The rows are destroyed once the screen is hidden.
 */
#include "framework/localization/LanguagePickerViewController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/controls/Scrolling.h"

namespace Framewell {

using namespace Engine;
namespace BoardConstants = Vorlex::BoardConstants;

void LanguagePickerViewController::Open(LanguageButtonController* opener)
{
    // Replaced on each opening, also by null, so an earlier opener is not told of a later choice.
    Get().m_languageButtonController = opener;
    Get().PushScreen();
}

void LanguagePickerViewController::OnWillShow()
{
    const int stored = TessaroConnector::FilePersistantManager::GetCurrentLanguage();
    const int language = int(BoardConstants::LanguageForIndex(stored));
    // The rows must exist before the toggle is set and the scroll position is worked out, since
    // both use the lists filled here.
    PopulateCells();
    m_selectLanguage->SetText(Localize("Select language"));
    SetStartToggle(language);
    m_isShown = true;
    CenterScrollViewOnLanguage(language);
}

void LanguagePickerViewController::PopulateCells()
{
    // A show that overtakes a hide finds the last rows still there.
    DestroyCells();
    for (const BoardConstants::Language language : BoardConstants::kLanguages)
        CreateLanguageCell(int(language));
}

void LanguagePickerViewController::CreateLanguageCell(int language)
{
    QQuickItem* row = Instantiate(m_languageTemplate, m_scrollViewContent);
    const auto* cell = GetComponent<LanguageCell>(row);
    cell->name->SetText(LocalizationManager::LanguageName(language));
    cell->flag->SetSource(QString("Art/Flags/flag_%1").arg(language));
    cell->toggle->SetGroup(m_scrollViewContent);
    GetComponent<Button>(row)->OnClick.Subscribe(this, [=, this] { ToggleLanguage(language, cell->toggle); });
    m_languageToggles.push_back(cell->toggle);
    m_cells.push_back(row);
}

void LanguagePickerViewController::SetStartToggle(int languageIndex)
{
    // The language's number serves as its position in the list, so kLanguages has to run in
    // numeric order from 0. A number beyond the rows makes at() throw.
    m_languageToggles.at(languageIndex)->SetOn(true);
}

void LanguagePickerViewController::CenterScrollViewOnLanguage(int language)
{
    // The first row gives 1 and later ones less: with 10 rows, language 4 gives 1 - 4 / 10 = 0.6.
    Scrolling::SetVerticalPosition(m_scrollView, 1 - qreal(language) / qreal(m_cells.size()));
}

void LanguagePickerViewController::ToggleLanguage(int languageIndex, Toggle* toggle)
{
    if (!m_isShown)
        return;
    toggle->SetOn(true);
    // Has to come before CloseView, whose UpdateLanguage reads the stored language back.
    LocalizationManager::SetLanguage(languageIndex);
    CloseView();
}

void LanguagePickerViewController::CloseView()
{
    if (m_languageButtonController)
        m_languageButtonController->UpdateLanguage(true);
    NavigationManager::Instance()->Pop();
}

void LanguagePickerViewController::DestroyCells()
{
    // The toggles belong to the rows, so their pointers go first.
    m_languageToggles.clear();
    for (QQuickItem* cell : std::exchange(m_cells, {}))
        Destroy(cell);
}

} // namespace Framewell
