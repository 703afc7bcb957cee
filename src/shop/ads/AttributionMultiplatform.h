#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/native/Attribution.h"

namespace Vorlex {

/// The attribution service's settings, which the service's own component carries beside its starter.
class AttributionSettings : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Environment environment MEMBER environment)
    Q_PROPERTY(LogLevel logLevel MEMBER logLevel)
    Q_PROPERTY(bool eventBuffering MEMBER eventBuffering)

public:
    enum class Environment { Sandbox, Production };
    Q_ENUM(Environment)
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
    Q_ENUM(LogLevel)

    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool eventBuffering = false;
};

/// Starts the attribution service once a launch, with the app token of the platform that the app runs on.
class AttributionMultiplatform : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString androidAppToken MEMBER AndroidAppToken)
    Q_PROPERTY(QString iOSAppToken MEMBER iOSAppToken)

public:
    QString AndroidAppToken;
    QString iOSAppToken;

protected:
    void Awake() override;

private:
    [[nodiscard]] QString PlatformToken() const;
};

} // namespace Vorlex
