#pragma once

#include "connector/json/Record.h"

namespace TessaroConnector {

/// How many of a product or feature a user owns.
struct Item {
    OptionalText name;
    int count = 0;

    TESSARO_FIELDS(name, count)
};

} // namespace TessaroConnector
