#pragma once

#include "backend/accounts/User.h"
#include "backend/shop/Money.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

/// Something that the shop sells.
struct Product {
    std::string name;
    Money price;
    std::optional<Money> contents;      ///< What it adds to a wallet.
    std::string config;                 ///< A bottle's capacity, a tile's ink multiplier, or the price of one ink.
    bool consumable = false;            ///< Used up at once; any other product is bought once and kept.
    std::vector<std::string> storeSkus; ///< What the app stores call it.
};

/// The table of products.
class Catalogue {
public:
    static constexpr auto kBasicBottle = "InkBottle";

    explicit Catalogue(const Json& table);

    /// Throws `ApiError` when there is no such product.
    [[nodiscard]] const Product& Get(std::string_view name) const;
    [[nodiscard]] int BottleCapacity(const User& user) const;
    /// In coins.
    [[nodiscard]] std::int64_t PriceOfInk(std::int64_t ink) const;
    [[nodiscard]] Json View() const;

private:
    std::vector<Product> m_products;
};

} // namespace Backend
