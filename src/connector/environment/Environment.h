#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace TessaroConnector {

enum class EnvironmentType { Development, Staging, Production };

enum class AndroidMarket { google, amazon };

struct EnvironmentParameter {
    EnvironmentType environment;
    QString key;
    QString value;
};

struct AdConfigId {
    QString key;
    QString value;
};

/// The configuration of this build, read from the resource "Environment".
class Environment {
public:
    static constexpr auto kResourceName = "Environment";

    /// Loaded on first use and kept. Null while the resource is missing; throws as Parse does.
    [[nodiscard]] static Environment* Instance();

    /// Throws std::runtime_error, with a line for the user that quotes no value, for a malformed text.
    [[nodiscard]] static Environment Parse(const QByteArray& json);

    /// The first parameter with that key for this build's environment.
    [[nodiscard]] static std::optional<QString> GetParameterValue(const QString& key);

    // These throw std::logic_error while the configuration is missing.
    [[nodiscard]] static EnvironmentType CurrentEnvironmentType();
    [[nodiscard]] static AndroidMarket CurrentAndroidMarket();
    [[nodiscard]] static bool IsInAppPurchasesDisabled();
    [[nodiscard]] static bool IsDevelopment();

    [[nodiscard]] static bool IsMobile();
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsiOS();

    /// The id for this build and this kind of device, else production's for the same store.
    [[nodiscard]] static std::optional<QString> GetAdConfigId();
    [[nodiscard]] static QString GetCombinedAdConfigKey(EnvironmentType type, AndroidMarket market);
    [[nodiscard]] static std::optional<QString> GetAdConfigWithKey(const QString& key, bool isTablet);

    /// An empty value removes the entry.
    static void SetAdConfig(const QString& key, const QString& value, bool isTablet);

    EnvironmentType type = EnvironmentType::Development;
    AndroidMarket androidMarket = AndroidMarket::google;
    bool disableInAppPurchases = false;
    std::vector<EnvironmentParameter> parameters;
    std::vector<AdConfigId> adConfigIds;
    std::vector<AdConfigId> tabletAdConfigIds;
};

} // namespace TessaroConnector
