#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The attribution service's SDK, which learns where an installation came from. It is started once a launch.
class Attribution : public Engine::Role<Attribution> {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    struct Configuration {
        QString appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
        bool eventBufferingEnabled = false;
    };

    virtual void Start(const Configuration& configuration) = 0;
};

} // namespace Platform
