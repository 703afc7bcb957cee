/*
 * Holds one manager per ad format and replaces them when a different configuration arrives.
 * Initialize clears the old managers, parses the JSON and passes each format that is present to
 * its manager. The accessors build a manager on demand, so they can be called even before
 * Initialize.
 */
#include "shop/ads/AdSupport.h"

#include "framework/core/Debug.h"
#include "platform/engine/PerRun.h"

namespace QORAdSupport {

namespace {

struct Managers {
    std::unique_ptr<BannerManager> m_bannerManager;
    std::unique_ptr<InterstitialManager> m_interstitialManager;
    std::unique_ptr<RewardedVideoManager> m_rewardedVideoManager;
    // The text in force, or nothing; it decides both IsInitialized and whether a repeated
    // Initialize is skipped.
    std::optional<QString> m_initializedJsonConfig;
};

Engine::PerRun<Managers> s_managers;

template <class Manager>
Manager& Made(std::unique_ptr<Manager>& manager)
{
    if (!manager)
        manager = std::make_unique<Manager>();
    return *manager;
}

} // namespace

void Log(const QString& message)
{
    AdSupport::Log(message);
}

void AdSupport::Log(const QString& message)
{
    Framewell::Debug::Log("(QORAdSupport) => " + message);
}

void AdSupport::Initialize(const QString& jsonConfig)
{
    if (jsonConfig.isEmpty()) {
        Log("Provided configuration is empty, will not initialize QORAdSupport");
        return;
    }
    if (s_managers->m_initializedJsonConfig == jsonConfig) {
        Log("Already initialized with provided configuration");
        return;
    }
    Log("Initializing QORAdSupport with configuration <" + jsonConfig + ">");
    Clear();
    const AdConfiguration configuration = AdConfiguration::Parse(jsonConfig);
    // A format left out of the configuration keeps the new manager that Clear made, without an
    // Initialize call.
    if (configuration.banner)
        Banner().Initialize(*configuration.banner);
    if (configuration.interstitial)
        Interstitial().Initialize(*configuration.interstitial);
    if (configuration.rewardedVideo)
        RewardedVideo().Initialize(*configuration.rewardedVideo);
    // Recorded last, so a text that Parse throws on does not count as in force, and sending it
    // again makes a new attempt.
    s_managers->m_initializedJsonConfig = jsonConfig;
}

void AdSupport::Clear()
{
    // The old managers are terminated before the assignments below destroy them, so a reference
    // taken from an accessor must not be kept across this call.
    Interstitial().Terminate();
    Banner().Terminate();
    RewardedVideo().Terminate();
    s_managers->m_interstitialManager = std::make_unique<InterstitialManager>();
    s_managers->m_bannerManager = std::make_unique<BannerManager>();
    s_managers->m_rewardedVideoManager = std::make_unique<RewardedVideoManager>();
    s_managers->m_initializedJsonConfig.reset();
}

bool AdSupport::IsInitialized()
{
    return s_managers->m_initializedJsonConfig.has_value();
}

BannerManager& AdSupport::Banner()
{
    return Made(s_managers->m_bannerManager);
}

InterstitialManager& AdSupport::Interstitial()
{
    return Made(s_managers->m_interstitialManager);
}

RewardedVideoManager& AdSupport::RewardedVideo()
{
    return Made(s_managers->m_rewardedVideoManager);
}

} // namespace QORAdSupport
