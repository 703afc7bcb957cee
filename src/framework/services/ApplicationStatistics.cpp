/*
 * Counts launches and returns to focus, with their dates, in one JSON text in the preferences.
 * StartLoad reads the record and books the launch; each later gain of focus books a resume, and
 * both save at once.
 */
#include "framework/services/ApplicationStatistics.h"

#include "connector/json/JsonObject.h"
#include "framework/conditions/TimeUtils.h"
#include "platform/engine/Application.h"
#include "platform/native/Preferences.h"

#include <array>
#include <utility>

namespace Framewell {

using Platform::Preferences;
using TessaroConnector::JsonObject;

namespace {

using Data = ApplicationStatistics::ApplicationStatisticsData;

// Stands for a missing date in the stored text and is turned back into an empty one on loading.
constexpr auto kNever = "0001-01-01T00:00:00";

// Loading and saving both walk these tables, so a field listed here takes part in both. The names
// are the stored keys: renaming one would lose touch with values already saved.
constexpr std::array kCounts{std::pair{"LaunchCount", &Data::LaunchCount},
                             std::pair{"ResumeCount", &Data::ResumeCount}};
constexpr std::array kDates{
    std::pair{"FirstLaunchDate", &Data::FirstLaunchDate},
    std::pair{"PreviousLaunchDate", &Data::PreviousLaunchDate},
    std::pair{"PreviousResumeDate", &Data::PreviousResumeDate},
    std::pair{"ThisLaunchDate", &Data::ThisLaunchDate},
    std::pair{"ThisResumeDate", &Data::ThisResumeDate},
};

} // namespace

void ApplicationStatistics::Awake()
{
    SystemLoader::Instance()->RegisterLoadable(*this, "ApplicationStatistics");
    Engine::Application::OnFocusChanged().Subscribe(this, &ApplicationStatistics::OnFocusChanged);
}

void ApplicationStatistics::StartLoad()
{
    LoadData();
    const QDateTime now = Engine::Clock::Now();
    ++m_data.LaunchCount;
    // Only the first launch sets this; later ones keep the stored date.
    m_data.FirstLaunchDate = m_data.FirstLaunchDate.value_or(now);
    // After launches on Monday and Tuesday, the next on Friday makes Tuesday the previous date and
    // Friday the current one.
    m_data.PreviousLaunchDate = std::exchange(m_data.ThisLaunchDate, now);
    SaveData();
    m_loaded = true;
}

void ApplicationStatistics::OnFocusChanged(bool hasFocus)
{
    // A resume booked before loading would overwrite the stored record with counts that were never
    // read.
    if (!hasFocus || !m_loaded)
        return;
    ++m_data.ResumeCount;
    m_data.PreviousResumeDate = std::exchange(m_data.ThisResumeDate, Engine::Clock::Now());
    SaveData();
}

void ApplicationStatistics::LoadData()
{
    // Without a stored record, parsing starts from an empty object.
    const auto record = JsonObject::Parse(Preferences::Get().GetString(prefsKey, "{}").toStdString());
    for (const auto& [name, count] : kCounts)
        m_data.*count = record.Get<int>(name);
    for (const auto& [name, date] : kDates) {
        const auto text = record.Get<QString>(name);
        m_data.*date = text.isEmpty() || text == kNever ? Date() : TimeUtils::FromIsoText(text);
    }
}

void ApplicationStatistics::SaveData() const
{
    JsonObject record;
    for (const auto& [name, count] : kCounts)
        record.Set(name, m_data.*count);
    for (const auto& [name, date] : kDates)
        record.Set(name, m_data.*date ? TimeUtils::ToIsoText(*(m_data.*date)) : QString(kNever));
    Preferences::Get().SetString(prefsKey, QString::fromStdString(record.ToText()));
}

} // namespace Framewell
