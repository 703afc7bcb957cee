#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Platform {

/// The social network's SDK where the game runs inside its canvas, on the web: Graph API queries and its pay dialog.
class SocialCanvas : public Engine::Role<SocialCanvas> {
public:
    struct Result {
        QString error; ///< Empty on success.
        QString text;  ///< The raw JSON answer.
    };

    struct PayRequest {
        QString product; ///< The URL of the product object.
        QString action;
        int quantity = 1;
        std::optional<int> quantityMin;
        std::optional<int> quantityMax;
        std::optional<QString> requestId;
        std::optional<QString> pricepointId;
        std::optional<QString> testCurrency;
    };

    /// A Graph API GET; answers later.
    virtual void GraphGet(const QString& query, Engine::Callback<Result> callback) = 0;
    /// Opens the pay dialog; answers when the player has paid or left it.
    virtual void Pay(const PayRequest& request, Engine::Callback<Result> callback) = 0;
};

} // namespace Platform
