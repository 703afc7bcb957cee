/*
 * Fills an offer popup with a title and cells built from named configurations, and holds back its
 * closing controls until a delay has passed. Closing goes through ModalNavigationController, which
 * takes the popup off its stack and then calls Dismiss.
 */
#include "framework/offers/ModalViewScript.h"

#include "framework/core/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/offers/ModalNavigationController.h"
#include "framework/offers/PurchaseQueue.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using namespace Engine;

void ModalViewScript::Initialize(const CellListConfig& cellListConfig)
{
    SetClosable(false);
    SetHeaderTitle(cellListConfig.title);
    for (const QString& name : cellListConfig.cellConfigName) {
        if (const auto config = FetchCellConfigHelper::FetchConfig(name))
            AddCell(*config);
    }
}

// An unknown template costs only this cell: Initialize ignores the null result and goes on with
// the next name.
CellScript* ModalViewScript::AddCell(const CellConfig& config)
{
    QQmlComponent* cellTemplate = ModalNavigationController::Get().FindCellTemplate(config.cellTemplate);
    if (!cellTemplate) {
        Debug::LogError("There is no offer cell template named " + config.cellTemplate);
        return nullptr;
    }
    // Listed before the new cell joins, so last() is the former last child. With children A and F,
    // adding C and then D gives A, C, D, F: cells keep their order and F stays at the end.
    const QList<QQuickItem*> siblings = m_parentContent->childItems();
    QQuickItem* cell = Instantiate(cellTemplate, m_parentContent);
    if (!siblings.isEmpty())
        cell->stackBefore(siblings.last());
    cell->setWidth(m_parentContent->width());
    m_cells.append(cell);

    LocalizationManager::LocalizeLabelsInView(cell);
    auto* script = GetComponent<CellScript>(cell);
    script->Initialize(config);
    return script;
}

void ModalViewScript::SetHeaderTitle(const QString& title)
{
    // Translated before it is put in capitals, because the lookup needs the key as written.
    m_titleLabel->SetText(LocalizationManager::ToUpper(Localize(title)));
}

void ModalViewScript::CloseButton()
{
    Engine::Shielded([&] {
        PurchaseQueue::DropLastOrder();
        ModalNavigationController::Get().Pop();
    });
}

// Call it only through the stack's Pop; a direct call would leave the destroyed popup in the
// stack.
void ModalViewScript::Dismiss()
{
    Destroy(Item());
}

void ModalViewScript::Start()
{
    StartRoutine(AllowClosingLater());
}

Routine ModalViewScript::AllowClosingLater()
{
    // The delay is read once, so it has to be set before Start. Zero or less allows closing
    // straight away.
    if (m_closeAvailableAfter > 0)
        co_await Seconds(m_closeAvailableAfter);
    SetClosable(true);
}

void ModalViewScript::SetClosable(bool isClosable)
{
    m_gradientButton->SetInteractable(isClosable);
    SetActive(m_closeButton, isClosable);
}

} // namespace Framewell
