#include "connector/store/MemoryPersistence.h"

namespace TessaroConnector {

bool MemoryPersistence::Remove(const QString& name)
{
    return m_objects.erase(name) > 0;
}

bool MemoryPersistence::Contains(const QString& name) const
{
    return m_objects.contains(name);
}

QStringList MemoryPersistence::Keys() const
{
    QStringList names;
    for (const auto& [name, object] : m_objects)
        names.append(name);
    return names;
}

const StoredObject* MemoryPersistence::Find(const QString& name, Parser /*parse*/)
{
    const auto found = m_objects.find(name);
    return found == m_objects.end() ? nullptr : &found->second;
}

bool MemoryPersistence::Store(const QString& name, StoredObject object)
{
    m_objects.insert_or_assign(name, std::move(object));
    return true;
}

} // namespace TessaroConnector
