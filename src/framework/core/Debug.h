#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QObject;

namespace Framewell {

/// The app's log. It writes only while the environment parameter "debug.log" is exactly "on".
class Debug {
public:
    using ParameterLookup = std::function<std::optional<QString>(const QString& key)>;

    /// The environment lives a layer up, so the app hands its lookup in. Without one the log is off.
    static void ReadParametersWith(ParameterLookup lookup);

    static void Log(const QString& message, const QObject* context = nullptr);
    static void LogWarning(const QString& message, const QObject* context = nullptr);
    /// A warning about the player's stored data, written whatever the log switch says, since it tells where data went.
    static void Report(const QString& message, const QObject* context = nullptr);
    static void LogError(const QString& message, const QObject* context = nullptr);
    static void LogException(const std::exception& exception, const QObject* context = nullptr);

    /// Whether the log is on.
    [[nodiscard]] static bool IsDevelopment();

#ifdef NDEBUG
    static constexpr bool isDebugBuild = false;
#else
    static constexpr bool isDebugBuild = true;
#endif

    /// The Qt logging category that the lines go to.
    static constexpr auto kCategory = "vorlex";
};

} // namespace Framewell
