#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"
#include "shop/ads/RewardedVideoManager.h"
#include "shop/offers/ProductButton.h"

#include <QPointer>

namespace Vorlex {

class BoosterABButton;

/// The popup beside a booster button, shared by the screen's booster buttons: pay the booster's price, or watch a video
/// for it. A result always goes to the button that asked for it, even when the popup has moved to another one since.
class ActivateBoosterPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panelBG MEMBER m_panelBG)
    Q_PROPERTY(QQuickItem* rectTransform MEMBER m_rectTransform)
    Q_PROPERTY(Engine::Label* inkPrice MEMBER m_inkPrice)
    Q_PROPERTY(Engine::Label* rewardedPrice MEMBER m_rewardedPrice)
    Q_PROPERTY(Vorlex::ProductButton* rewardedVideoButton MEMBER m_rewardedVideoButton)
    /// The button that the popup was opened for, for the panel to point at.
    Q_PROPERTY(QQuickItem* target READ Target NOTIFY targetChanged)

public:
    void Initialize(BoosterABButton* btn, bool rotate);

    Q_INVOKABLE void BuyProduct();
    Q_INVOKABLE void WatchAds();
    /// Closes the popup and lets its button show its state again.
    Q_INVOKABLE void Dismiss();

    void OnReceivedVideoReward(const QORAdSupport::RewardedVideoManager::RewardedVideoData& data);
    void OnRewardedVideoFailedToPlay(const QString& errorMsg);
    void OnLoaded(const std::optional<QString>& msg);

    [[nodiscard]] BoosterABButton* boosterButton() const { return m_boosterButton; }
    [[nodiscard]] QQuickItem* Target() const;

signals:
    void targetChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PurchaseDone(const QPointer<BoosterABButton>& ordered, bool successful);
    /// Marks the booster of that button activated, and shows it so.
    void Activated(BoosterABButton* button);
    void RemoveVideoListeners();
    void UpdateInkPrice();
    void UpdateRewardedPrice();

    QPointer<BoosterABButton> m_boosterButton;
    /// The button whose video plays.
    QPointer<BoosterABButton> m_watchingFor;
    QQuickItem* m_panelBG = nullptr;
    QQuickItem* m_rectTransform = nullptr;
    Engine::Label* m_inkPrice = nullptr;
    Engine::Label* m_rewardedPrice = nullptr;
    ProductButton* m_rewardedVideoButton = nullptr;
    /// Holds the subscriptions to the video's result.
    QObject m_videoListener;
};

} // namespace Vorlex
