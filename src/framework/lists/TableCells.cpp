/*
 * Fills table cells with their texts; the header and the empty cell translate theirs, while the
 * data cell shows its own as given.
 */
#include "framework/lists/TableCells.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

void HeaderCellController::SetTitle(const QString& title, bool hasClearAllGames)
{
    // Translated first, since the dictionary would not find a capitalised key.
    m_title->SetText(LocalizationManager::ToUpper(Localize(title)));
    if (clearAllGamesButton)
        Engine::SetActive(clearAllGamesButton, hasClearAllGames);
}

void DataCellController::SetLabels(int row, const QString& title, const QString& data)
{
    m_title->SetText(title);
    m_data->SetText(data);
    Item()->setProperty("color", row % 2 == 0 ? m_colorBGLight : m_colorBGDark);
}

void EmptyCellController::SetText(const QString& text)
{
    m_title->SetText(Localize(text));
}

} // namespace Framewell
