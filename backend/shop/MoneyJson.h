#pragma once

#include "backend/shop/Money.h"

#include <nlohmann/json.hpp>

namespace Backend {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Money, currency, amount)

} // namespace Backend
