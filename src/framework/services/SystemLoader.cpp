/*
 * Loads the registered systems one after another in a routine that spreads over frames. A
 * registration stays in the list until its system reports that it is loaded, so one list tells
 * what is left to do, what still blocks others and what may not be registered again. The list is
 * searched anew for each step, so a system registered during the loading is picked up too.
 */
#include "framework/services/SystemLoader.h"

#include "framework/conditions/TimeUtils.h"

#include <algorithm>
#include <stdexcept>

namespace Framewell {

using namespace Engine;

void SystemLoader::RegisterLoadable(ILoadableSystem& system, const QString& name)
{
    if (IsRegistered(&system))
        throw std::invalid_argument("The system is registered already: " + name.toStdString());
    m_registeredSystems.push_back({&system, name});
}

bool SystemLoader::ReadyToGo(const ILoadableSystem& system) const
{
    // If A needs B and both are in the list, A has to wait; once B has loaded and left the list, A
    // is ready.
    return std::ranges::none_of(system.GetDependencies(), [this](const auto* other) { return IsRegistered(other); });
}

void SystemLoader::LoadSystems()
{
    if (m_shouldAutoRun)
        Debug::LogError("[SystemLoader] Should not call LoadSystems manually when auto run set to true!");
    StartLoading();
}

void SystemLoader::Start()
{
    if (m_shouldAutoRun)
        StartLoading();
}

bool SystemLoader::IsRegistered(const ILoadableSystem* system) const
{
    return std::ranges::find(m_registeredSystems, system, &Registration::system) != m_registeredSystems.end();
}

void SystemLoader::StartLoading()
{
    // A second routine would start the system that is loading once more.
    if (!m_loading.IsRunning())
        m_loading = StartRoutine(LoadAll());
}

Routine SystemLoader::LoadAll()
{
    while (!m_registeredSystems.empty()) {
        // The oldest ready system goes first. With A (which needs B), B and C registered in that
        // order, they load as B, A, C.
        const auto next = std::ranges::find_if(m_registeredSystems,
                                               [this](const auto& candidate) { return ReadyToGo(*candidate.system); });
        if (next == m_registeredSystems.end()) {
            Debug::LogError("[SYSTEM LOADER] The remaining systems depend on each other");
            co_return;
        }
        Routine load = Load(*next);
        co_await std::move(load);
        co_await NextFrame();
    }
    m_isInitialised = true;
    Debug::Log("[SYSTEM LOADER] All systems loaded");
}

// Takes a copy of the registration, because the list may grow while this routine waits, and a
// reference or iterator into it could then dangle.
Routine SystemLoader::Load(Registration next)
{
    Debug::Log("[SYSTEM LOADER] Loading system: " + next.name);
    const QDateTime start = Clock::Now();
    next.system->StartLoad();
    while (!next.system->IsLoaded())
        co_await NextFrame();
    Debug::Log("[SYSTEM LOADER] Finished load: " + next.name + " duration " + TimeUtils::ToText(Clock::Now() - start));
    // Only this removal unblocks the systems that depend on the finished one.
    std::erase_if(m_registeredSystems, [&next](const auto& other) { return other.system == next.system; });
}

} // namespace Framewell
