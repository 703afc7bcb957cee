#pragma once

#include "connector/json/Record.h"

namespace TessaroConnector {

/// A tracking variable or a form field.
struct KeyValue {
    OptionalText key;
    OptionalText value;

    [[nodiscard]] bool operator==(const KeyValue&) const = default;

    TESSARO_FIELDS(key, value)
};

} // namespace TessaroConnector
