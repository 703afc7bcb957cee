#pragma once

#include "connector/store/MemoryPersistence.h"

namespace TessaroConnector {

/// A store that mirrors each object in memory and in one encrypted JSON file. A file is replaced whole or not at all.
class FilePersistence : public MemoryPersistence {
public:
    /// Creates the directory when it is missing.
    FilePersistence(QString basePath, QByteArray sharedKey);

    [[nodiscard]] const QString& BasePath() const { return m_basePath; }

    /// Always directly inside `BasePath`: what could lead elsewhere is percent-encoded.
    [[nodiscard]] QString GetPath(const QString& name) const;

    /// Tells whether memory held the name.
    bool Remove(const QString& name) override;
    /// The file keeps its bytes, under the name followed by ".damaged" and, when that is taken, a number.
    void SetAside(const QString& name) override;
    [[nodiscard]] bool Contains(const QString& name) const override;

    /// The names that have a file.
    [[nodiscard]] QStringList Keys() const override;

protected:
    [[nodiscard]] const StoredObject* Find(const QString& name, Parser parse) override;
    bool Store(const QString& name, StoredObject object) override;

private:
    void Load(const QString& name, Parser parse);
    [[nodiscard]] bool Save(const QString& name, const StoredObject& object) const;
    [[nodiscard]] std::string ReadFile(const QString& name) const;
    void WriteFile(const QString& name, std::string_view json) const;

    QString m_basePath;
    QByteArray m_sharedKey;
    QByteArray m_iv;
};

} // namespace TessaroConnector
