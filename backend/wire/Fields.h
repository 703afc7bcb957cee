#pragma once

#include "backend/core/Types.h"

#include <limits>
#include <string>
#include <vector>

namespace Backend {

/// Reads an object that came over the wire. The app writes null for what it leaves unset, so a missing or null
/// member reads as empty; one of the wrong type, range or size throws `ApiError`.
class Fields {
public:
    static constexpr std::size_t kMaxTextSize = 256;

    /// `object` must outlive this and everything read from it by `Object` and `Objects`.
    explicit Fields(const Json& object);

    [[nodiscard]] bool Has(const char* name) const;
    [[nodiscard]] bool Flag(const char* name) const;
    [[nodiscard]] std::int64_t Number(const char* name) const;
    /// A number from 0 to `highest`.
    [[nodiscard]] int Count(const char* name, int highest = std::numeric_limits<int>::max()) const;
    /// The number of a board language.
    [[nodiscard]] int Language(const char* name) const;
    [[nodiscard]] std::string Text(const char* name, std::size_t maxSize = kMaxTextSize) const;
    [[nodiscard]] std::vector<std::string> Texts(const char* name) const;
    [[nodiscard]] Fields Object(const char* name) const;
    [[nodiscard]] std::vector<Fields> Objects(const char* name) const;

private:
    /// Null when it is missing or null.
    [[nodiscard]] const Json* Member(const char* name, bool (*hasRightType)(const Json&)) const;

    const Json* m_object;
};

} // namespace Backend
