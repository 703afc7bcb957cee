/*
 * Maps the storage locations the app asks for to paths under one data directory, with the external
 * ones below "external/".
 */
#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Storage.h"

namespace Platform {

/// The device's storage, as sub-directories of the data directory.
class DesktopStorage : public Storage {
public:
    explicit DesktopStorage(const DataDirectory& directory)
        : m_directory(directory)
    {
    }

    QString InternalDirectory() const override { return m_directory.Path(); }
    QString InternalCacheDirectory() const override { return m_directory.File("cache"); }
    QString ExternalPublicDirectory(const QString& location) const override
    {
        return m_directory.File("external/" + location);
    }
    QString ExternalAppDirectory(const std::optional<QString>& location) const override
    {
        // A location of "music" gives "external/Vorlex/music", and none gives "external/Vorlex".
        return ExternalPublicDirectory(location ? "Vorlex/" + *location : "Vorlex");
    }
    bool IsExternalWritable() const override { return true; }
    bool IsExternalReadable() const override { return true; }

private:
    // Held by reference, so the data directory must outlive this object.
    const DataDirectory& m_directory;
};

} // namespace Platform
