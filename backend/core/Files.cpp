/*
 * Reads JSON files and creates private directories, reporting failures as exceptions.
 */
#include "backend/core/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Backend {

Json ReadJsonFile(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    // With `false` the parser returns a discarded value instead of throwing, so its own message,
    // which may quote the text, is never passed on.
    Json json = Json::parse(stream, nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error(file.string() + " is not valid JSON");
    return json;
}

std::filesystem::path PrivateDirectory(const std::filesystem::path& directory)
{
    // True only when the directory was created here, so an existing one keeps its permissions.
    if (std::filesystem::create_directories(directory))
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    return directory;
}

} // namespace Backend
