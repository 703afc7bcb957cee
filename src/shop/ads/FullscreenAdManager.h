/*
 * Keeps the placements of one ad format and decides whether each may show now. Initialize builds
 * the placements and stores two things under each rule's id: its configured limits and its running
 * counters. Callers load a placement, ask IsReady and IsTimeForPlacement, then call Show, which
 * repeats neither check. Placements refer to rules by id, so those that name the same rule share
 * its counters. Counters move in two places: IsTimeForPlacement when told to tick, and Show.
 */
#pragma once

#include "platform/engine/time/Clock.h"
#include "shop/ads/AdInterval.h"
#include "shop/ads/AdSupportLog.h"
#include "shop/ads/IFullscreenPlacement.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace QORAdSupport {

/// What the two full-screen formats share: their placements by name, kept in configuration order, and the pacing
/// rules that the placements name, with their counters.
template <std::derived_from<IFullscreenPlacement> T>
class FullscreenAdManager {
public:
    FullscreenAdManager() = default;
    FullscreenAdManager(const FullscreenAdManager&) = delete;
    FullscreenAdManager& operator=(const FullscreenAdManager&) = delete;
    virtual ~FullscreenAdManager() = default;

    // An override has to call this one before it uses the placements, since the list is empty
    // until then.
    virtual void Initialize(const AdFormatConfiguration& configuration);
    /// The placements leave the network's events; everything else stays as it is.
    virtual void Terminate();

    [[nodiscard]] bool IsInitialized() const { return m_initialized; }
    [[nodiscard]] bool HasPlacements() const { return !m_placements.empty(); }
    [[nodiscard]] QStringList Placements() const;
    [[nodiscard]] QStringList DistinctAdUnitIds() const;

    void Load(const QString& placement);
    /// Counts an impression and asks the network, whether or not the ad is ready or due: callers ask first.
    void Show(const QString& placement);
    [[nodiscard]] bool IsReady(const QString& placement) const;

    /// Whether the placement's pacing rule lets it show now. With `tick`, the check is counted on the rule whatever
    /// the answer. A placement that is not configured may never show; one without a rule always may.
    [[nodiscard]] bool IsTimeForPlacement(const QString& placement, bool tick);

    // The manager keeps ownership. Null for an empty name or one that is not configured.
    [[nodiscard]] T* GetPlacement(const QString& placement) const;
    /// The first placement of that ad unit.
    [[nodiscard]] std::optional<QString> GetPlacementName(const QString& adUnitId) const;
    // Null when no rule has the id. An empty id finds none either, as Initialize does not store
    // one.
    [[nodiscard]] const AdIntervalConfiguration* GetAdIntervalConfiguration(const QString& intervalId) const;
    [[nodiscard]] AdInterval* GetAdInterval(const QString& intervalId);

protected:
    [[nodiscard]] static QString Describe(const T& placement)
    {
        return placement.Name() + " <" + placement.AdUnitId() + ">";
    }

    // Set by the first Initialize and left set by Terminate, so a manager takes one configuration;
    // a new configuration needs a new manager.
    bool m_initialized = false;
    // A vector and not a map, because configuration order decides which placement comes first for
    // a shared ad unit. Lookups by name scan it.
    std::vector<std::pair<QString, std::unique_ptr<T>>> m_placements;
    // Filled in step with m_intervals, id for id. IsTimeForPlacement relies on this: once it has
    // found a rule here, it dereferences the counters without a null check.
    std::map<QString, AdIntervalConfiguration> m_intervalConfigurations;
    std::map<QString, AdInterval> m_intervals;
};

