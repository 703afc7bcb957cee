/*
 * Puts translations into labels at three moments: a single label from its own key at Start, an
 * item's labels in Awake, and a cell's labels when its table reports it built.
 */
#include "framework/localization/Localizers.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/table/Table.h"

namespace Framewell {

void LocalizeString::Start()
{
    // The key is looked up before capitals are made, so m_toUpper alters the translation, not the
    // key.
    const QString text = Localize(m_key);
    if (auto* label = Engine::GetComponent<Engine::Label>(Item()))
        label->SetText(m_toUpper ? LocalizationManager::ToUpper(text) : text);
}

void ViewLocalizer::Awake()
{
    LocalizationManager::LocalizeLabelsInView(Item());
}

void CellLocalizer::Awake()
{
    Engine::GetComponent<Engine::Table>(Item())->OnCellBuilt.Subscribe(
        this, [](Engine::TableCell& cell) { LocalizationManager::LocalizeLabelsInView(cell.Item()); });
}

} // namespace Framewell
