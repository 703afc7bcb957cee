#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "connector/commerce/CommerceWallet.h"
#include "framework/offers/CellScript.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"
#include "shop/store/BuyButtonController.h"

namespace Vorlex {

using ChipWallet = std::shared_ptr<TessaroConnector::CommerceWallet>;

/// The line under the team hub that tells when the next chips come.
class TimeUntilChipsRefill : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* chipText MEMBER m_chipText)
    Q_PROPERTY(QQuickItem* tagLine MEMBER m_tagLine)

public:
    static constexpr int ChipsPerFill = 10;
    static constexpr qint64 kRefillCeiling = 100;

    /// Minutes to the next hourly refill, 1 to 60, on either side of the reference time.
    [[nodiscard]] static int MinutesUntilRefill(qint64 referenceMs, qint64 nowMs);

    void OnChipWalletUpdated(const ChipWallet& wallet);

protected:
    void Start() override;

private:
    Engine::Label* m_chipText = nullptr;
    QQuickItem* m_tagLine = nullptr;
};

/// The team Play button, which needs a few chips unless a team game goes on.
class TeamPlayButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* text MEMBER m_text)
    Q_PROPERTY(Engine::Button* button MEMBER m_button)

public:
    static constexpr int kMinimumChips = 10;

    void OnChipWalletUpdated(const ChipWallet& wallet);
    Q_INVOKABLE void OnWillShow();

protected:
    void Start() override;

private:
    Engine::Label* m_text = nullptr;
    Engine::Button* m_button = nullptr;
};

/// The player's chips, rolling to each new balance. Its label carries an AnimateLabel.
class ChipCounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* chipText MEMBER m_chipText)

public:
    void OnChipWalletUpdated(const ChipWallet& wallet);

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Label* m_chipText = nullptr;
};

/// A row that sells one chip pack, in the offer of more chips. The last chip pack of its list sits a little lower.
class ChipPackController : public Framewell::CellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString normalCellBackground MEMBER normalCellBackground)
    Q_PROPERTY(QString bottomCellBackground MEMBER bottomCellBackground)
    Q_PROPERTY(Engine::Label* amountText MEMBER m_amountText)
    Q_PROPERTY(Engine::Label* descriptionText MEMBER m_descriptionText)
    Q_PROPERTY(Engine::Picture* iconImage MEMBER m_iconImage)
    Q_PROPERTY(Vorlex::BuyButtonController* buyButton MEMBER m_buyButton)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)

public:
    using ProductPtr = BuyButtonController::ProductPtr;

    static constexpr int heightNormalCell = 120;
    static constexpr int heightBottomCell = 140;

    /// With the product that was bought, after each purchase that succeeded.
    Engine::Event<ProductPtr> productPurchased;

    void SetProductInfo(const ProductPtr& product, const QString& amount, const QString& description,
                        const QString& icon);
    void SetAsNormal();
    void SetAsBottom();

    /// Fills the row from its offer configuration, which is named after the product.
    void Initialize(const Framewell::CellConfig& config) override;

    [[nodiscard]] const ProductPtr& product() const { return m_product; }

    QString normalCellBackground;
    QString bottomCellBackground;

protected:
    void Start() override;

private:
    void SetStyle(const QString& background, int height);
    void ProductPurchased(const ProductPtr& bought);

    Engine::Label* m_amountText = nullptr;
    Engine::Label* m_descriptionText = nullptr;
    Engine::Picture* m_iconImage = nullptr;
    BuyButtonController* m_buyButton = nullptr;
    QQuickItem* m_background = nullptr;
    ProductPtr m_product;
    bool m_inOffer = false;
};

} // namespace Vorlex
