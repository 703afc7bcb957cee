/*
 * Keeps the catalogue and the wallets and carries purchases to the server. Init attaches listeners
 * to the request queue, so a balance answer ends in OnWalletUpdated, which replaces the held
 * wallet, caches it and raises that currency's event; InitOnLogin then fetches the catalogue and
 * the balances. Purchases adjust the held wallet before they are sent, so the amounts shown are
 * estimates until the next balance answer arrives.
 */
#include "gameserver/api/commerce/CommerceMethods.h"

#include "connector/commerce/CommerceRequests.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/commerce/ShopRoles.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/teams/TeamRequests.h"
#include "gameserver/api/tournaments/TournamentRequests.h"
#include "gameserver/api/users/UserMethods.h"

#include <algorithm>

namespace Vantorra {

using namespace TessaroConnector;
using namespace Currency;
using namespace Framewell::Numbers;

namespace {

using ProductPtr = CommerceMethods::ProductPtr;
using WalletPtr = CommerceMethods::WalletPtr;

constexpr double kHundredths = 100;

// The events are kept apart from the wallets, under State rather than PlayerState. The map creates
// an event when its currency is first asked for.
struct Shop {
    List<ProductPtr> allProducts;
    Engine::Event<> detailsRead;
    std::map<int, Engine::Event<WalletPtr>> walletRefreshed;
};

struct Wallets {
    std::map<int, WalletPtr> byCurrency;
};

// The real-money code gives false: it can be a price, but there is no balance to hold or compare.
bool HasWallet(int currency)
{
    return currency == kCoins || currency == kInk || currency == kChips;
}

// Returned by reference so that OnWalletUpdated can assign through it. The lookup inserts a null
// entry for a currency not seen before, so readers must check for null.
WalletPtr& WalletOf(int currency)
{
    return Methods::PlayerState<Wallets>().byCurrency[currency];
}

Engine::Event<WalletPtr>& RefreshedEventOf(int currency)
{
    return Methods::State<Shop>().walletRefreshed[currency];
}

// Reads the cached copy without making it the held wallet, so the Available methods do not change
// through this call.
WalletPtr CachedWalletOf(int currency)
{
    return Methods::Cache().GetCacheEntry<CommerceWallet>(CommerceWallet::CacheIdentifierFor(currency));
}

qint64 BalanceOf(int currency)
{
    const WalletPtr wallet = WalletOf(currency);
    return wallet ? wallet->amount : 0;
}

// Does nothing until a wallet has arrived, as there is no balance to adjust. The shared object is
// changed in place, so whoever holds the same pointer sees the new amount; the cache is not
// written.
void AddLocally(int currency, qint64 amount)
{
    if (const WalletPtr wallet = WalletOf(currency)) {
        wallet->amount = SaturatingSum(wallet->amount, amount);
        RefreshedEventOf(currency).Raise(wallet);
    }
}

/// The listener of all balance answers takes it from here.
void RequestBalance(int currency)
{
    RequestGetBalance request;
    request.currency = QString::number(currency);
    Methods::QueueExecutor().QueueRequest(std::move(request));
}

void RequestAllBalances()
{
    for (const int currency : {kCoins, kInk, kChips})
        RequestBalance(currency);
}

void TakeCatalogue(const CommerceDetails& details)
{
    // This is a separate list, so dropping the nulls leaves details as it was. GetProductWithName
    // dereferences the entries it searches and depends on this step.
    auto products = details.products.Items();
    std::erase(products, nullptr);
    CommerceMethods::allProducts() = std::move(products);
    // Billing is told after the catalogue is in place, so its Init can already look products up.
    if (auto* billing = StoreBilling::Find())
        billing->Init();
}

// Compares as text, since requests carry the code that way: code 1 matches "1" but not "01".
bool IsIn(const CommercePrice& price, const QString& currency)
{
    return QString::number(price.currency) == currency;
}

RequestPurchase PurchaseOf(const ProductPtr& product, const QString& currency)
{
    RequestPurchase request;
    request.product = product;
    request.currency = currency;
    return request;
}

// Reduces the answer to a success flag: the User it carries is ignored, and the absence of an
// error counts as success.
void SendPurchase(RequestPurchase request, std::function<void(bool)> onDone)
{
    const auto receive = [onDone = std::move(onDone)](const std::shared_ptr<User>&, const ErrorPtr& error) {
        onDone(!error);
    };
    Methods::QueueExecutor().QueueRequest(std::move(request), RequestReceiver<User>::Unowned(receive));
}

} // namespace

void CommerceMethods::Init()
{
    auto& queue = QueueExecutor();
    // A product can be paid in one currency and credit another, so all three balances are asked
    // for again.
    queue.ListenToRequests<RequestPurchase>(ResponseListener::Unowned(&RequestAllBalances));
    // The cast gives null for an answer of another type, which OnWalletUpdated ignores.
    queue.ListenToRequests<RequestGetBalance>(
        ResponseListener::Unowned([](std::type_index, const std::shared_ptr<Response>& response) {
            OnWalletUpdated(std::dynamic_pointer_cast<CommerceWallet>(response));
        }));
    // The server pays as it answers these: a round's ink and the reward of a level that it reaches, in coins or ink; a
    // tournament's prize and a league's reward in coins. The counters show what the server then holds.
    queue.ListenToRequests<RequestPlayRound, RequestPlayTournamentRound, RequestPlayTeamplayRound>(
        ResponseListener::Unowned([] {
            UpdateAvailableInk();
            UpdateAvailableCoins();
        }));
    queue.ListenToRequests<RequestClaimTournamentPrice, RequestClaimTeamLeaguePrice>(
        ResponseListener::Unowned(&UpdateAvailableCoins));
    // Called for its side effect: the cached products become the catalogue, so the shop can have
    // contents before the login answer comes.
    GetCachedCommerceDetails();
}

void CommerceMethods::InitOnLogin()
{
    Send(RequestCommerceDetails(), [](const std::shared_ptr<CommerceDetails>& details) {
        // An answer without products leaves the catalogue and the cache as they were and raises no
        // event. The balances are requested either way.
        if (details->products.IsPresent()) {
            // The catalogue is replaced before the event is raised, so listeners that look
            // products up find the new ones.
            TakeCatalogue(*details);
            CommerceDetailsReadEvent().Raise();
            Cache().DoCache(details);
        }
        RequestAllBalances();
    });
}

std::shared_ptr<CommerceDetails> CommerceMethods::GetCachedCommerceDetails()
{
    auto details = Cache().GetCacheEntry<CommerceDetails>(CommerceDetails::kCacheIdentifier);
    if (details)
        TakeCatalogue(*details);
    return details;
}

// This is the live list. The next TakeCatalogue assigns over it, so iterators into it must not be
// kept; copies of the product pointers stay valid.
List<ProductPtr>& CommerceMethods::allProducts()
{
    return State<Shop>().allProducts;
}

// A catalogue that was taken but holds no products also counts as not received.
bool CommerceMethods::CommerceDetailsReceived()
{
    return !allProducts().empty();
}

// A linear search in which the first of several equal names wins. A product without a name never
// matches.
ProductPtr CommerceMethods::GetProductWithName(const QString& name)
{
    const auto& products = allProducts();
    const auto found = std::ranges::find_if(products, [&](const ProductPtr& each) { return each->name == name; });
    return found == products.end() ? nullptr : *found;
}

GameFeature CommerceMethods::GetGameFeatureWithName(const QString& name)
{
    return GameFeatureNamed(name).value_or(GameFeature::Unknown);
}

WalletPtr CommerceMethods::GetCachedCommerceWalletCoins()
{
    return CachedWalletOf(kCoins);
}

WalletPtr CommerceMethods::GetCachedCommerceWalletInk()
{
    return CachedWalletOf(kInk);
}

WalletPtr CommerceMethods::GetCachedCommerceWalletChips()
{
    return CachedWalletOf(kChips);
}

qint64 CommerceMethods::AvailableCoins()
{
    return BalanceOf(kCoins);
}

qint64 CommerceMethods::AvailableInk()
{
    return BalanceOf(kInk);
}

qint64 CommerceMethods::AvailableChips()
{
    return BalanceOf(kChips);
}

// Only queues the request. The balance changes when the answer reaches OnWalletUpdated, so reading
// AvailableCoins straight after this call gives the old amount.
void CommerceMethods::UpdateAvailableCoins()
{
    RequestBalance(kCoins);
}

void CommerceMethods::UpdateAvailableInk()
{
    RequestBalance(kInk);
}

void CommerceMethods::UpdateAvailableChips()
{
    RequestBalance(kChips);
}

// A null wallet, or one in a currency without a wallet here, is dropped without an event. The new
// wallet is stored before the event is raised, so a listener that reads the balance gets the new
// one.
void CommerceMethods::OnWalletUpdated(const WalletPtr& wallet)
{
    if (!wallet || !HasWallet(wallet->currency))
        return;
    WalletOf(wallet->currency) = wallet;
    Cache().PutCacheEntry(wallet);
    RefreshedEventOf(wallet->currency).Raise(wallet);
}

void CommerceMethods::UpdateCoinsLocally(int coins)
{
    AddLocally(kCoins, coins);
}

void CommerceMethods::UpdateChipsLocally(int chips)
{
    AddLocally(kChips, chips);
}

Engine::Event<WalletPtr>& CommerceMethods::CoinWalletRefreshedEvent()
{
    return RefreshedEventOf(kCoins);
}

Engine::Event<WalletPtr>& CommerceMethods::InkWalletRefreshedEvent()
{
    return RefreshedEventOf(kInk);
}

Engine::Event<WalletPtr>& CommerceMethods::ChipWalletRefreshedEvent()
{
    return RefreshedEventOf(kChips);
}

Engine::Event<>& CommerceMethods::CommerceDetailsReadEvent()
{
    return State<Shop>().detailsRead;
}

void CommerceMethods::RegisterCoinWalletListener(Engine::Callback<WalletPtr> callback)
{
    CoinWalletRefreshedEvent().Subscribe(std::move(callback));
}

void CommerceMethods::RegisterInkWalletListener(Engine::Callback<WalletPtr> callback)
{
    InkWalletRefreshedEvent().Subscribe(std::move(callback));
}

void CommerceMethods::RegisterChipWalletListener(Engine::Callback<WalletPtr> callback)
{
    ChipWalletRefreshedEvent().Subscribe(std::move(callback));
}

void CommerceMethods::RegisterCommerceDetailsReadListener(Engine::Callback<> callback)
{
    CommerceDetailsReadEvent().Subscribe(std::move(callback));
}

// Weighs the first price in the given currency; a null product or one without such a price is not
// affordable. Real money passes unchecked, as its balance is unknown here. With 100 ink held, a
// price of 120 ink gives false and one of 100 gives true.
bool CommerceMethods::CanAffordProduct(const ProductPtr& product, const QString& currency)
{
    if (!product)
        return false;
    const auto price = std::ranges::find_if(product->prices, [&](const auto& each) { return IsIn(each, currency); });
    if (price == product->prices.end())
        return false;
    return price->currency == kRealMoney || (HasWallet(price->currency) && BalanceOf(price->currency) >= price->amount);
}

void CommerceMethods::PurchaseProduct(const ProductPtr& product, const QString& currency,
                                      const Engine::Callback<bool>& callback)
{
    // Fails before any debit or request, and the callback runs inside this call.
    if (!product || !UserMethods::Player()) {
        callback(false);
        return;
    }
    // The listeners of a wallet may price the ink products anew, so what is sent is settled before they run.
    const auto bought = std::make_shared<CommerceProduct>(*product);
    // Subtracting from zero with saturation negates the price without overflow: 30 becomes -30. A
    // real-money price changes nothing, because no wallet is ever held for that currency.
    for (const CommercePrice& price : bought->prices) {
        if (IsIn(price, currency))
            AddLocally(price.currency, SaturatingDifference(qint64{0}, price.amount));
    }
    // On success the inventory is updated before the callback runs. On failure the corrected
    // balance is only requested, so the callback may still see the debited amount.
    SendPurchase(PurchaseOf(bought, currency), [bought, currency, callback](bool success) {
        if (success)
            UserMethods::AddLocallyToInventory(*bought);
        else
            RequestBalance(currency.toInt()); // The server took nothing, so the debit shown must go.
        callback(success);
    });
}

void CommerceMethods::VerifyCoinsInAppPurchase(const ProductPtr& product, const QString& receipt, int /*price*/,
                                               const QString& /*currency*/, int /*level*/,
                                               const Engine::Callback<bool>& callback)
{
    if (!product || !UserMethods::Player()) {
        callback(false);
        return;
    }
    // Products that grant coins are credited ahead of the answer; for others there is nothing to
    // take back on failure.
    const bool isCredited = product->walletAmount && product->walletAmount->currency == kCoins;
    if (isCredited)
        AddLocally(kCoins, product->Amount());

    // The currency code marks the order as real money. The store's own currency and price travel
    // in separate fields, which are left untouched when there is no billing.
    RequestPurchase request = PurchaseOf(product, QString::number(kRealMoney));
    request.receipt = receipt;
    if (const auto* billing = StoreBilling::Find()) {
        const QString name = product->name.value_or(QString());
        request.purchaseCurrency = billing->GetStoreCurrency(name);
        // The price is sent in hundredths. As a float, 4.99 lies slightly below its decimal value
        // and gives about 498.99998, so rounding yields 499 where truncation would yield 498.
        request.purchasePrice = RoundedTo<int>(static_cast<double>(billing->GetStoreValue(name)) * kHundredths);
    }
    SendPurchase(std::move(request), [product, isCredited, callback](bool success) {
        if (!success && isCredited)
            RequestBalance(kCoins); // The coins shown were never granted.
        callback(success);
        // Of the products bought this way, only this one is added to the inventory locally. It
        // happens after the callback, which therefore must not count on finding it there.
        if (success && product->name == ToString(GameFeature::VorlexRemoveAds))
            UserMethods::AddLocallyToInventory(*product);
    });
}

} // namespace Vantorra
