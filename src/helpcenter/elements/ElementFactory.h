/*
 * Covers the path from QML templates to the live elements of a view. A factory asks its source for
 * the template that matches the requested type, has it copied into a container, and initialises
 * the element found on the copy. A collection tracks elements through guarded pointers, so that a
 * view can be taken down in one call. The two are independent: an element made by the factory
 * enters a collection only when the caller adds it.
 */
#pragma once

#include "helpcenter/elements/BaseElement.h"
#include "platform/engine/scene/Scene.h"

#include <QQmlComponent>

#include <vector>

namespace QorCenterTool {

// Declarations are enough, as Get only compares these types and needs none of their members.
class ArticleToggleElement;
class FooterBarElement;
class NavBarElement;

/// The templates that views copy their elements from, one per kind.
class ElementSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* titleElement MEMBER _titleElement)
    Q_PROPERTY(QQmlComponent* logoElement MEMBER _logoElement)
    Q_PROPERTY(QQmlComponent* navBarElement MEMBER _navBarElement)
    Q_PROPERTY(QQmlComponent* footerBarElement MEMBER _footerBarElement)
    Q_PROPERTY(QQmlComponent* categoryButtonElement MEMBER _categoryButtonElement)
    Q_PROPERTY(QQmlComponent* articleToggleElement MEMBER _articleToggleElement)
    Q_PROPERTY(QQmlComponent* textElement MEMBER _textElement)
    Q_PROPERTY(QQmlComponent* spaceElement MEMBER _spaceElement)

public:
    /// The template of exactly that kind, or null.
    template <class T>
    [[nodiscard]] QQmlComponent* Get() const
    {
        // The match is on the exact type, not on inheritance: a BarTextElement is a TextElement,
        // yet asking for it gives null and not the text template.
        if constexpr (std::is_same_v<T, TitleElement>)
            return _titleElement;
        else if constexpr (std::is_same_v<T, LogoElement>)
            return _logoElement;
        else if constexpr (std::is_same_v<T, NavBarElement>)
            return _navBarElement;
        else if constexpr (std::is_same_v<T, FooterBarElement>)
            return _footerBarElement;
        else if constexpr (std::is_same_v<T, CategoryButtonElement>)
            return _categoryButtonElement;
        else if constexpr (std::is_same_v<T, ArticleToggleElement>)
            return _articleToggleElement;
        else if constexpr (std::is_same_v<T, TextElement>)
            return _textElement;
        else if constexpr (std::is_same_v<T, SpaceElement>)
            return _spaceElement;
        else
            return nullptr;
    }

private:
    QQmlComponent* _titleElement = nullptr;
    QQmlComponent* _logoElement = nullptr;
    QQmlComponent* _navBarElement = nullptr;
    QQmlComponent* _footerBarElement = nullptr;
    QQmlComponent* _categoryButtonElement = nullptr;
    QQmlComponent* _articleToggleElement = nullptr;
    QQmlComponent* _textElement = nullptr;
    QQmlComponent* _spaceElement = nullptr;
};

/// Copies elements from their templates into a view.
class ElementFactory {
public:
    explicit ElementFactory(ElementSource* source)
        : _source(source)
    {
    }

    /// Null once the source is dropped, or when it has no template of that kind.
    template <class T>
    T* AddElement(QQuickItem* container, int sibilingIndex = -1)
    {
        QQuickItem* item = Copy(_source ? _source->Get<T>() : nullptr, container, sibilingIndex);
        T* element = item ? Engine::GetComponent<T>(item) : nullptr;
        if (element)
            element->Init();
        return element;
    }

    // From here on AddElement returns null; elements made earlier are untouched.
    void Dispose() { _source = nullptr; }

private:
    static QQuickItem* Copy(QQmlComponent* elementTemplate, QQuickItem* container, int sibilingIndex);

    // Not owned. The guard makes a source that was deleted elsewhere read as null, which
    // AddElement checks.
    QPointer<ElementSource> _source;
};

/// The elements of one view, in the order added.
class ElementCollection {
public:
    // Returns the collection for chaining. An element added twice is listed twice, and Remove
    // drops both entries.
    ElementCollection& Add(BaseElement* element);
    // Only forgets the element; its item lives on, unlike with Clear.
    void Remove(BaseElement* element);
    // Includes entries whose element has since died, so it can exceed the number of live elements.
    [[nodiscard]] int Count() const { return static_cast<int>(_list.size()); }
    [[nodiscard]] const std::vector<QPointer<BaseElement>>& List() const { return _list; }
    /// Destroys the elements that are still there.
    void Clear();

private:
    std::vector<QPointer<BaseElement>> _list;
};

} // namespace QorCenterTool