template <std::derived_from<IFullscreenPlacement> T>
void FullscreenAdManager<T>::Initialize(const AdFormatConfiguration& configuration)
{
    if (m_initialized) {
        Log("Already initialized!");
        return;
    }
    // Set ahead of the checks below, so even a configuration without placements counts as the one
    // initialization.
    m_initialized = true;
    if (!configuration.HasPlacements()) {
        Log(QString("No placements in configuration for type ") + T::kClassName);
        return;
    }
    for (const AdPlacementConfiguration& entry : configuration.placements) {
        // A placement without a name could not be reached, since GetPlacement turns the empty name
        // away.
        if (entry.name.value_or(QString()).isEmpty())
            continue;
        // Held by pointer so that the object keeps its address: its event handlers may capture it,
        // and both the vector's growth and the move below shift only the pointer.
        auto placement = std::make_unique<T>();
        placement->Initialize(entry);
        // Comes after the placement's Initialize, which brings the ad unit id that the handlers
        // compare events with.
        placement->SetupEventListeners();
        const auto same =
            std::ranges::find(m_placements, placement->Name(), &std::pair<QString, std::unique_ptr<T>>::first);
        if (same == m_placements.end()) {
            m_placements.emplace_back(placement->Name(), std::move(placement));
            continue;
        }
        // The replaced placement would otherwise go on following the network's events for its ad unit.
        same->second->RemoveEventListeners();
        // For a repeated name the last entry wins but takes the place of the first: names A, B, A
        // leave the second A at index 0 and B at index 1.
        same->second = std::move(placement);
    }
    if (!configuration.HasIntervals())
        return;
    for (const AdIntervalConfiguration& entry : configuration.intervals) {
        const QString id = entry.id.value_or(QString());
        if (id.isEmpty())
            continue;
        // A repeated id overwrites the limits and the counters together, which keeps the two maps
        // in step.
        m_intervalConfigurations[id] = entry;
        m_intervals.insert_or_assign(id, AdInterval::Create(id));
    }
}

template <std::derived_from<IFullscreenPlacement> T>
void FullscreenAdManager<T>::Terminate()
{
    for (const auto& [name, placement] : m_placements)
        placement->RemoveEventListeners();
}

template <std::derived_from<IFullscreenPlacement> T>
QStringList FullscreenAdManager<T>::Placements() const
{
    QStringList names;
    for (const auto& [name, placement] : m_placements)
        names.append(name);
    return names;
}

template <std::derived_from<IFullscreenPlacement> T>
QStringList FullscreenAdManager<T>::DistinctAdUnitIds() const
{
    QStringList ids;
    for (const auto& [name, placement] : m_placements) {
        if (!ids.contains(placement->AdUnitId()))
            ids.append(placement->AdUnitId());
    }
    return ids;
}

template <std::derived_from<IFullscreenPlacement> T>
void FullscreenAdManager<T>::Load(const QString& name)
{
    T* placement = GetPlacement(name);
    if (!placement)
        return;
    // Skips the request while an ad is waiting. Readiness may belong to the ad unit, so a load
    // made for another placement can satisfy this one.
    if (placement->IsReady()) {
        Log("Ad already loaded for placement " + Describe(*placement));
        return;
    }
    Log("Attempting to load ad for placement " + Describe(*placement));
    placement->Load();
}

template <std::derived_from<IFullscreenPlacement> T>
void FullscreenAdManager<T>::Show(const QString& name)
{
    T* placement = GetPlacement(name);
    if (!placement)
        return;
    Log("Attempting to show ad for placement " + Describe(*placement));
    // The impression is counted before the network is asked, so it stands even if no ad appears. A
    // placement without a rule has nothing to count on.
    if (AdInterval* interval = GetAdInterval(placement->IntervalId()))
        interval->Shown();
    placement->Show();
}

template <std::derived_from<IFullscreenPlacement> T>
bool FullscreenAdManager<T>::IsReady(const QString& name) const
{
    const T* placement = GetPlacement(name);
    return placement && placement->IsReady();
}

