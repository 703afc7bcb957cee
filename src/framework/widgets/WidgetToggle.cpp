/*
 * Mirrors two stored widget slots, each holding a feature name, in a toggle. A user's change is
 * written to the slots and announced through onToggleChanged; UpdateState() reads the slots back.
 */
#include "framework/widgets/WidgetToggle.h"

#include "connector/environment/FilePersistantManager.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using TessaroConnector::FilePersistantManager;

namespace {
constexpr qreal kRowHeight = 120;
constexpr qreal kBottomRowHeight = 140;
} // namespace

void WidgetToggle::Awake()
{
    m_toggle = Engine::GetComponentInChildren<Engine::Toggle>(Item());
    m_toggle->OnValueChanged.Subscribe(this, &WidgetToggle::OnValueChanged);
}

void WidgetToggle::UpdateState()
{
    // Set before SetOn, so that OnValueChanged finds no difference and does not write the slots
    // again.
    m_prevSet = FilePersistantManager::GetWidgetSlot1() == FeatureName()
        || FilePersistantManager::GetWidgetSlot2() == FeatureName();
    m_toggle->SetOn(m_prevSet);
}

void WidgetToggle::SetBackground(const QString& sprite, bool isBottom)
{
    m_background = sprite;
    Item()->setImplicitHeight(isBottom ? kBottomRowHeight : kRowHeight);
    emit backgroundChanged();
}

void WidgetToggle::OnValueChanged(bool isOn)
{
    if (isOn == m_prevSet)
        return;
    if (isOn)
        TakeSlot();
    else
        LeaveSlots();
    onToggleChanged.Raise();
}

void WidgetToggle::TakeSlot()
{
    // Slot 2 is overwritten when slot 1 is taken: with A and B stored, switching on C leaves A and
    // C.
    if (FilePersistantManager::GetWidgetSlot1().isEmpty())
        FilePersistantManager::SetWidgetSlot1(FeatureName());
    else
        FilePersistantManager::SetWidgetSlot2(FeatureName());
}

void WidgetToggle::LeaveSlots()
{
    // Both slots are checked, since each is stored on its own.
    if (FilePersistantManager::GetWidgetSlot1() == FeatureName())
        FilePersistantManager::SetWidgetSlot1("");
    if (FilePersistantManager::GetWidgetSlot2() == FeatureName())
        FilePersistantManager::SetWidgetSlot2("");
}

} // namespace Framewell
