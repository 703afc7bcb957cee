/*
 * Forwards questions about storage to the platform's `Storage` object, translating a `Location`
 * into a directory name where one is needed. The questions are static and need no object of the
 * class. `DataPathResolver` builds on them: its private path is the internal directory, its public
 * one the app's external directory.
 */
#include "connector/environment/AndroidFileStorageResolver.h"

#include "platform/engine/scene/Scene.h"
#include "platform/native/Storage.h"

#include <array>

namespace TessaroConnector {

using Platform::Storage;

namespace {

std::optional<QString> DirectoryName(AndroidFileStorageResolver::Location location)
{
    // Follows the order of `Location`, one place lower because the unspecified value has no name:
    // DIRECTORY_MUSIC is 1 and takes entry 0.
    static constexpr std::array kNames{"Music",    "Podcasts", "Ringtones", "Alarms", "Notifications",
                                       "Pictures", "Movies",   "Download",  "DCIM",   "Documents"};
    if (location == AndroidFileStorageResolver::Location::DIRECTORY_UNSPECIFIED)
        return std::nullopt;
    // `at` throws for a value beyond the list, so a new `Location` also needs a name at the
    // matching place.
    return kNames.at(size_t(location) - 1);
}

} // namespace

AndroidFileStorageResolver* AndroidFileStorageResolver::Instance()
{
    return Engine::Scene::FindObjectOfType<AndroidFileStorageResolver>();
}

QString AndroidFileStorageResolver::GetInternalStorageDirectory()
{
    return Storage::Get().InternalDirectory();
}

QString AndroidFileStorageResolver::GetInternalCacheDirectory()
{
    return Storage::Get().InternalCacheDirectory();
}

QString AndroidFileStorageResolver::GetExternalStorageAppDirectory(Location location)
{
    // An unspecified location is passed on as an empty optional, unlike in the public variant,
    // which then returns without asking the device.
    return Storage::Get().ExternalAppDirectory(DirectoryName(location));
}

std::optional<QString> AndroidFileStorageResolver::GetExternalStoragePublicDirectory(Location location)
{
    const auto name = DirectoryName(location);
    return name ? std::optional(Storage::Get().ExternalPublicDirectory(*name)) : std::nullopt;
}

bool AndroidFileStorageResolver::IsExternalStorageWritable()
{
    return Storage::Get().IsExternalWritable();
}

bool AndroidFileStorageResolver::IsExternalStorageReadable()
{
    return Storage::Get().IsExternalReadable();
}

QString DataPathResolver::persistentDataPath()
{
    return AndroidFileStorageResolver::GetInternalStorageDirectory();
}

QString DataPathResolver::publicPersistentDataPath()
{
    return AndroidFileStorageResolver::GetExternalStorageAppDirectory(
        AndroidFileStorageResolver::Location::DIRECTORY_UNSPECIFIED);
}

} // namespace TessaroConnector
