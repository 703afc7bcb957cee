/*
 * Works out what the coin packages cost in the player's currency and takes payments through the
 * social canvas. After login the currency and the packages are requested separately and may be
 * answered in any order; each good answer calls CheckForCompleteness, which calculates the local
 * prices once everything is in. The JSON answers are read through TryRead, which turns malformed
 * text into a log line and false. A purchase keeps its product from OnBuyCoins until OnPayment
 * sends the signed request for verification.
 */
#include "shop/canvas/FacebookPayments.h"

#include "connector/environment/Environment.h"
#include "framework/core/Debug.h"
#include "gameserver/api/commerce/CommerceMethods.h"

#include <QLocale>
#include <nlohmann/json.hpp>

namespace Vorlex {

using Framewell::Debug;
using Json = nlohmann::json;
using Platform::SocialCanvas;

namespace {

constexpr char kCurrencyQuery[] = "/me/?fields=currency";
constexpr char kUsDollars[] = "USD";

struct CurrencyEntry {
    const char* code;
    const char* symbol;
    // True puts the symbol before the amount, false after it.
    bool pre;
};

constexpr CurrencyEntry kCurrencies[] = {
    {"USD", "$", true},    {"SGD", "S$", true},  {"RON", "LEU", false}, {"EUR", "€", true},    {"TRY", "₺", true},
    {"SEK", "kr", false},  {"ZAR", "R", true},   {"BHD", "BD", true},   {"HKD", "HK$", true},  {"CHF", "Fr.", false},
    {"NIO", "C$", true},   {"JPY", "¥", true},   {"ISK", "kr;", false}, {"TWD", "NT$", true},  {"NZD", "NZ$", true},
    {"CZK", "Kč;", true},  {"AUD", "A$", true},  {"THB", "฿", true},    {"BOB", "Bs", true},   {"BRL", "B$", true},
    {"MXN", "Mex$", true}, {"ILS", "₪", true},   {"JOD", "JD", false},  {"HNL", "L", true},    {"MOP", "MOP$", true},
    {"COP", "$", true},    {"UYU", "$U", true},  {"CRC", "₡", true},    {"DKK", "kr", false},  {"QAR", "QR", false},
    {"PYG", "₲", true},    {"EGP", "E£", true},  {"CAD", "C$", true},   {"LVL", "Ls", true},   {"INR", "₹", true},
    {"LTL", "Lt;", false}, {"KRW", "₩", true},   {"GTQ", "Q", true},    {"AED", "AED", false}, {"VEF", "Bs.F.", true},
    {"SAR", "SR", false},  {"NOK", "kr", false}, {"UAH", "₴", true},    {"DOP", "RD$", true},  {"CNY", "¥", true},
    {"BGN", "lev", false}, {"ARS", "$", true},   {"PLN", "zł", false},  {"GBP", "£", true},    {"PEN", "S/.", false},
    {"PHP", "PhP", false}, {"VND", "₫", false},  {"RUB", "pyб", false}, {"RSD", "RSD", false}, {"HUF", "Ft", false},
    {"MYR", "RM", true},   {"CLP", "$", true},   {"HRK", "kn", false},  {"IDR", "Rp", true},
};

/// Why a read failed, for the log.
struct ReadFailure {
    const char* kind;
    std::string message;
};

// Returns the named member or throws ReadFailure. A JSON null is let through for strings and
// numbers, which Text and Number turn into defaults, but not for objects and arrays, which the
// callers go on to read into. The reference points into the given object and must not outlive it.
const Json& Member(const Json& object, const char* name, Json::value_t type)
{
    if (!object.is_object() || !object.contains(name))
        throw ReadFailure{"missing member", name};
    const Json& member = object.at(name);
    // The parser stores 5 as an integer and 5.5 as a float; asking for number_float accepts both.
    const bool isNumber = type == Json::value_t::number_float && member.is_number();
    if (member.is_null() && (type == Json::value_t::object || type == Json::value_t::array))
        throw ReadFailure{"missing value", name};
    if (!member.is_null() && member.type() != type && !isNumber)
        throw ReadFailure{"wrong type", name};
    return member;
}

QString Text(const Json& object, const char* name)
{
    const Json& member = Member(object, name, Json::value_t::string);
    return member.is_null() ? QString() : QString::fromStdString(member.get<std::string>());
}

// A null reads as 0, while a missing member throws.
double Number(const Json& object, const char* name)
{
    const Json& member = Member(object, name, Json::value_t::number_float);
    return member.is_null() ? 0 : member.get<double>();
}

/// Runs the read; false, with a line in the log, when the text does not hold what it should.
template <class Read>
bool TryRead(const QString& text, const char* where, Read read)
{
    // A failure can come halfway through, and what the read has already written stays written; the
    // caller must reset or ignore it.
    try {
        // The parsed document lives only until the read returns, so the read has to copy out what
        // it wants to keep.
        read(Json::parse(text.toStdString()));
        return true;
    } catch (const ReadFailure& failure) {
        Debug::LogError(
            QString("%1: %2, reading %3").arg(failure.kind, QString::fromStdString(failure.message), where));
    } catch (const Json::exception& failure) {
        // Text that is not JSON at all ends up here too, because parse errors derive from the same
        // exception class.
        Debug::LogError(QString("wrong type: %1, reading %2").arg(failure.what(), where));
    }
    return false;
}

} // namespace

void FacebookPayments::Start()
{
    // The symbols are stored as UTF-8 bytes and must be decoded as such, or signs like the euro
    // would come out garbled.
    for (const CurrencyEntry& entry : kCurrencies)
        m_currencyDataTable[entry.code] = {QString::fromUtf8(entry.symbol), entry.pre};
    // Package and coin count are paired by index, so the order of both arrays matters.
    for (std::size_t i = 0; i < m_coinPackages.size(); ++i)
        m_coinPackages[i].numCoins = kCoinsPerPackage[i];
}

QStringList FacebookPayments::ObjectIds() const
{
    QStringList ids;
    for (const CoinPackage& package : m_coinPackages)
        ids.append(package.objectID);
    return ids;
}

void FacebookPayments::SetObjectIds(const QStringList& ids)
{
    // A list that is too short empties the remaining ids, since value() gives an empty string past
    // the end; surplus ids are ignored.
    for (std::size_t i = 0; i < m_coinPackages.size(); ++i)
        m_coinPackages[i].objectID = ids.value(qsizetype(i));
}

void FacebookPayments::OnLoggedIn()
{
    GetUserCurrency();
    GetPackagePrices();
}

void FacebookPayments::GetUserCurrency()
{
    if (auto* canvas = SocialCanvas::Find())
        canvas->GraphGet(kCurrencyQuery, {this, &FacebookPayments::OnUserCurrency});
}

void FacebookPayments::GetPackagePrices()
{
    auto* canvas = SocialCanvas::Find();
    for (std::size_t i = 0; i < m_coinPackages.size(); ++i) {
        // Old prices go even when there is no canvas to ask for new ones.
        m_coinPackages[i].price.clear();
        if (canvas)
            canvas->GraphGet(m_coinPackages[i].objectID,
                             {this, [this, i](const SocialCanvas::Result& result) { OnPackagePrices(i, result); }});
    }
}

void FacebookPayments::OnUserCurrency(const SocialCanvas::Result& result)
{
    // On failure m_haveUserCurrency is not set, so this answer does not lead to a price
    // calculation.
    if (!result.error.isEmpty() || !ReadCurrency(result.text)) {
        Debug::Log("Error retrieving user currency");
        return;
    }
    Debug::Log("Have user currency");
    m_haveUserCurrency = true;
    CheckForCompleteness();
}

bool FacebookPayments::ReadCurrency(const QString& text)
{
    const bool isRead = TryRead(text, "the player's currency", [this](const Json& answer) {
        const Json& currency = Member(answer, "currency", Json::value_t::object);
        m_userCurrency = Text(currency, "user_currency");
        m_userCurrencyUSDExchangeInverse = Number(currency, "usd_exchange_inverse");
    });
    // The currency may have been read before the rate failed, so both are reset together. A rate
    // of 1 leaves dollar amounts unchanged.
    if (!isRead) {
        m_userCurrency.clear();
        m_userCurrencyUSDExchangeInverse = 1;
    }
    return isRead;
}

void FacebookPayments::OnPackagePrices(std::size_t package, const SocialCanvas::Result& result)
{
    // A failed package is not counted: with five packages, four good answers do not yet start the
    // calculation.
    if (!result.error.isEmpty() || !ReadPackage(result.text, m_coinPackages[package]))
        return;
    ++m_numCoinPackagesReturned;
    CheckForCompleteness();
}

bool FacebookPayments::ReadPackage(const QString& text, CoinPackage& package)
{
    return TryRead(text, "a coin package", [&package](const Json& answer) {
        package.url = Text(answer, "url");
        const Json& data = Member(answer, "data", Json::value_t::object);
        // Amounts are filed by currency code, a repeated code replacing the earlier amount. The
        // package is marked valid after the loop, so a bad entry does not get it that far.
        for (const Json& price : Member(data, "price", Json::value_t::array))
            package.price[Text(price, "currency")] = Number(price, "amount");
        package.valid = true;
    });
}

void FacebookPayments::CheckForCompleteness()
{
    // Runs after each good answer; whichever comes last gets past this check, be it the currency
    // or a package.
    if (!m_haveUserCurrency || m_numCoinPackagesReturned != int(m_coinPackages.size()))
        return;
    if (m_localPricesCalculated) {
        Debug::Log("local prices already calculated");
        return;
    }
    CalculateLocalPrices();
    m_localPricesCalculated = true;
}

void FacebookPayments::CalculateLocalPrices()
{
    Debug::Log("CalculateLocalPrices exchange rate = " + QString::number(m_userCurrencyUSDExchangeInverse));
    for (CoinPackage& package : m_coinPackages) {
        // A price listed in the player's currency is taken as it is. Otherwise the dollar price is
        // converted: 2.00 at a rate of 1.5 becomes 3.00. A package with neither price becomes
        // invalid.
        if (const auto own = package.price.find(m_userCurrency); own != package.price.end())
            package.localPrice = own->second;
        else if (const auto dollars = package.price.find(kUsDollars); dollars != package.price.end())
            package.localPrice = dollars->second * m_userCurrencyUSDExchangeInverse;
        else
            package.valid = false;
    }
}

QString FacebookPayments::FormatPrice(double price, const CurrencyData& currencyData)
{
    QLocale culture;
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString amount = culture.toString(price, 'f', 2);
    return currencyData.pre ? currencyData.symbol + amount : amount + currencyData.symbol;
}

void FacebookPayments::OnBuyCoins(const CoinPackage& priceData,
                                  const std::shared_ptr<TessaroConnector::CommerceProduct>& product)
{
    Debug::Log("OnBuyCoins");
    // Kept in a member because OnPayment gets only the canvas's answer and needs the product for
    // the verification.
    m_activeProduct = product;
    auto* canvas = SocialCanvas::Find();
    if (!canvas)
        return;
    canvas->Pay({.product = priceData.url, .action = "purchaseitem", .quantity = 1},
                {this, &FacebookPayments::OnPayment});
}

void FacebookPayments::OnPayment(const SocialCanvas::Result& result)
{
    QString paymentId;
    QString signedRequest;
    // An answer with an error is not parsed at all. Both members must be present, or the payment
    // counts as failed and nothing is verified.
    const bool isRead = result.error.isEmpty() && TryRead(result.text, "the payment", [&](const Json& answer) {
                            paymentId = Text(answer, "payment_id");
                            signedRequest = Text(answer, "signed_request");
                        });
    if (!isRead) {
        Debug::Log("Payment error");
        return;
    }
    Debug::Log("Payment complete");
    Debug::Log("Payment id:" + paymentId);
    // The payment id goes only to the log; the signed request is what is handed over for
    // verification.
    Vantorra::CommerceMethods::VerifyCoinsInAppPurchase(m_activeProduct, signedRequest, 0, {}, 0,
                                                        {this, &FacebookPayments::PurchaseComplete});
}

} // namespace Vorlex
