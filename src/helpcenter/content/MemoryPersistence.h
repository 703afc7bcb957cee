/*
 * Keeps values of differing types under text names, each wrapped in std::any. Every method takes
 * the same lock for its whole run, and values and keys are handed out as copies, so no caller
 * holds a reference into the map.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <any>
#include <map>
#include <mutex>

namespace QorCenterTool {

/// The help center's answers, kept for the rest of the run. Safe from any thread: one lock guards the map.
class MemoryPersistence {
public:
    template <class T>
    [[nodiscard]] T Get(const QString& name, T fallback) const
    {
        const std::scoped_lock lock(m_lock);
        const auto found = _memcache.find(name);
        if (found == _memcache.end())
            return fallback;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
        // must match exactly: an int read as qint64 yields the fallback.
        const T* stored = std::any_cast<T>(&found->second);
        return stored ? *stored : fallback;
    }

    bool Put(const QString& name, std::any object)
    {
        const std::scoped_lock lock(m_lock);
        // An existing entry is replaced, even by a value of another type.
        _memcache.insert_or_assign(name, std::move(object));
        return true;
    }

    [[nodiscard]] bool Contains(const QString& name) const
    {
        const std::scoped_lock lock(m_lock);
        return _memcache.contains(name);
    }

    bool Remove(const QString& name)
    {
        const std::scoped_lock lock(m_lock);
        return _memcache.erase(name) > 0;
    }

    [[nodiscard]] QStringList Keys() const
    {
        const std::scoped_lock lock(m_lock);
        QStringList keys;
        for (const auto& [name, object] : _memcache)
            keys.append(name);
        return keys;
    }

    void Clear()
    {
        const std::scoped_lock lock(m_lock);
        _memcache.clear();
    }

private:
    mutable std::mutex m_lock;
    std::map<QString, std::any> _memcache;
};

} // namespace QorCenterTool
