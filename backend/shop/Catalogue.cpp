/*
 * Reads the shop's products from a JSON table, finds them by name and lists them for the app. Some
 * products double as configuration: the text in `config` gives the capacity of a bottle and the
 * price of ink, so the table must contain `InkBottle` and `RefillInk`.
 */
#include "backend/shop/Catalogue.h"

#include "backend/core/ApiError.h"
#include "backend/shop/MoneyJson.h"

namespace Backend {

Catalogue::Catalogue(const Json& table)
{
    for (const Json& entry : table) {
        // Unless the entry says otherwise, a product with contents is consumable and one without
        // is kept.
        Product& product = m_products.emplace_back(Product{
            .name = entry.at("name"),
            .price = entry.at("price"),
            .config = entry.value("config", ""),
            .consumable = entry.value("consumable", entry.contains("contents")),
            .storeSkus = entry.value("storeSkus", std::vector<std::string>()),
        });
        if (entry.contains("contents"))
            product.contents = entry.at("contents").get<Money>();
    }
}

const Product& Catalogue::Get(std::string_view name) const
{
    const auto found = std::ranges::find(m_products, name, &Product::name);
    if (found == m_products.end())
        throw ApiError(ApiError::kEntityNotFound, "no such product");
    return *found;
}

int Catalogue::BottleCapacity(const User& user) const
{
    int capacity = std::stoi(Get(kBasicBottle).config);
    for (const std::string& item : user.inventory) {
        // Bottles are known by the start of their name. The largest one counts and they do not add
        // up: 100 and 250 give 250. An owned bottle must stay in the table, as Get throws for a
        // name it does not find.
        if (item.starts_with(kBasicBottle))
            capacity = std::max(capacity, std::stoi(Get(item).config));
    }
    return capacity;
}

// Fractions of a coin are dropped: 7 ink at 0.5 each cost 3 coins.
std::int64_t Catalogue::PriceOfInk(std::int64_t ink) const
{
    // Read as JSON, because `std::stod` would follow the locale's decimal separator.
    return static_cast<std::int64_t>(static_cast<double>(ink) * Json::parse(Get("RefillInk").config).get<double>());
}

Json Catalogue::View() const
{
    Json products = Json::array();
    for (const Product& product : m_products) {
        // The id is the product's place in the table, counted from 1, so moving an entry changes
        // the ids that the app sees.
        Json view{
            {"productId", products.size() + 1},
            {"applicationId", kApplicationId},
            {"name", product.name},
            {"prices", Json::array({product.price})},
        };
        if (product.contents)
            view["walletAmount"] = *product.contents;
        if (!product.config.empty())
            view["config"] = product.config;
        products.push_back(std::move(view));
    }
    return {{"products", std::move(products)}};
}

} // namespace Backend
