#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace TessaroConnector {

/// Asks the device for its storage directories.
class AndroidFileStorageResolver : public Engine::Behaviour {
    Q_OBJECT

public:
    enum class Location {
        DIRECTORY_UNSPECIFIED,
        DIRECTORY_MUSIC,
        DIRECTORY_PODCASTS,
        DIRECTORY_RINGTONES,
        DIRECTORY_ALARMS,
        DIRECTORY_NOTIFICATIONS,
        DIRECTORY_PICTURES,
        DIRECTORY_MOVIES,
        DIRECTORY_DOWNLOADS,
        DIRECTORY_DCIM,
        DIRECTORY_DOCUMENTS,
    };

    /// The scene's object; null when it has none.
    [[nodiscard]] static AndroidFileStorageResolver* Instance();

    [[nodiscard]] static QString GetInternalStorageDirectory();
    [[nodiscard]] static QString GetInternalCacheDirectory();
    [[nodiscard]] static QString GetExternalStorageAppDirectory(Location location);

    /// None for the unspecified location.
    [[nodiscard]] static std::optional<QString> GetExternalStoragePublicDirectory(Location location);
    [[nodiscard]] static bool IsExternalStorageWritable();
    [[nodiscard]] static bool IsExternalStorageReadable();
};

/// The directories for the app's lasting files.
class DataPathResolver {
public:
    [[nodiscard]] static QString persistentDataPath();
    [[nodiscard]] static QString vorlexPersistentDataPath() { return persistentDataPath(); }
    [[nodiscard]] static QString publicPersistentDataPath();
};

} // namespace TessaroConnector
