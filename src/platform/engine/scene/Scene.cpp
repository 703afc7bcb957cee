#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/Canvas.h"
#include "platform/engine/time/TimedCall.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <stdexcept>

namespace Engine {
namespace {

void Collect(QQuickItem* item, std::vector<QObject*>& objects)
{
    objects.push_back(item);
    for (QObject* child : item->children()) {
        if (!child->isQuickItemType())
            objects.push_back(child);
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, objects);
}

void Deliver(const QString& objectName, const QString& method, const QString& argument)
{
    const QByteArray name = method.toUtf8();
    for (Behaviour* behaviour : Scene::FindObjectsOfType<Behaviour>()) {
        if (behaviour->Item()->objectName() == objectName
            && behaviour->metaObject()->indexOfMethod(name + "(QString)") >= 0)
            QMetaObject::invokeMethod(behaviour, name, Q_ARG(QString, argument));
    }
}

/// A positioner (Column, Row, Flow, Grid) hears of a child's visibility only through its effective visibility, so a
/// child hidden or shown while the positioner itself is hidden (a screen before it shows) would keep its old place.
/// A change of spacing makes the positioner place its children again, reading their own visibility.
void Reposition(QQuickItem* positioner)
{
    const QVariant spacing = positioner->property("spacing");
    positioner->setProperty("spacing", spacing.toReal() + 1);
    positioner->setProperty("spacing", spacing);
}

} // namespace

void SetActive(QQuickItem* item, bool isActive)
{
    const bool wasActive = item->isVisible();
    item->setVisible(isActive);
    if (item->isVisible() != wasActive)
        Lifecycle::FollowActivity(item);
    else if (QQuickItem* parent = item->parentItem();
             parent && !parent->isVisible() && parent->inherits("QQuickBasePositioner"))
        Reposition(parent);
}

bool IsActive(const QQuickItem* item)
{
    return item->isVisible();
}

QQuickItem* Instantiate(QQmlComponent* itemTemplate, QQuickItem* parent)
{
    if (!parent)
        parent = Scene::Root();
    QQmlContext* context = itemTemplate->creationContext();
    auto* item =
        qobject_cast<QQuickItem*>(itemTemplate->beginCreate(context ? context : itemTemplate->engine()->rootContext()));
    if (!item)
        throw std::runtime_error("A template could not be built: " + itemTemplate->errorString().toStdString());

    // The parent comes first, for the bindings that read it.
    item->setParent(parent);
    item->setParentItem(parent);
    itemTemplate->completeCreate();
    Lifecycle::Wake(item);
    return item;
}

void Destroy(QQuickItem* item)
{
    if (item)
        Lifecycle::Destroy(item);
}

void Destroy(Behaviour* behaviour)
{
    if (behaviour)
        Lifecycle::Destroy(*behaviour);
}

void SetAsFirstSibling(QQuickItem* item)
{
    if (QQuickItem* first = item->parentItem()->childItems().constFirst(); first != item)
        item->stackBefore(first);
}

void SetAsLastSibling(QQuickItem* item)
{
    if (QQuickItem* last = item->parentItem()->childItems().constLast(); last != item)
        item->stackAfter(last);
}

std::vector<QObject*> Detail::ObjectsBelow(QQuickItem* root)
{
    std::vector<QObject*> objects;
    Collect(root, objects);
    return objects;
}

QQuickItem* Scene::Root()
{
    return &Canvas::Get();
}

QQuickItem* Scene::CreateObject(const QString& name)
{
    auto* item = new QQuickItem(Root());
    item->setObjectName(name);
    return item;
}

void Scene::SendMessage(const QString& objectName, const QString& method, const QString& argument)
{
    TimedCall::After(Seconds::zero(), {Root(), [=] { Deliver(objectName, method, argument); }});
}

void Scene::Clear()
{
    // What is being destroyed may still create a singleton.
    while (!Root()->childItems().isEmpty())
        Destroy(Root()->childItems().constFirst());
    Lifecycle::DeleteDestroyed();
}

} // namespace Engine
