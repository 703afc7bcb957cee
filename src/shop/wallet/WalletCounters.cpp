#include "shop/wallet/WalletCounters.h"

#include "framework/effects/AnimateLabel.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using Vantorra::CommerceMethods;

namespace {

constexpr Engine::Seconds kRollDuration{0.4};

void RollTo(Engine::Label* label, qint64 balance)
{
    Engine::GetComponent<Framewell::AnimateLabel>(label)->Animate(balance, label->Text().toInt(), kRollDuration);
}

} // namespace

void CoinCounter::OnEnable()
{
    if (!Vantorra::VantorraHost::IsInitialized())
        return;
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletCoins())
        m_coinText->SetText(Framewell::LocalizationManager::Integer(wallet->amount));
}

void CoinCounter::Start()
{
    CommerceMethods::RegisterCoinWalletListener({this, &CoinCounter::OnCoinWalletUpdated});
}

void CoinCounter::OnCoinWalletUpdated(const CommerceMethods::WalletPtr& wallet)
{
    if (wallet)
        RollTo(m_coinText, wallet->amount);
}

void InkCounter::OnEnable()
{
    if (!Vantorra::VantorraHost::IsInitialized())
        return;
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletInk()) {
        m_inkText->SetText(Framewell::LocalizationManager::Integer(wallet->amount));
        FillGauge(wallet->amount);
    }
}

void InkCounter::Start()
{
    CommerceMethods::RegisterInkWalletListener({this, &InkCounter::OnInkWalletUpdated});
}

void InkCounter::OnInkWalletUpdated(const CommerceMethods::WalletPtr& wallet)
{
    if (!wallet)
        return;
    RollTo(m_inkText, wallet->amount);
    FillGauge(wallet->amount);
}

void InkCounter::FillGauge(qint64 ink)
{
    const qint64 capacity = CommerceMethods::GetMaximumInkLevel();
    m_inkProgressSlider->SetFillAmount(capacity > 0 ? qreal(ink) / qreal(capacity) : 0);
}

} // namespace Vorlex
