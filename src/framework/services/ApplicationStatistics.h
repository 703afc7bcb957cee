#pragma once

#include "framework/services/SystemLoader.h"

#include <optional>

namespace Framewell {

/// Counts and dates the app's launches and resumes, in the preferences.
class ApplicationStatistics : public Engine::Behaviour,
                              public Singleton<ApplicationStatistics>,
                              public ILoadableSystem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// None for what has never happened.
    using Date = std::optional<QDateTime>;

    struct ApplicationStatisticsData {
        int LaunchCount = 0;
        int ResumeCount = 0;
        Date FirstLaunchDate;
        Date PreviousLaunchDate;
        Date PreviousResumeDate;
        Date ThisLaunchDate;
        Date ThisResumeDate;
    };

    static constexpr auto prefsKey = "applicationStatistics";

    [[nodiscard]] int LaunchCount() const { return m_data.LaunchCount; }
    [[nodiscard]] int ResumeCount() const { return m_data.ResumeCount; }
    [[nodiscard]] Date FirstLaunchDate() const { return m_data.FirstLaunchDate; }
    [[nodiscard]] Date PreviousLaunchDate() const { return m_data.PreviousLaunchDate; }
    [[nodiscard]] Date PreviousResumeDate() const { return m_data.PreviousResumeDate; }

    bool IsLoaded() const override { return m_loaded; }
    void StartLoad() override;
    std::vector<ILoadableSystem*> GetDependencies() const override { return {}; }

    /// Throws a JsonError for a stored record that cannot be read.
    void LoadData();
    void SaveData() const;

protected:
    void Awake() override;

private:
    void OnFocusChanged(bool hasFocus);

    ApplicationStatisticsData m_data;
    bool m_loaded = false;
};

} // namespace Framewell
