#pragma once

#include "connector/messages/CachedResponse.h"
#include "gameserver/model/achievements/GameAchievement.h"

namespace Vantorra {

/// The player's progress on one level of an achievement.
struct UserAchievement : TessaroConnector::Response {
    qint64 achivementId = 0;
    int applicationId = 0;
    bool completed = false;
    qint64 stepsComplete = 0;
    float totalProgress = 0;
    qint64 userId = 0;

    TESSARO_RECORD(UserAchievement, Response, achivementId, applicationId, completed, stepsComplete, totalProgress,
                   userId)
};

/// One level of a kind of achievement.
struct Achievement : TessaroConnector::CachedResponse {
    qint64 achievementId = 0;
    int applicationId = 0;
    bool hidden = false;
    int level = 0; ///< Counts from 1 within the kind.
    QString name_;
    GameAchievement achievement{};
    bool oneTime = false;
    int order = 0;
    int pointValue = 0;
    qint64 steps = 0; ///< What it takes to complete the level.
    UserAchievement userAchievement;
    TessaroConnector::OptionalText data;

    [[nodiscard]] const QString& name() const { return name_; }

    /// The name of a kind also sets `achievement`.
    void SetName(const QString& name)
    {
        name_ = name;
        achievement = GameAchievementNamed(name).value_or(achievement);
    }

    [[nodiscard]] bool IsCompleted() const { return userAchievement.completed; }
    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(achievementId); }

    void OnRead() override { SetName(name_); }

    TESSARO_RECORD(Achievement, CachedResponse, achievementId, applicationId, hidden, level, name_,
                   Renamed("name", name_), achievement, oneTime, order, pointValue, steps, userAchievement, data)
};

/// The levels of one kind, in the server's order. None of them is null.
using AchievementLevels = std::vector<std::shared_ptr<Achievement>>;

/// Every level of every kind.
struct AchievementList : TessaroConnector::CachedResponse {
    static constexpr char kCacheIdentifier[] = "achievementList";

    TessaroConnector::List<std::shared_ptr<Achievement>> achievement; ///< None of them is null.

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    void OnRead() override
    {
        if (achievement.IsPresent())
            std::erase(achievement.Edit(), nullptr);
    }

    TESSARO_RECORD(AchievementList, CachedResponse, achievement)
};

} // namespace Vantorra
