/*
 * Decides whether the book promotion is due and opens it. TryShow checks the language, the period
 * and the configuration in turn, and stores the period only after the popup has been requested.
 */
#include "home/main/BookPromotion.h"

#include "framework/core/QORUtils.h"
#include "framework/offers/ModalNavigationController.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Preferences.h"

#include <QLocale>

namespace Vorlex {

namespace {

constexpr auto kShownKey = "brastelBookShown";
constexpr auto kConfiguration = "VorlexBookBrastel";
const QDate kFirstPeriodStart(2017, 11, 20);
const QDate kSecondPeriodStart(2017, 11, 27);

} // namespace

std::optional<int> BookPromotion::DuePeriod(int lastShown, QDate today)
{
    // The later period is tested first, since its dates also satisfy the earlier test. On 22
    // November 2017 a stored 0 gives 1 and a stored 1 gives nothing; from 27 November both give 2.
    if (today >= kSecondPeriodStart && (lastShown == 0 || lastShown == 1))
        return 2;
    if (today >= kFirstPeriodStart && lastShown == 0)
        return 1;
    return std::nullopt;
}

void BookPromotion::TryShow()
{
    if (QLocale(Framewell::QORUtils::GetPhoneLocale()).language() != QLocale::Swedish)
        return;
    auto& preferences = Platform::Preferences::Get();
    const auto period = DuePeriod(preferences.GetInt(kShownKey), Engine::Clock::Now().date());
    if (!period)
        return;
    const auto configuration = Framewell::FetchCellConfigHelper::FetchListProduct(kConfiguration);
    // Without its configuration no popup opens, and the period stays due.
    if (!configuration)
        return;
    Framewell::ModalNavigationController::Get().CreateCellView(configuration);
    preferences.SetInt(kShownKey, *period);
}

} // namespace Vorlex
