/*
 * Declares an abstract interface for reading, writing and removing secrets by key. Read returns an
 * optional, so an absent result differs from an empty string.
 */
#pragma once

#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Platform {

/// The device's protected store for secrets.
class CredentialStore : public Engine::Role<CredentialStore> {
public:
    [[nodiscard]] virtual std::optional<QString> Read(const QString& key) const = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    virtual void Remove(const QString& key) = 0;
    virtual void RemoveAll() = 0;
};

} // namespace Platform
