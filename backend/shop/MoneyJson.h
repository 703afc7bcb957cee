/*
 * Gives Money its stored form, made of currency and amount.
 */
#pragma once

#include "backend/core/Stored.h"
#include "backend/shop/Money.h"

#include <nlohmann/json.hpp>

namespace Backend {

VORLEX_STORED_RECORD(Money, currency, amount)

} // namespace Backend
