#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Backend {

/// Where the backend listens, the keys that it shares with the app, and where its files are.
struct Config {
    int port = 0;          ///< 0 takes any free port.
    std::string sharedKey; ///< 32 bytes.
    std::string signingPrefix;
    std::string passwordPrefix;
    std::string storePublicKey; ///< Empty when there is no store: every receipt is then refused.
    std::filesystem::path dataDirectory;
    std::filesystem::path resourceDirectory = DefaultResourceDirectory();
    /// Of the world's dice, so that a run can be played again. Without one, each start draws its own.
    std::optional<std::uint32_t> seed;

    /// Takes the port and the keys from the app's environment file. Throws when one is missing or malformed.
    [[nodiscard]] static Config FromEnvironmentFile(const std::filesystem::path& file);

    /// `../resources`, seen from the running program.
    [[nodiscard]] static std::filesystem::path DefaultResourceDirectory();
};

} // namespace Backend
