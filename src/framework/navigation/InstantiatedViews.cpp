/*
 * Builds a screen from its template at the first request, keeps it by name and hands it to the
 * NavigationManager to show. A later request for the same name gets the same item back, whatever
 * parent it passes.
 */
#include "framework/navigation/InstantiatedViews.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "framework/navigation/SpawningHelper.h"

#include <ranges>

namespace Framewell {

using namespace Engine;

void InstantiatedViews::OpenView(const QString& templateName, bool isModal, QQuickItem* parent,
                                 const Callback<>& prePushCallback)
{
    if (!parent)
        parent = isModal ? m_modalCanvasTransform : m_mainCanvasTransform;
    QQuickItem* screen = MakeInstance(templateName, parent);
    if (!screen)
        return;
    // Runs before Push, so that the content is ready when the screen shows, and also when Push
    // then refuses the screen.
    prePushCallback();
    NavigationManager::Instance()->Push(GetComponent<ViewController>(screen));
}

QQuickItem* InstantiatedViews::MakeInstance(const QString& templateName, QQuickItem* parent)
{
    if (QQuickItem* built = m_instancedViews.value(templateName))
        return built;

    // Searched from the back, so that of two templates with one name the later wins.
    const auto lastFirst = m_templates | std::views::reverse;
    const auto found = std::ranges::find(lastFirst, templateName, &NamedTemplate::name);
    if (found == lastFirst.end()) {
        Debug::LogError("There is no screen template named " + templateName);
        return nullptr;
    }
    QQuickItem* screen = SpawningHelper::InstantiateUnderWithIdentityTransforms((*found)->component, parent);
    SetAsFirstSibling(screen);
    // Listeners get the screen before it is deactivated, stored and translated.
    OnInstanceMade.Raise(screen);
    SetActive(screen, false);
    m_instancedViews.insert(templateName, screen);
    LocalizationManager::LocalizeLabelsInView(screen);
    NavigationManager::Instance()->Init(GetComponent<ViewController>(screen));
    return screen;
}

} // namespace Framewell
