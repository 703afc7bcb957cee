#pragma once

#include "connector/messages/APIAttribute.h"
#include "connector/messages/KeyValue.h"
#include "connector/messages/TrackVars.h"

#include <QVariant>

namespace TessaroConnector {

/// What the player is doing in the app.
struct ApplicationActivityStatus {
    int ActivityId = 0;

    TESSARO_FIELDS(Renamed("activityId", ActivityId))
};

/// The members that every request carries. The queue fills them; a sender only adds tracking variables.
struct RequestEnvelope : Record {
    qint64 userId = 0;
    int applicationId = 0;
    OptionalText applicationKey;
    OptionalText timestamp;
    OptionalText localTimestamp;
    OptionalText version;
    OptionalText session;
    OptionalText ticket;
    OptionalText platform;
    OptionalText locale;
    OptionalText deviceModel;
    OptionalText osVersion;
    std::optional<ApplicationActivityStatus> applicationActivityStatus;
    List<KeyValue> tracks;

    /// Replaces any variable of that key.
    RequestEnvelope& TrackVar(const QString& key, const TrackValue& value);
    RequestEnvelope& TrackVars(const TessaroConnector::TrackVars& set);

    /// Skips the entries that have no value.
    RequestEnvelope& AddTrackVarsFromDictionary(const std::vector<std::pair<QString, QVariant>>& dictionary);

    /// A variable that the request already has wins.
    RequestEnvelope& AddGlobalTrackVar(const GlobalTrackVar& variable);

    std::vector<KeyValue>& getTracks();

    /// Throws `std::logic_error` for a class that only travels inside other requests.
    [[nodiscard]] virtual APIAttribute GetAttribute() const;

    void ListFields(FieldList& tessaroFields) override;
};

} // namespace TessaroConnector
