#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Lifecycle.h"

#include <QQmlComponent>

#include <vector>

// Any Qt Quick item is a scene object. Its `visible` property is its own active flag.

namespace Engine {

/// An inactive item and all below it are not drawn, laid out, touched or updated, and their routines end; their timed
/// calls and tweens go on. The behaviours concerned hear of it before this returns.
void SetActive(QQuickItem* item, bool isActive);

/// Whether the item and all its ancestors are active.
[[nodiscard]] bool IsActive(const QQuickItem* item);

/// Builds a template as the last child of `parent`, or of the canvas, and wakes its behaviours.
QQuickItem* Instantiate(QQmlComponent* itemTemplate, QQuickItem* parent);

/// Takes the object out of the scene at once; pointers to it stay good until the frame ends. Null is ignored.
void Destroy(QQuickItem* item);
void Destroy(Behaviour* behaviour);

/// Makes the item the first child of its parent, so that it is drawn beneath its siblings.
void SetAsFirstSibling(QQuickItem* item);
void SetAsLastSibling(QQuickItem* item);

/// The item itself if it is a T, else its first behaviour of that type, else null.
template <class T>
[[nodiscard]] T* GetComponent(QQuickItem* item)
{
    if (auto* self = dynamic_cast<T*>(item))
        return self;
    for (QObject* child : item->children()) {
        if (auto* component = child->isQuickItemType() ? nullptr : dynamic_cast<T*>(child))
            return component;
    }
    return nullptr;
}

/// The nearest T on the item or above it, or null.
template <class T>
[[nodiscard]] T* GetComponentInParent(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* component = GetComponent<T>(item))
            return component;
    }
    return nullptr;
}

namespace Detail {
/// The items from `root` down, each followed by the other objects declared in it.
[[nodiscard]] std::vector<QObject*> ObjectsBelow(QQuickItem* root);
} // namespace Detail

/// Every T, item or behaviour, on and below the item, inactive ones included, parents first.
template <class T>
[[nodiscard]] std::vector<T*> GetComponentsInChildren(QQuickItem* item)
{
    std::vector<T*> components;
    for (QObject* object : Detail::ObjectsBelow(item)) {
        if (auto* component = dynamic_cast<T*>(object))
            components.push_back(component);
    }
    return components;
}

template <class T>
[[nodiscard]] T* GetComponentInChildren(QQuickItem* item)
{
    const auto components = GetComponentsInChildren<T>(item);
    return components.empty() ? nullptr : components.front();
}

template <std::derived_from<Behaviour> T>
T* AddComponent(QQuickItem* item)
{
    auto* behaviour = new T;
    behaviour->setParent(item);
    Lifecycle::Register(*behaviour);
    Lifecycle::Wake(item);
    return behaviour;
}

namespace Scene {

/// The item that holds the whole scene: the canvas.
[[nodiscard]] QQuickItem* Root();

/// Adds an empty item to the root.
QQuickItem* CreateObject(const QString& name);

/// The behaviours of type T whose items are active, oldest first.
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType()
{
    std::vector<T*> found;
    for (Behaviour* behaviour : Lifecycle::All()) {
        if (auto* match = dynamic_cast<T*>(behaviour); match && IsActive(behaviour->Item()))
            found.push_back(match);
    }
    return found;
}

template <class T>
[[nodiscard]] T* FindObjectOfType()
{
    const auto found = FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

/// How native code answers: in the next frame, calls the Q_INVOKABLE `method(const QString&)` on the behaviours of
/// the item with this objectName.
void SendMessage(const QString& objectName, const QString& method, const QString& argument);

/// Destroys and deletes everything in the scene.
void Clear();

} // namespace Scene
} // namespace Engine
