/*
 * Decides when the rating popup may open by itself, and records that it did. The switch, the days
 * since the last offer, one offer per app version and the number of rounds played must all allow
 * it. The settings come from the server configuration and the history from the local preferences.
 * ShouldShowRateUs is more than a question: a yes writes the offer down, so asking again on the
 * same version gives no.
 */
#include "account/rateus/IncentivisedRateUsPopupController.h"

#include "account/links/ProductLinks.h"
#include "account/login/RegisterUserViewController.h"
#include "account/rateus/RateUsController.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Device.h"
#include "platform/native/Launcher.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using Platform::Preferences;
using Vantorra::CommonMethods;

namespace {

// A day has 86,400 seconds of 10,000,000 ticks each.
constexpr qint64 kTicksPerDay = 864'000'000'000;
const QDate kFirstDay(1, 1, 1);

QString VersionCode()
{
    return QString::number(Platform::Device::Get().AppVersionCode());
}

bool IsSwitchedOn()
{
    const QString value = CommonMethods::GetSettingProperty("unityRateUsPopupEnabled").value_or("");
    return value.compare("true", Qt::CaseInsensitive) == 0;
}

int RequiredRounds()
{
    // A player counts as new while the version they registered with is still the installed one.
    // After an update the interval for returning players applies.
    const bool isNewPlayer =
        Preferences::Get().GetString(RegisterUserViewController::kRegistrationVersionKey) == VersionCode();
    return CommonMethods::GetSettingProperty(
        isNewPlayer ? "unityRateUsPopupNewUserRoundInterval" : "unityRateUsPopupReturningUserRoundInterval", 0);
}

} // namespace

qint64 IncentivisedRateUsPopupController::DateTicks(QDate date)
{
    // 1 January of year 1 gives 0, and the day after it gives 864,000,000,000.
    return (date.toJulianDay() - kFirstDay.toJulianDay()) * kTicksPerDay;
}

bool IncentivisedRateUsPopupController::TryShowRateUs()
{
    if (!ShouldShowRateUs())
        return false;
    ShowRateUsPopup();
    return true;
}

bool IncentivisedRateUsPopupController::ShouldShowRateUs()
{
    if (!IsSwitchedOn())
        return false;

    Preferences& preferences = Preferences::Get();
    const int dayInterval = CommonMethods::GetSettingProperty("unityRateUsPopupDayInterval", kDefaultDayInterval);
    bool isNumber = false;
    qint64 lastOffer = preferences.GetString(kLastTimeRatedKey, "0").toLongLong(&isNumber);
    // Text that isn't a number counts as no earlier offer, so a damaged entry can't block the
    // popup for good.
    if (!isNumber)
        lastOffer = 0;
    const qint64 today = DateTicks(Engine::Clock::Now().date());
    using namespace Framewell::Numbers;
    // With an interval of 10, an offer on the 1st blocks the 2nd to the 10th and allows the 11th.
    // The saturating arithmetic keeps a huge interval from overflowing into a date in the past.
    if (today < SaturatingSum(lastOffer, SaturatingProduct(qint64{dayInterval}, kTicksPerDay)))
        return false;

    const QString shownKey = kDidShowForVersionKey + VersionCode();
    if (preferences.GetInt(shownKey) == 1)
        return false;
    if (preferences.GetInt("userRoundsForThisVersion:" + VersionCode()) < RequiredRounds())
        return false;

    // Written only after all the checks have passed, so a refused attempt uses up neither the
    // version nor the interval.
    preferences.SetInt(shownKey, 1);
    preferences.SetString(kLastTimeRatedKey, QString::number(today));
    return true;
}

void IncentivisedRateUsPopupController::ShowRateUsPopup()
{
    RateUsController::Open();
}

void IncentivisedRateUsPopupController::OpenAppStorePage()
{
    Platform::Launcher::Get().OpenUrl(ProductLinks::StorePage());
}

} // namespace Vorlex
