#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/native/SocialCanvas.h"

#include <QStringList>

#include <array>
#include <map>
#include <memory>

namespace Vorlex {

/// Coins bought through the social network's pay dialog, where the game runs in its canvas rather than on a phone. The
/// prices come from the network in the player's currency; the signed payment is a receipt for the game server.
class FacebookPayments : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The network's object ids of the five coin packages, in order.
    Q_PROPERTY(QStringList objectIds READ ObjectIds WRITE SetObjectIds)

public:
    struct CurrencyData {
        QString symbol;
        bool pre = true; ///< The symbol stands before the amount.
    };

    struct CoinPackage {
        QString url;
        int numCoins = 0;
        QString objectID;
        std::map<QString, double> price;
        double localPrice = 0;
        bool valid = false;
    };

    static constexpr std::array kCoinsPerPackage{200, 550, 1800, 6500, 150000};

    void GetUserCurrency();
    void GetPackagePrices();
    void OnLoggedIn();
    void OnBuyCoins(const CoinPackage& priceData, const std::shared_ptr<TessaroConnector::CommerceProduct>& product);
    void PurchaseComplete(bool /*success*/) { }

    [[nodiscard]] static QString FormatPrice(double price, const CurrencyData& currencyData);

    [[nodiscard]] const std::map<QString, CurrencyData>& currencyDataTable() const { return m_currencyDataTable; }
    [[nodiscard]] const std::array<CoinPackage, kCoinsPerPackage.size()>& coinPackages() const
    {
        return m_coinPackages;
    }
    [[nodiscard]] const QString& userCurrency() const { return m_userCurrency; }
    [[nodiscard]] bool localPricesCalculated() const { return m_localPricesCalculated; }
    [[nodiscard]] int numCoinPackagesReturned() const { return m_numCoinPackagesReturned; }

protected:
    void Start() override;

private:
    [[nodiscard]] QStringList ObjectIds() const;
    void SetObjectIds(const QStringList& ids);

    void OnUserCurrency(const Platform::SocialCanvas::Result& result);
    void OnPackagePrices(std::size_t package, const Platform::SocialCanvas::Result& result);
    void OnPayment(const Platform::SocialCanvas::Result& result);
    void CheckForCompleteness();
    void CalculateLocalPrices();
    [[nodiscard]] bool ReadCurrency(const QString& text);
    [[nodiscard]] bool ReadPackage(const QString& text, CoinPackage& package);

    std::map<QString, CurrencyData> m_currencyDataTable;
    bool m_haveUserCurrency = false;
    int m_numCoinPackagesReturned = 0;
    QString m_userCurrency;
    double m_userCurrencyUSDExchangeInverse = 1;
    bool m_localPricesCalculated = false;
    std::shared_ptr<TessaroConnector::CommerceProduct> m_activeProduct;
    std::array<CoinPackage, kCoinsPerPackage.size()> m_coinPackages;
};

} // namespace Vorlex
