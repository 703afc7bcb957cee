#pragma once

#include "connector/store/MemoryPersistence.h"

#include <set>

namespace TessaroConnector {

/// A store that mirrors each object in memory and in one encrypted JSON file. A file is replaced whole or not at all.
/// A file that cannot be read is moved aside and its name starts empty; one that cannot be moved is never written.
class FilePersistence : public MemoryPersistence {
public:
    /// Creates the directory when it is missing. Without a directory that it can use, it keeps to memory.
    FilePersistence(QString basePath, QByteArray sharedKey);

    [[nodiscard]] const QString& BasePath() const { return m_basePath; }

    /// Always directly inside `BasePath`: what could lead elsewhere is percent-encoded.
    [[nodiscard]] QString GetPath(const QString& name) const;

    /// Tells whether memory held the name.
    bool Remove(const QString& name) override;
    /// The file keeps its bytes beside the store's files, as one that cannot be read does.
    void SetAside(const QString& name) override;
    void RemoveSetAside() override;
    [[nodiscard]] bool Contains(const QString& name) const override;
    [[nodiscard]] bool CouldNotRead(const QString& name) const override { return m_unread.contains(name); }

    /// The names that have a file.
    [[nodiscard]] QStringList Keys() const override;

protected:
    [[nodiscard]] const StoredObject* Find(const QString& name, Parser parse) override;
    bool Store(const QString& name, StoredObject object) override;

private:
    void Load(const QString& name, Parser parse);
    /// False when something that could not be read is in the way of the file.
    [[nodiscard]] bool MakeRoom(const QString& name);
    /// False when it had to stay.
    bool SetAside(const QString& name, const QString& failure);
    [[nodiscard]] bool Save(const QString& name, const StoredObject& object) const;
    [[nodiscard]] std::string ReadFile(const QString& name) const;
    void WriteFile(const QString& name, std::string_view json) const;

    QString m_basePath;
    QByteArray m_sharedKey;
    QByteArray m_iv;
    bool m_writable = false;
    /// Names whose file could neither be read nor moved aside: they stay in memory only, as long as the file is there.
    std::set<QString> m_stuck;
    /// Names whose file could not be read in this run, set aside or stuck.
    std::set<QString> m_unread;
};

} // namespace TessaroConnector
