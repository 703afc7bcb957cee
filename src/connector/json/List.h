#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace TessaroConnector {

/// A list member that keeps null apart from empty. It starts absent, and an absent list can be walked like an empty
/// one, so only code that cares about the difference asks `IsPresent`.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    List() = default;
    List(std::vector<T> items)
        : m_items(std::move(items))
        , m_present(true)
    {
    }
    List(std::initializer_list<T> items)
        : List(std::vector<T>(items))
    {
    }

    /// A list that is present and holds nothing.
    [[nodiscard]] static List Empty() { return List(std::vector<T>()); }

    [[nodiscard]] bool IsPresent() const { return m_present; }
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

    /// The elements, to insert or erase. Makes the list present.
    std::vector<T>& Edit()
    {
        m_present = true;
        return m_items;
    }
    void push_back(T item) { Edit().push_back(std::move(item)); }

    [[nodiscard]] bool empty() const { return m_items.empty(); }
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    [[nodiscard]] T& operator[](std::size_t index) { return m_items.at(index); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return m_items.at(index); }
    [[nodiscard]] iterator begin() { return m_items.begin(); }
    [[nodiscard]] iterator end() { return m_items.end(); }
    [[nodiscard]] const_iterator begin() const { return m_items.begin(); }
    [[nodiscard]] const_iterator end() const { return m_items.end(); }

    [[nodiscard]] bool operator==(const List&) const = default;

private:
    std::vector<T> m_items;
    bool m_present = false;
};

} // namespace TessaroConnector
