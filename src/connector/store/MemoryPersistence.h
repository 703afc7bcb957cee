#pragma once

#include "connector/store/IPersistence.h"

#include <map>

namespace TessaroConnector {

/// A store that lasts as long as the process.
class MemoryPersistence : public IPersistence {
public:
    bool Remove(const QString& name) override;
    /// Memory holds nothing that a damage could make unreadable, so this only removes.
    void SetAside(const QString& name) override { Remove(name); }
    void RemoveSetAside() override { }
    [[nodiscard]] bool Contains(const QString& name) const override;
    [[nodiscard]] QStringList Keys() const override;

protected:
    [[nodiscard]] const StoredObject* Find(const QString& name, Parser parse) override;
    bool Store(const QString& name, StoredObject object) override;

private:
    std::map<QString, StoredObject> m_objects;
};

} // namespace TessaroConnector
