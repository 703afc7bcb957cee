#include "connector/messages/RequestEnvelope.h"

#include <algorithm>

namespace TessaroConnector {

RequestEnvelope& RequestEnvelope::TrackVar(const QString& key, const TrackValue& value)
{
    std::erase_if(getTracks(), [&key](const KeyValue& entry) { return entry.key == key; });
    tracks.push_back({key, value.Text()});
    return *this;
}

RequestEnvelope& RequestEnvelope::TrackVars(const TessaroConnector::TrackVars& set)
{
    for (const auto& [key, value] : set.BackingMap())
        TrackVar(key, value);
    return *this;
}

RequestEnvelope&
RequestEnvelope::AddTrackVarsFromDictionary(const std::vector<std::pair<QString, QVariant>>& dictionary)
{
    for (const auto& [key, value] : dictionary) {
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            TrackVar(key, value.toDouble());
        else if (value.typeId() == QMetaType::Bool)
            TrackVar(key, value.toBool());
        else if (!value.isNull())
            TrackVar(key, value.toString());
    }
    return *this;
}

RequestEnvelope& RequestEnvelope::AddGlobalTrackVar(const GlobalTrackVar& variable)
{
    if (std::ranges::none_of(tracks, [&variable](const KeyValue& entry) { return entry.key == variable.Key(); }))
        tracks.push_back({variable.Key(), variable.Value().Text()});
    return *this;
}

std::vector<KeyValue>& RequestEnvelope::getTracks()
{
    return tracks.Edit();
}

APIAttribute RequestEnvelope::GetAttribute() const
{
    throw std::logic_error(std::string(ClassName()) + " is bound to no operation of the backend");
}

void RequestEnvelope::ListFields(FieldList& tessaroFields)
{
    TESSARO_ADD_FIELDS(userId, applicationId, applicationKey, timestamp, localTimestamp, version, session, ticket,
                       platform, locale, deviceModel, osVersion, applicationActivityStatus, tracks)
}

} // namespace TessaroConnector
