/*
 * Builds the configuration from the app's environment file: the JSON is read, each parameter is
 * looked up in the file's list, and the port and the key are converted and checked on the way. A
 * failure leaves as an exception, so the caller gets a complete set of values or none. The data
 * directory and the seed do not come from the file and keep their defaults.
 */
#include "backend/core/Config.h"

#include "backend/core/Files.h"

#include "connector/codec/TextEncodings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace Backend {
namespace {

constexpr std::size_t kKeyDigits = 64;

// An entry counts only when its `environment` equals the file's `type`, so one list may hold the
// same key for several environments; the first match wins. No match gives an empty string, which
// an entry with an empty value gives too.
std::string Parameter(const Json& environment, std::string_view key)
{
    for (const Json& parameter : environment.at("parameters")) {
        if (parameter.at("environment") == environment.at("type") && parameter.at("key") == key)
            return parameter.at("value");
    }
    return {};
}

std::string RequiredParameter(const Json& environment, const std::string& key)
{
    std::string value = Parameter(environment, key);
    if (value.empty())
        throw std::runtime_error("the environment file has no parameter " + key);
    return value;
}

int PortOf(const std::string& url)
{
    std::uint16_t port = 0;
    std::from_chars(url.data() + (url.rfind(':') + 1), url.data() + url.size(), port);
    if (port == 0)
        throw std::runtime_error("the API root " + url + " names no port");
    return port;
}

std::string KeyOf(const std::string& hex)
{
    if (hex.size() != kKeyDigits || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("the parameter sharedKey is not 64 hexadecimal digits");
    return Codec::FromHex(hex);
}

} // namespace

Config Config::FromEnvironmentFile(const std::filesystem::path& file)
{
    const Json environment = ReadJsonFile(file);
    if (!environment.contains("type") || !environment.contains("parameters"))
        throw std::runtime_error(file.string() + " is not an environment file");

    const bool production = environment.at("type") == "Production";
    return {
        .port = PortOf(RequiredParameter(environment, production ? "productionApiURL" : "apiURL")),
        .sharedKey = KeyOf(RequiredParameter(environment, "sharedKey")),
        .signingPrefix = RequiredParameter(environment, "signingPrefix"),
        .passwordPrefix = RequiredParameter(environment, "passwordPrefix"),
        .storePublicKey = Parameter(environment, "storePublicKey"),
    };
}

std::filesystem::path Config::DefaultResourceDirectory()
{
    // On Linux this link leads to the running binary, so the working directory does not matter:
    // /opt/app/bin/server gives /opt/app/resources.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

} // namespace Backend
