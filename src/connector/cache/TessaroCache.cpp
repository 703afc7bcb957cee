/*
 * Writes answers to the store under names made of a prefix, the class and an identifier, and reads
 * back those that need rebuilding. A class with a registered serializer is stored as the small
 * object which that serializer makes, and any other answer is stored as it is. Reading must use
 * the same serializer as writing, because the two stored forms differ.
 */
#include "connector/cache/TessaroCache.h"

#include "framework/core/Debug.h"

namespace TessaroConnector {

TessaroCache::TessaroCache(IPersistence& store)
    : m_store(store)
{
}

void TessaroCache::PutCacheEntry(const std::shared_ptr<CachedResponse>& answer)
{
    // typeid needs a reference to the object to yield its dynamic class; the pointer would yield
    // only CachedResponse.
    const CachedResponse& entry = *answer;
    if (CacheSerializer* serializer = SerializerFor(typeid(entry)))
        m_store.Put(GenerateCacheKey(entry), std::make_shared<JsonObject>(serializer->Serialize(entry, *this)));
    else
        m_store.Put(GenerateCacheKey(entry), answer);
}

void TessaroCache::Clear()
{
    for (const QString& name : m_store.Keys())
        m_store.Remove(name);
    // What could not be read goes too: the player chose to leave nothing of theirs behind.
    m_store.RemoveSetAside();
}

void TessaroCache::ClearEntries()
{
    for (const QString& name : m_store.Keys()) {
        // Names without the prefix belong to other users of the store and stay.
        if (name.startsWith(kEntryPrefix))
            m_store.Remove(name);
    }
}

QString TessaroCache::GenerateCacheKey(const CachedResponse& answer)
{
    return EntryName(answer.ClassName(), answer.CacheIdentifier());
}

QString TessaroCache::EntryName(std::string_view className, const QString& identifier)
{
    // Class "A" with identifier "7" gives "cache_A_7". Changing this form would leave existing
    // entries unreachable.
    return kEntryPrefix + QString::fromLatin1(QByteArrayView(className)) + '_' + identifier;
}

CacheSerializer* TessaroCache::SerializerFor(std::type_index type) const
{
    const auto found = m_serializers.find(type);
    return found == m_serializers.end() ? nullptr : found->second.get();
}

std::shared_ptr<CachedResponse> TessaroCache::Rebuild(const QString& name, CacheSerializer& serializer)
{
    try {
        const auto stored = m_store.Get<JsonObject>(name);
        // An absent entry gives null without a warning; only a JsonError is logged.
        return stored ? serializer.DeSerialize(*stored, *this) : nullptr;
    } catch (const JsonError& error) {
        Framewell::Debug::LogWarning(QString("Could not rebuild %1: %2").arg(name, error.what()));
        return nullptr;
    }
}

} // namespace TessaroConnector
