/*
 * Runs the single host of the help center. The first host to awake registers itself in per-run
 * statics, and the static Open and Close forward to it, doing nothing when there is none. Opening
 * stores the caller's values in the settings before it shows the container and pushes the main
 * view; closing restores the frame rate and hides the container.
 */
#include "helpcenter/entry/QorCenter.h"

#include "helpcenter/core/Dispatcher.h"
#include "helpcenter/core/WorkerPool.h"
#include "helpcenter/settings/QorCenterSettings.h"
#include "helpcenter/views/HelpCenterViews.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Clock.h"

namespace QorCenterTool {
namespace {

struct Statics {
    QorCenter::QorCenterEvent onInteraction;
    QPointer<QorCenter> instance;
    // Incremented before use, so the first host of a run gets 1.
    std::int32_t lastInstanceId = 0;
};

Engine::PerRun<Statics> s_statics;

} // namespace

QorCenter::QorCenterEvent& QorCenter::OnInteraction()
{
    return s_statics->onInteraction;
}

QorCenter* QorCenter::Instance()
{
    return s_statics->instance;
}

bool QorCenter::IsOpen()
{
    const QorCenter* host = Instance();
    return host && host->_container && Engine::IsActive(host->_container);
}

void QorCenter::Awake()
{
    // A second host removes its own item and leaves the first one registered.
    if (Instance() && Instance() != this) {
        Engine::Destroy(Item());
        return;
    }
    if (!Engine::GetComponent<Dispatcher>(Item()))
        Engine::AddComponent<Dispatcher>(Item());
    s_statics->instance = this;
    _instanceId = ++s_statics->lastInstanceId;
    if (_container)
        Engine::SetActive(_container, false);
}

void QorCenter::OnDestroy()
{
    // A host that Awake turned away must not clear the registration of the real one.
    if (Instance() != this)
        return;
    s_statics->instance = nullptr;
    // Nothing waits for a download; aborting lets its thread end now rather than at its time-out.
    WorkerPool::AbortDownloads();
}

void QorCenter::Open(qint64 userId, const QString& language, const std::optional<QString>& username)
{
    if (QorCenter* host = Instance())
        host->OpenQorCenter(userId, language, username);
}

void QorCenter::Open(qint64 userId)
{
    // Keeps the language already in the settings, but clears the username.
    Open(userId, QorCenterSettings::Language(), std::nullopt);
}

void QorCenter::Close()
{
    if (QorCenter* host = Instance())
        host->CloseQorCenter();
}

void QorCenter::TriggerEvent(const QorCenterEventArgs& args)
{
    // The sender is null when no host is registered; handlers must allow for that.
    if (OnInteraction().HasHandlers())
        OnInteraction().Raise(Instance(), args);
}

void QorCenter::OpenQorCenter(qint64 userId, const QString& language, const std::optional<QString>& username)
{
    // Must be read before the next line replaces it, as closing restores this value.
    _originalFrameRate = Engine::Clock::TargetFrameRate();
    Engine::Clock::SetTargetFrameRate(QorCenterSettings::FrameRate());
    QorCenterSettings::UserId() = userId;
    QorCenterSettings::Language() = language;
    QorCenterSettings::Username() = username;
    // The tap that opened the help center, and its second tap, are for the screen beneath.
    Engine::Input::HoldTaps();
    Engine::SetActive(_container, true);
    // Raised once the container is active, so a handler that asks IsOpen gets true.
    TriggerEvent({"Main", QorCenterEventType::QorCenterOpen});
    if (_navigation) {
        const auto id = static_cast<qint64>(_instanceId);
        _navigation->Push<HelpCenterMainViewController>(
            std::make_shared<HelpCenterViewModel>(id, QorCenterSettings::Title().value_or(Tag), QString()));
    }
}

void QorCenter::CloseQorCenter()
{
    Engine::Clock::SetTargetFrameRate(_originalFrameRate);
    // Raised before the container is hidden, so handlers still see the help center as open.
    TriggerEvent({"Main", QorCenterEventType::QorCenterClose});
    // Nor do the taps that closed it reach what it uncovers.
    Engine::Input::HoldTaps();
    Engine::SetActive(_container, false);
}

} // namespace QorCenterTool
