/*
 * Reads the app's configuration from a JSON resource and answers questions about it. The first
 * successful call to `Instance` parses the resource into `s_instance`; later calls share that
 * object, including the changes `SetAdConfig` makes. Getters that cannot answer without a
 * configuration go through `Required`, which throws, while `GetParameterValue` just returns
 * nothing. The platform checks do not need the configuration at all.
 */
#include "connector/environment/Environment.h"

#include "framework/core/AppUtils.h"
#include "framework/core/QORUtils.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace TessaroConnector {

using Framewell::AppUtils;
using Platform::RuntimePlatform;

namespace {

using Json = nlohmann::ordered_json;

// The order must match the enumerators, because `ReadEnum` casts a position to the enum and
// `GetCombinedAdConfigKey` casts back. The texts are also part of the ad keys, so renaming one
// changes which entries are found.
constexpr std::array kTypeNames{"Development", "Staging", "Production"};
constexpr std::array kMarketNames{"google", "amazon"};

Engine::PerRun<std::optional<Environment>> s_instance;

Environment& Required()
{
    if (Environment* environment = Environment::Instance())
        return *environment;
    throw std::logic_error("The environment configuration is missing");
}

// Returns the stored list itself, not a copy, so that `SetAdConfig` can change it.
std::vector<AdConfigId>& AdConfigIds(bool isTablet)
{
    return isTablet ? Required().tabletAdConfigIds : Required().adConfigIds;
}

// Produces messages such as: "type" must be a text.
[[noreturn]] void Refuse(const char* member, const QString& expectation)
{
    throw std::runtime_error(QString("\"%1\" must be %2").arg(member, expectation).toStdString());
}

QString ReadText(const Json& object, const char* member)
{
    // `contains` is false for a value that is no object, so a malformed list entry also ends in
    // `Refuse`.
    if (!object.contains(member) || !object.at(member).is_string())
        Refuse(member, "a text");
    return QString::fromStdString(object.at(member).get<std::string>());
}

template <class Enum>
Enum ReadEnum(const Json& object, const char* member, std::span<const char* const> names)
{
    const QStringList choices(names.begin(), names.end());
    // The comparison is exact: "google" is found, "Google" is refused.
    const qsizetype index = choices.indexOf(ReadText(object, member));
    if (index < 0)
        Refuse(member, "one of " + choices.join(", "));
    return static_cast<Enum>(index);
}

Json ReadOptional(const Json& object, const char* member, const Json& fallback, const char* expectation)
{
    Json value = object.value(member, fallback);
    // The fallback also sets the expected type. A missing member is fine, but an explicit null is
    // refused, as its type differs from that of the fallback.
    if (value.type() != fallback.type())
        Refuse(member, expectation);
    return value;
}

std::vector<AdConfigId> ReadAdConfigIds(const Json& object, const char* member)
{
    std::vector<AdConfigId> ids;
    for (const Json& entry : ReadOptional(object, member, Json::array(), "a list"))
        ids.push_back({ReadText(entry, "key"), ReadText(entry, "value")});
    return ids;
}

} // namespace

Environment* Environment::Instance()
{
    // A missing resource is not remembered, so the next call looks again. If `Parse` throws,
    // nothing is stored and the next call parses anew.
    if (!*s_instance) {
        if (const auto json = Engine::Resources::Get().Load(kResourceName))
            *s_instance = Parse(*json);
    }
    return *s_instance ? &**s_instance : nullptr;
}

Environment Environment::Parse(const QByteArray& json)
{
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which fails the object test below just as a bare list or number does.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (!root.is_object())
        throw std::runtime_error("it is not a JSON object");

    Environment environment;
    // The type and the market are required; the members read further down may be missing and then
    // become false or an empty list.
    environment.type = ReadEnum<EnvironmentType>(root, "type", kTypeNames);
    environment.androidMarket = ReadEnum<AndroidMarket>(root, "androidMarket", kMarketNames);
    environment.disableInAppPurchases = ReadOptional(root, "disableInAppPurchases", false, "true or false");
    for (const Json& entry : ReadOptional(root, "parameters", Json::array(), "a list")) {
        environment.parameters.push_back({ReadEnum<EnvironmentType>(entry, "environment", kTypeNames),
                                          ReadText(entry, "key"), ReadText(entry, "value")});
    }
    environment.adConfigIds = ReadAdConfigIds(root, "adConfigIds");
    environment.tabletAdConfigIds = ReadAdConfigIds(root, "tabletAdConfigIds");
    return environment;
}

std::optional<QString> Environment::GetParameterValue(const QString& key)
{
    const Environment* environment = Instance();
    if (!environment)
        return std::nullopt;
    for (const EnvironmentParameter& parameter : environment->parameters) {
        // One key may appear once for each environment type; the first entry that fits the current
        // type wins.
        if (parameter.environment == environment->type && parameter.key == key)
            return parameter.value;
    }
    return std::nullopt;
}

EnvironmentType Environment::CurrentEnvironmentType()
{
    return Required().type;
}

AndroidMarket Environment::CurrentAndroidMarket()
{
    return Required().androidMarket;
}

bool Environment::IsInAppPurchasesDisabled()
{
    return Required().disableInAppPurchases;
}

bool Environment::IsDevelopment()
{
    // Staging counts as development too.
    return CurrentEnvironmentType() != EnvironmentType::Production;
}

bool Environment::IsMobile()
{
    return IsAndroid() || IsiOS();
}

bool Environment::IsAndroid()
{
    // The editor passes for Android, which makes `IsMobile` true there as well.
    return AppUtils::Platform() == RuntimePlatform::Android || AppUtils::Platform() == RuntimePlatform::Editor;
}

bool Environment::IsiOS()
{
    return AppUtils::Platform() == RuntimePlatform::IPhone;
}

std::optional<QString> Environment::GetAdConfigId()
{
    const auto lookUp = [](EnvironmentType type) {
        // The device picks one list for both lookups, so an iPad without a tablet entry does not
        // fall back to the other list.
        return GetAdConfigWithKey(GetCombinedAdConfigKey(type, CurrentAndroidMarket()), Framewell::QORUtils::IsIpad());
    };
    const auto own = lookUp(CurrentEnvironmentType());
    // A staging build for "google" first looks for "Staging:Androidgoogle:" and, failing that, for
    // "Production:Androidgoogle:".
    return own ? own : lookUp(EnvironmentType::Production);
}

QString Environment::GetCombinedAdConfigKey(EnvironmentType type, AndroidMarket market)
{
    return QString("%1:Android%2:").arg(kTypeNames.at(size_t(type)), kMarketNames.at(size_t(market)));
}

std::optional<QString> Environment::GetAdConfigWithKey(const QString& key, bool isTablet)
{
    const auto& ids = AdConfigIds(isTablet);
    const auto found = std::ranges::find(ids, key, &AdConfigId::key);
    return found == ids.end() ? std::nullopt : std::optional(found->value);
}

// An empty value removes the entry, or does nothing if there is none. Any other value replaces the
// first entry with this key or is appended. The change stays in memory and is not written back to
// the resource.
void Environment::SetAdConfig(const QString& key, const QString& value, bool isTablet)
{
    auto& ids = AdConfigIds(isTablet);
    const auto found = std::ranges::find(ids, key, &AdConfigId::key);
    if (found != ids.end() && value.isEmpty())
        ids.erase(found);
    else if (found != ids.end())
        found->value = value;
    else if (!value.isEmpty())
        ids.push_back({key, value});
}

} // namespace TessaroConnector
