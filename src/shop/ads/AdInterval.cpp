/*
 * Keeps the counters of one pacing rule and stores them as JSON under a preference key made from
 * the rule's id. Create sets the id and loads the record; after that, Tick and Shown change the
 * counters in memory, roll the day and save the whole record. Dates are stored as ISO text.
 */
#include "shop/ads/AdInterval.h"

#include "connector/json/JsonDocument.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Preferences.h"
#include "shop/ads/AdSupport.h"

namespace QORAdSupport {

using namespace TessaroConnector;

namespace {

QDateTime EarliestDate()
{
    return {QDate(1, 1, 1), QTime(0, 0)};
}

QString KeyOf(const QString& intervalId)
{
    return AdInterval::kKeyPrefix + intervalId;
}

} // namespace

QString AdInterval::ToDateString(const QDateTime& date)
{
    return date.toString(Qt::ISODateWithMs);
}

QDateTime AdInterval::FromDateString(const QString& text)
{
    // A text that cannot be read back counts as no impression yet.
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    return date.isValid() ? date : EarliestDate();
}

QString AdInterval::EarliestDateString()
{
    return ToDateString(EarliestDate());
}

AdInterval AdInterval::Create(const QString& intervalId)
{
    AdInterval interval;
    // The id is set first because Load may roll the day, and the log line of that roll names
    // m_intervalId.
    interval.m_intervalId = intervalId;
    interval.Load(intervalId);
    return interval;
}

void AdInterval::Load(const QString& intervalId)
{
    if (intervalId.isEmpty())
        return;
    const QString key = KeyOf(intervalId);
    const QString json = Platform::Preferences::Get().GetString(key);
    if (json.isEmpty()) {
        m_intervalData = {};
        return;
    }
    try {
        m_intervalData = FromJson<AdIntervalData>(json.toStdString());
    } catch (const JsonError& error) {
        AdSupport::Log("Could not read interval data with key: " + key + ": " + error.what());
        // Unreadable text starts the counters afresh; the stored text stays as it is until a save
        // replaces it.
        m_intervalData = {};
        return;
    }
    AdSupport::Log("Loaded interval data with key: " + key + " and json: " + json);
    UpdateDailyImpressionCount();
    // The session count does not carry over: a record with 4 ticks, 3 in the session and 40 in
    // total loads as 4, 0 and 40, and one Tick makes it 5, 1 and 41.
    m_intervalData.sessionTickCount = 0;
}

void AdInterval::Save(const QString& intervalId) const
{
    // Without an id there is no key to store under, so such counters live in memory only.
    if (intervalId.isEmpty())
        return;
    const QString key = KeyOf(intervalId);
    const QString json = QString::fromStdString(ToJson(m_intervalData));
    Platform::Preferences::Get().SetString(key, json);
    AdSupport::Log("Saved interval data with key: " + key + " and json: " + json);
}

quint32 AdInterval::TodayImpressionCount()
{
    UpdateDailyImpressionCount();
    return m_intervalData.todayImpressionCount;
}

QDateTime AdInterval::LastImpressionDate() const
{
    return FromDateString(m_intervalData.lastImpressionDateString);
}

void AdInterval::Tick()
{
    ++m_intervalData.tickCount;
    ++m_intervalData.sessionTickCount;
    ++m_intervalData.totalTickCount;
    UpdateDailyImpressionCount();
    Save(m_intervalId);
}

void AdInterval::Shown()
{
    m_intervalData.tickCount = 0;
    // The roll comes before the increment; the other way round, the first impression of a new day
    // would be wiped back to 0.
    UpdateDailyImpressionCount();
    ++m_intervalData.todayImpressionCount;
    m_intervalData.lastImpressionDateString = ToDateString(Engine::Clock::Now());
    Save(m_intervalId);
}

void AdInterval::UpdateDailyImpressionCount()
{
    const QDateTime now = Engine::Clock::Now();
    // A fresh record holds day 1 of the year, so on 10 February, day 41, the two differ and the
    // count restarts under the current date.
    if (FromDateString(m_intervalData.todayImpressionCountDateString).date().dayOfYear() == now.date().dayOfYear())
        return;
    AdSupport::Log("Reset today impression counter for interval " + m_intervalId);
    m_intervalData.todayImpressionCountDateString = ToDateString(now);
    m_intervalData.todayImpressionCount = 0;
}

} // namespace QORAdSupport
