#pragma once

#include "connector/json/Record.h"

#include <QDateTime>

namespace QORAdSupport {

/// The counters behind one pacing rule. They are kept in the device's preferences, so pacing carries over from one
/// launch to the next; rules of two formats that share an id share one stored record.
class AdInterval {
public:
    /// The stored record, written as JSON in this order.
    struct AdIntervalData {
        quint32 tickCount = 0;        ///< Since the last impression.
        quint32 sessionTickCount = 0; ///< Since the record was loaded in this run.
        quint32 totalTickCount = 0;
        quint32 todayImpressionCount = 0;
        QString lastImpressionDateString = EarliestDateString();       ///< The earliest date: no impression yet.
        QString todayImpressionCountDateString = EarliestDateString(); ///< When the day's count was last reset.

        TESSARO_FIELDS(tickCount, sessionTickCount, totalTickCount, todayImpressionCount, lastImpressionDateString,
                       todayImpressionCountDateString)
    };

    static constexpr auto kKeyPrefix = "adinterval_";

    /// Fresh counters under that id, loaded from the preferences.
    [[nodiscard]] static AdInterval Create(const QString& intervalId);

    void Load(const QString& intervalId);
    void Save(const QString& intervalId) const;

    [[nodiscard]] quint32 TickCount() const { return m_intervalData.tickCount; }
    [[nodiscard]] quint32 SessionTickCount() const { return m_intervalData.sessionTickCount; }
    [[nodiscard]] quint32 TotalTickCount() const { return m_intervalData.totalTickCount; }
    /// After the day roll, which is not saved.
    [[nodiscard]] quint32 TodayImpressionCount();
    [[nodiscard]] QDateTime LastImpressionDate() const;

    /// A counted pacing check; saved at once.
    void Tick();
    /// An impression; saved at once.
    void Shown();

    /// Sets the day's impressions back to 0 when the day of the year has changed. Only the day is compared, not the
    /// year, so a record last rolled on the same day a year before keeps its count.
    void UpdateDailyImpressionCount();

    [[nodiscard]] const QString& IntervalId() const { return m_intervalId; }
    [[nodiscard]] const AdIntervalData& Data() const { return m_intervalData; }

    /// How a date is stored, and the date that stands for "never".
    [[nodiscard]] static QString ToDateString(const QDateTime& date);
    [[nodiscard]] static QDateTime FromDateString(const QString& text);
    [[nodiscard]] static QString EarliestDateString();

private:
    QString m_intervalId;
    AdIntervalData m_intervalData;
};

} // namespace QORAdSupport
