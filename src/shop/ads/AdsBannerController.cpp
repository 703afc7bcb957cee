#include "shop/ads/AdsBannerController.h"

#include "framework/navigation/VorlexViewController.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"
#include "shop/ads/AdSupport.h"

namespace Vorlex {

using QORAdSupport::AdSupport;
using Vantorra::UserMethods;

void AdsBannerController::Awake()
{
    s_viewController = Engine::GetComponentInParent<Framewell::VorlexViewController>(Item());
    s_viewController->OnWillShow.Subscribe(this, &AdsBannerController::OnWillShow);
    s_viewController->OnHidden.Subscribe(this, &AdsBannerController::OnHide);
    // The removal of ads may have been bought on another device while the banner shows.
    UserMethods::PlayerReadEvent().Subscribe(this, [this] {
        if (!UserMethods::AllowAds())
            HideBanner();
    });
}

void AdsBannerController::OnWillShow()
{
    LoadBanner();
    ShowBanner();
}

void AdsBannerController::OnHide()
{
    HideBanner();
}

void AdsBannerController::LoadBanner()
{
    if (!UserMethods::AllowAds() || bannerCreated || m_bannerPlacement.isEmpty())
        return;
    AdSupport::Banner().CreateBanner(m_bannerPlacement);
    SetBannerCreated(true);
}

void AdsBannerController::ShowBanner()
{
    if (UserMethods::AllowAds())
        AdSupport::Banner().ShowBanner(m_bannerPlacement, true);
}

void AdsBannerController::HideBanner()
{
    // A banner made before the player bought the removal of ads still goes when its screen hides.
    if (!UserMethods::AllowAds() && !bannerCreated)
        return;
    AdSupport::Banner().ShowBanner(m_bannerPlacement, false);
    AdSupport::Banner().DestroyBanner(m_bannerPlacement);
    SetBannerCreated(false);
}

void AdsBannerController::SetBannerCreated(bool isCreated)
{
    if (bannerCreated == isCreated)
        return;
    bannerCreated = isCreated;
    emit bannerChanged();
}

} // namespace Vorlex
