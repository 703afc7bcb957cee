/*
 * Stores a 64-bit value as two 32-bit integers; if either half is missing, GetLong returns the
 * fallback.
 */
#include "platform/native/Preferences.h"

namespace Platform {
namespace {

constexpr auto kLowBits = "_lowBits";
constexpr auto kHighBits = "_highBits";

} // namespace

bool Preferences::HasLong(const QString& key) const
{
    return HasKey(key + kLowBits) && HasKey(key + kHighBits);
}

qint64 Preferences::GetLong(const QString& key, qint64 fallback) const
{
    if (!HasLong(key))
        return fallback;
    // Without quint32, a negative low half would overwrite the high bits: 4294967295 is stored as
    // low -1, high 0.
    return qint64(GetInt(key + kHighBits)) << 32 | quint32(GetInt(key + kLowBits));
}

void Preferences::SetLong(const QString& key, qint64 value)
{
    SetInt(key + kLowBits, int(value));
    SetInt(key + kHighBits, int(value >> 32));
}

} // namespace Platform
