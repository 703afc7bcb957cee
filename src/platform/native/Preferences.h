#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The device's store for small settings. Secrets belong in the CredentialStore.
class Preferences : public Engine::Role<Preferences> {
public:
    [[nodiscard]] virtual bool HasKey(const QString& key) const = 0;
    [[nodiscard]] virtual int GetInt(const QString& key, int fallback = 0) const = 0;
    [[nodiscard]] virtual float GetFloat(const QString& key, float fallback = 0) const = 0;
    [[nodiscard]] virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;

    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetFloat(const QString& key, float value) = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
    virtual void DeleteKey(const QString& key) = 0;
    virtual void DeleteAll() = 0;

    /// Kept as the integer 1 or 0.
    [[nodiscard]] bool GetBool(const QString& key) const { return GetInt(key) == 1; }
    void SetBool(const QString& key, bool value) { SetInt(key, value ? 1 : 0); }

    /// Kept as two integers, under the key with "_lowBits" and with "_highBits".
    [[nodiscard]] bool HasLong(const QString& key) const;
    [[nodiscard]] qint64 GetLong(const QString& key, qint64 fallback = 0) const;
    void SetLong(const QString& key, qint64 value);
};

} // namespace Platform
