#pragma once

#include "connector/json/JsonObject.h"
#include "connector/json/Record.h"

namespace Framewell {

/// One condition: "Identifier", "Operator" and "Value". It stays a JSON object because the value may be of any kind.
class ConditionConfig : public TessaroConnector::JsonObject {
public:
    /// False when no evaluator has the identifier.
    [[nodiscard]] bool HasMetCondition() const;
    [[nodiscard]] QString ToString() const;
};

struct ConditionGroupConfig {
    TessaroConnector::List<ConditionConfig> Conditions;

    /// Whether all are met.
    [[nodiscard]] bool HasMetConditions() const;

    TESSARO_FIELDS(Conditions)
};

/// A switch that may depend on conditions: on all of `Conditions` or, where those are absent, on any of the groups.
struct EnableConfig {
    bool Enabled = false;
    TessaroConnector::List<ConditionConfig> Conditions;
    TessaroConnector::List<ConditionGroupConfig> ConditionGroup;

    [[nodiscard]] bool HasConditons() const { return Conditions.IsPresent() || ConditionGroup.IsPresent(); }

    /// False without conditions.
    [[nodiscard]] bool HasMetConditions() const;
    [[nodiscard]] bool IsEnabledAndHasMetConditions() const;

    [[nodiscard]] bool EvaluateConditions() const;
    [[nodiscard]] bool EvaluateConditionGroup() const;

    TESSARO_FIELDS(Enabled, Conditions, ConditionGroup)
};

struct EnableDelayConfig : EnableConfig {
    int MinuteDelay = 0;

    TESSARO_FIELDS(Enabled, Conditions, ConditionGroup, MinuteDelay)
};

} // namespace Framewell
