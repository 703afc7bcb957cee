#pragma once

#include <QString>

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace TessaroConnector {

/// The value of a tracking variable: a text, or a boolean or number in the form that no device language changes.
class TrackValue {
public:
    TrackValue(QString text);
    TrackValue(const char* text);
    TrackValue(bool flag);
    TrackValue(double number);
    TrackValue(std::integral auto number)
        : m_text(QString::number(number))
    {
    }

    [[nodiscard]] const QString& Text() const { return m_text; }

private:
    QString m_text;
};

/// A map from text to text that keeps the order in which it was filled.
using TextPairs = std::vector<std::pair<QString, QString>>;

/// A set of tracking variables for one request.
class TrackVars {
public:
    [[nodiscard]] static TrackVars Create() { return {}; }

    /// Throws `std::invalid_argument` when the key is already in the set.
    TrackVars& Add(const QString& key, const TrackValue& value);

    [[nodiscard]] const TextPairs& BackingMap() const { return m_variables; }

private:
    TextPairs m_variables;
};

/// A tracking variable that goes with every request. Its value is read anew for each.
class GlobalTrackVar {
public:
    GlobalTrackVar(QString key, std::function<TrackValue()> getter);
    GlobalTrackVar(QString key, const TrackValue& value);

    [[nodiscard]] const QString& Key() const { return m_key; }
    [[nodiscard]] TrackValue Value() const { return m_getter(); }

private:
    QString m_key;
    std::function<TrackValue()> m_getter;
};

} // namespace TessaroConnector
