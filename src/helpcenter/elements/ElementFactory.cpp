/*
 * Copies element templates into a container at a chosen stacking place, and keeps a view's element
 * list, whose guarded pointers turn null when an element dies elsewhere.
 */
#include "helpcenter/elements/ElementFactory.h"

#include "platform/engine/scene/Scene.h"

namespace QorCenterTool {

QQuickItem* ElementFactory::Copy(QQmlComponent* elementTemplate, QQuickItem* container, int sibilingIndex)
{
    if (!elementTemplate || !container)
        return nullptr;
    QQuickItem* item = Engine::Instantiate(elementTemplate, container);
    item->setPosition({0, 0});
    item->setScale(1);
    item->setRotation(0);
    const QList<QQuickItem*> siblings = container->childItems();
    // The copy is already the last child here: with three older children the size is 4, so indexes
    // 0 to 2 move it, while 3 or -1 leaves it last.
    if (sibilingIndex >= 0 && sibilingIndex < siblings.size() - 1)
        item->stackBefore(siblings.at(sibilingIndex));
    return item;
}

ElementCollection& ElementCollection::Add(BaseElement* element)
{
    _list.emplace_back(element);
    return *this;
}

void ElementCollection::Remove(BaseElement* element)
{
    std::erase(_list, element);
}

void ElementCollection::Clear()
{
    for (const QPointer<BaseElement>& element : _list) {
        if (element)
            Engine::Destroy(element->Item());
    }
    _list.clear();
}

} // namespace QorCenterTool
