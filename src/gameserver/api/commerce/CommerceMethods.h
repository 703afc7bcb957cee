#pragma once

#include "connector/commerce/CommerceDetails.h"
#include "connector/commerce/CommerceWallet.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/Methods.h"
#include "gameserver/model/configuration/GameFeature.h"

namespace Vantorra {

using TessaroConnector::CommerceDetails;
using TessaroConnector::CommercePrice;
using TessaroConnector::CommerceProduct;
using TessaroConnector::CommerceWallet;

/// The codes in prices and wallets. Requests carry them as decimal text.
namespace Currency {
inline constexpr int kCoins = 1;
inline constexpr int kRealMoney = 3;
inline constexpr int kInk = 6;
inline constexpr int kChips = 8;
} // namespace Currency

/// The shop's data: the catalogue, the player's three wallets, purchases, and the rules of ink and upgrades. A wallet
/// changes here first; the server's next balance replaces it, and a failure undoes nothing.
class CommerceMethods : public Methods {
public:
    using ProductPtr = std::shared_ptr<CommerceProduct>;
    using WalletPtr = std::shared_ptr<CommerceWallet>;

    static constexpr char kAddInk[] = "AddInk";
    static constexpr char kRefillInk[] = "RefillInk";
    static constexpr char kInkBottle[] = "InkBottle";

    static void Init();
    static void InitOnLogin();

    // The catalogue.

    /// Null when none is cached. Otherwise it also becomes the catalogue.
    static std::shared_ptr<CommerceDetails> GetCachedCommerceDetails();
    /// Absent until a catalogue has been taken. No product is null.
    [[nodiscard]] static List<ProductPtr>& allProducts();
    [[nodiscard]] static bool CommerceDetailsReceived();
    /// Null when there is no such product.
    [[nodiscard]] static ProductPtr GetProductWithName(const QString& name);
    [[nodiscard]] static ProductPtr GetProductForFeature(const QString& name) { return GetProductWithName(name); }
    [[nodiscard]] static GameFeature GetGameFeatureWithName(const QString& name);

    // Wallets.

    [[nodiscard]] static WalletPtr GetCachedCommerceWalletCoins();
    [[nodiscard]] static WalletPtr GetCachedCommerceWalletInk();
    [[nodiscard]] static WalletPtr GetCachedCommerceWalletChips();

    // Each is 0 until the server has told that balance.
    [[nodiscard]] static qint64 AvailableCoins();
    [[nodiscard]] static qint64 AvailableInk();
    [[nodiscard]] static qint64 AvailableChips();
    /// Held within 32 bits.
    [[nodiscard]] static int GetCurrentInkAmount() { return Framewell::Numbers::ClampedTo<int>(AvailableInk()); }

    static void UpdateAvailableCoins();
    static void UpdateAvailableInk();
    static void UpdateAvailableChips();

    /// Holds, caches and announces the wallet as that of its currency.
    static void OnWalletUpdated(const WalletPtr& wallet);

    static void UpdateCoinsLocally(int coins);
    static void UpdateChipsLocally(int chips);

    // Events.

    [[nodiscard]] static Engine::Event<WalletPtr>& CoinWalletRefreshedEvent();
    [[nodiscard]] static Engine::Event<WalletPtr>& InkWalletRefreshedEvent();
    [[nodiscard]] static Engine::Event<WalletPtr>& ChipWalletRefreshedEvent();
    /// A fresh catalogue has come from the server.
    [[nodiscard]] static Engine::Event<>& CommerceDetailsReadEvent();

    static void RegisterCoinWalletListener(Engine::Callback<WalletPtr> callback);
    static void RegisterInkWalletListener(Engine::Callback<WalletPtr> callback);
    static void RegisterChipWalletListener(Engine::Callback<WalletPtr> callback);
    static void RegisterCommerceDetailsReadListener(Engine::Callback<> callback);

    // Purchases. Without a product or a player a purchase fails at once.

    [[nodiscard]] static bool CanAffordProduct(const ProductPtr& product, const QString& currency);
    static void PurchaseProduct(const ProductPtr& product, const QString& currency,
                                const Engine::Callback<bool>& callback = {});
    /// The price and currency that are sent are the store's own, not the arguments.
    static void VerifyCoinsInAppPurchase(const ProductPtr& product, const QString& receipt, int price,
                                         const QString& currency, int level, const Engine::Callback<bool>& callback);

    // Ink. A null product counts as one without prices.

    /// What the player's bottle holds.
    [[nodiscard]] static int GetMaximumInkLevel();
    [[nodiscard]] static int CostForInk(int inkToRefill);
    /// Negative when there is ink to spare.
    [[nodiscard]] static int MissingInkForProduct(const ProductPtr& product);
    [[nodiscard]] static int CostToRefillInkBottle();
    [[nodiscard]] static bool IsInkBottleFull();
    [[nodiscard]] static double GetInkMultiplier();

    // These price the two ink products in place, so the catalogue carries the new amounts from then on.
    static ProductPtr AdjustProduct(const ProductPtr& product);
    static ProductPtr GetInkProduct();
    static ProductPtr GetInkProduct(int missingInk);

    // Upgrades.

    [[nodiscard]] static GameFeature GetRequiredBottleUpgradeForProduct(const ProductPtr& product);
    [[nodiscard]] static bool CanBuyWithCurrentBottle(const ProductPtr& product);

    // The next upgrade on offer; the top of the ladder once that is owned.
    [[nodiscard]] static GameFeature GetInkBottleUpgradeFeature();
    [[nodiscard]] static GameFeature GetTileUpgradeFeature();
    [[nodiscard]] static ProductPtr GetTileUpgrade();

    [[nodiscard]] static GameFeature GetOwnedTileUpgradeFeature();
};

} // namespace Vantorra
