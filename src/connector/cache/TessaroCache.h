#pragma once

#include "connector/cache/CacheSerializer.h"
#include "connector/store/IPersistence.h"

#include <map>
#include <typeindex>

namespace TessaroConnector {

template <class T>
concept CacheEntryClass = std::derived_from<T, CachedResponse> && DeclaredRecord<T>;

/// Keeps the server's cacheable answers in a store, one entry for each class and identifier.
class TessaroCache {
public:
    /// What names an entry among those of its class: a text or a number.
    struct Identifier {
        Identifier(QString name)
            : text(std::move(name))
        {
        }
        Identifier(const char* name)
            : text(name)
        {
        }
        Identifier(std::integral auto number)
            : text(QString::number(number))
        {
        }
        QString text;
    };

    explicit TessaroCache(IPersistence& store);

    /// For answers of exactly that class; replaces an earlier serializer.
    template <CacheEntryClass T>
    void RegisterCacheSerializer(std::unique_ptr<CacheSerializer> serializer)
    {
        m_serializers[typeid(T)] = std::move(serializer);
    }

    /// Stores and returns a fresh answer, and resolves "CACHE_OK" to the stored entry, which may be null.
    /// Any other answer, and null, comes back as it is.
    template <CacheEntryClass T>
    std::shared_ptr<T> DoCache(std::shared_ptr<T> answer)
    {
        if (answer && answer->IsCacheOk())
            return GetCacheEntry<T>(answer->CacheIdentifier());
        if (answer && answer->IsFresh()) {
            answer->ExtraCache(*this);
            PutCacheEntry(answer);
        }
        return answer;
    }

    /// Stores the answer under its own class, whatever its status.
    void PutCacheEntry(const std::shared_ptr<CachedResponse>& answer);

    /// Null when nothing readable is stored.
    template <CacheEntryClass T>
    [[nodiscard]] std::shared_ptr<T> GetCacheEntry(const Identifier& identifier)
    {
        const QString name = GenerateCacheKey<T>(identifier);
        if (CacheSerializer* serializer = SerializerFor(typeid(T)))
            return std::dynamic_pointer_cast<T>(Rebuild(name, *serializer));
        return m_store.Get<T>(name);
    }

    template <CacheEntryClass T>
    void ClearCacheEntry(const Identifier& identifier)
    {
        m_store.Remove(GenerateCacheKey<T>(identifier));
    }

    /// Empties the whole store, the persisted requests and the copies of damaged files included.
    void Clear();
    /// Removes every answer that it holds, and leaves the rest of the store.
    void ClearEntries();

    template <CacheEntryClass T>
    [[nodiscard]] static QString GenerateCacheKey(const Identifier& identifier)
    {
        return EntryName(T::kClassName, identifier.text);
    }
    [[nodiscard]] static QString GenerateCacheKey(const CachedResponse& answer);

private:
    static constexpr char kEntryPrefix[] = "cache_";

    [[nodiscard]] static QString EntryName(std::string_view className, const QString& identifier);
    [[nodiscard]] CacheSerializer* SerializerFor(std::type_index type) const;
    [[nodiscard]] std::shared_ptr<CachedResponse> Rebuild(const QString& name, CacheSerializer& serializer);

    IPersistence& m_store;
    std::map<std::type_index, std::unique_ptr<CacheSerializer>> m_serializers;
};

} // namespace TessaroConnector
