#include "connector/messages/TrackVars.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace TessaroConnector {

TrackValue::TrackValue(QString text)
    : m_text(std::move(text))
{
}

TrackValue::TrackValue(const char* text)
    : m_text(QString::fromUtf8(text))
{
}

TrackValue::TrackValue(bool flag)
    : TrackValue(flag ? "True" : "False")
{
}

TrackValue::TrackValue(double number)
    : m_text(QString::number(number, 'G', std::numeric_limits<double>::digits10))
{
}

TrackVars& TrackVars::Add(const QString& key, const TrackValue& value)
{
    if (std::ranges::count(m_variables, key, &TextPairs::value_type::first) > 0)
        throw std::invalid_argument("the tracking variable " + key.toStdString() + " is already in the set");
    m_variables.emplace_back(key, value.Text());
    return *this;
}

GlobalTrackVar::GlobalTrackVar(QString key, std::function<TrackValue()> getter)
    : m_key(std::move(key))
    , m_getter(std::move(getter))
{
}

GlobalTrackVar::GlobalTrackVar(QString key, const TrackValue& value)
    : GlobalTrackVar(std::move(key), [value] { return value; })
{
}

} // namespace TessaroConnector
