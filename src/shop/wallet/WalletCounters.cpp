/*
 * Shows the coin and ink balances from two sources: on enabling, the cached wallet is put up
 * without animation, and after Start each wallet update rolls the label to its new amount. RollTo
 * and ShowAtOnce use the label's AnimateLabel unchecked, so both labels must carry one.
 */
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
    Engine::GetComponent<Framewell::AnimateLabel>(label)->RollTo(balance, kRollDuration);
}

void ShowAtOnce(Engine::Label* label, qint64 balance)
{
    Engine::GetComponent<Framewell::AnimateLabel>(label)->Jump(balance);
}

} // namespace

void CoinCounter::OnEnable()
{
    if (!Vantorra::VantorraHost::IsInitialized())
        return;
    // With nothing cached, the label stays as it is until an update comes.
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletCoins())
        ShowAtOnce(m_coinText, wallet->amount);
}

void CoinCounter::Start()
{
    CommerceMethods::RegisterCoinWalletListener({this, &CoinCounter::OnCoinWalletUpdated});
}

void CoinCounter::OnCoinWalletUpdated(const CommerceMethods::WalletPtr& wallet)
{
    // An update without a wallet is ignored, so the last balance stays.
    if (wallet)
        RollTo(m_coinText, wallet->amount);
}

void InkCounter::OnEnable()
{
    if (!Vantorra::VantorraHost::IsInitialized())
        return;
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletInk()) {
        ShowAtOnce(m_inkText, wallet->amount);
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
    // Dividing as qreal keeps the fraction, so 150 of 200 fills 0.75. A capacity of 0 empties the
    // gauge instead of dividing by zero.
    m_inkProgressSlider->SetFillAmount(capacity > 0 ? qreal(ink) / qreal(capacity) : 0);
}

} // namespace Vorlex
