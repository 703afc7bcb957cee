#pragma once

#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Platform {

/// The device's storage directories. A location is a standard directory name such as "Pictures".
class Storage : public Engine::Role<Storage> {
public:
    [[nodiscard]] virtual QString InternalDirectory() const = 0;
    [[nodiscard]] virtual QString InternalCacheDirectory() const = 0;
    [[nodiscard]] virtual QString ExternalAppDirectory(const std::optional<QString>& location) const = 0;
    [[nodiscard]] virtual QString ExternalPublicDirectory(const QString& location) const = 0;
    [[nodiscard]] virtual bool IsExternalWritable() const = 0;
    [[nodiscard]] virtual bool IsExternalReadable() const = 0;
};

} // namespace Platform