template <std::derived_from<IFullscreenPlacement> T>
bool FullscreenAdManager<T>::IsTimeForPlacement(const QString& name, bool tick)
{
    Log("Check if time to show placement " + name);
    const T* placement = GetPlacement(name);
    if (!placement) {
        Log("No ad placement found for placement " + name);
        return false;
    }
    // An id that matches no configured rule is treated like an empty one: the placement is not
    // paced at all.
    const AdIntervalConfiguration* rule = GetAdIntervalConfiguration(placement->IntervalId());
    if (!rule) {
        Log("No interval configuration found for placement " + Describe(*placement));
        return true;
    }
    AdInterval& counters = *GetAdInterval(placement->IntervalId());
    // Minutes with their fraction: 90 seconds are 90,000 / 60,000 = 1.5, which is short of a
    // timeDelay of 2 but satisfies one of 1.
    const double minutes = double(counters.LastImpressionDate().msecsTo(Engine::Clock::Now())) / 60'000;

    bool result = true;
    // Notes a failed limit and carries on instead of returning, so the log lists each limit that
    // holds the ad back and the tick at the end is still reached.
    const auto limit = [&](bool fails, const QString& line) {
        if (!fails)
            return;
        Log(line);
        result = false;
    };
    // A negative delay switches its limit off, so the counts are compared as signed 64-bit numbers.
    const auto below = [](quint32 count, int delay) { return qint64(count) < qint64(delay); };
    // With a tickDelay of 3, counts 0 to 2 hold the ad back and 3 lets it pass. With 0 or less no
    // count is below the limit.
    limit(below(counters.TickCount(), rule->tickDelay),
          QString("tickDelay: %1 TickCount: %2").arg(rule->tickDelay).arg(counters.TickCount()));
    limit(below(counters.SessionTickCount(), rule->sessionTickDelay),
          QString("sessionTickDelay: %1 SessionTickCount: %2")
              .arg(rule->sessionTickDelay)
              .arg(counters.SessionTickCount()));
    limit(below(counters.TotalTickCount(), rule->totalTickDelay),
          QString("totalTickDelay: %1 TotalTickCount: %2").arg(rule->totalTickDelay).arg(counters.TotalTickCount()));
    limit(rule->timeDelay > minutes,
          QString("timeDelay: %1 timeSpanSinceLastImpression: %2").arg(rule->timeDelay).arg(minutes));
    // Zero or less means no daily cap. With a cap of 5, four impressions today still pass and five
    // do not.
    if (rule->maxImpressions > 0) {
        const quint32 today = counters.TodayImpressionCount();
        limit(qint64(today) >= rule->maxImpressions,
              QString("maxImpressions: %1 TodayImpressionCount: %2").arg(rule->maxImpressions).arg(today));
    }
    // Done after the limits are read, so a check does not count towards its own answer.
    if (tick)
        counters.Tick();
    Log("Check if time to show placement " + Describe(*placement) + "  returning " + (result ? "True" : "False"));
    return result;
}

template <std::derived_from<IFullscreenPlacement> T>
T* FullscreenAdManager<T>::GetPlacement(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = std::ranges::find(m_placements, name, &std::pair<QString, std::unique_ptr<T>>::first);
    return found == m_placements.end() ? nullptr : found->second.get();
}

template <std::derived_from<IFullscreenPlacement> T>
std::optional<QString> FullscreenAdManager<T>::GetPlacementName(const QString& adUnitId) const
{
    for (const auto& [name, placement] : m_placements) {
        if (placement->AdUnitId() == adUnitId)
            return name;
    }
    return std::nullopt;
}

template <std::derived_from<IFullscreenPlacement> T>
const AdIntervalConfiguration* FullscreenAdManager<T>::GetAdIntervalConfiguration(const QString& intervalId) const
{
    const auto found = m_intervalConfigurations.find(intervalId);
    return found == m_intervalConfigurations.end() ? nullptr : &found->second;
}

template <std::derived_from<IFullscreenPlacement> T>
AdInterval* FullscreenAdManager<T>::GetAdInterval(const QString& intervalId)
{
    // Entries of a std::map keep their address when others are added, so the pointer stays good
    // while the manager lives.
    const auto found = m_intervals.find(intervalId);
    return found == m_intervals.end() ? nullptr : &found->second;
}

} // namespace QORAdSupport
