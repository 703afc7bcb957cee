/*
 * Works out whether a configured switch is on. The switch asks its condition list or else its
 * groups, those ask each condition, and a condition asks the evaluator that the registry has for
 * its identifier. An evaluator's exception passes through all these levels to the caller.
 */
#include "framework/conditions/EnableConfig.h"

#include "framework/conditions/ConditionRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Framewell {

using TessaroConnector::Json;

namespace {

Json ValueOf(const ConditionConfig& condition)
{
    // A missing "Value" is handed on as null, which the evaluator then interprets.
    return condition.Contains("Value") ? condition.Data().at("Value") : Json();
}

/// Counting evaluates every condition, so a faulty one fails whatever stands before it.
bool AreAllMet(const TessaroConnector::List<ConditionConfig>& conditions)
{
    // An empty list counts as met, since 0 equals 0.
    return std::ranges::count_if(conditions, &ConditionConfig::HasMetCondition) == std::ssize(conditions);
}

} // namespace

bool ConditionConfig::HasMetCondition() const
{
    const IConditionEvaluator* evaluator = ConditionRegistry::GetConditionEvaluator(Get<QString>("Identifier"));
    return evaluator && evaluator->Evaluate(Get<QString>("Operator"), ValueOf(*this));
}

QString ConditionConfig::ToString() const
{
    const Json value = ValueOf(*this);
    const std::string text = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    return QString("Indentifier: %1, Operator: %2, Value: %3")
        .arg(Get<QString>("Identifier"), Get<QString>("Operator"), QString::fromStdString(text));
}

bool ConditionGroupConfig::HasMetConditions() const
{
    return AreAllMet(Conditions);
}

bool EnableConfig::HasMetConditions() const
{
    // A list that is present decides alone, even when empty, and the groups are then ignored.
    return Conditions.IsPresent() ? EvaluateConditions() : EvaluateConditionGroup();
}

bool EnableConfig::IsEnabledAndHasMetConditions() const
{
    // A disabled switch evaluates nothing, so a faulty condition cannot throw there. Without
    // conditions, Enabled alone decides.
    return Enabled && (!HasConditons() || HasMetConditions());
}

bool EnableConfig::EvaluateConditions() const
{
    return AreAllMet(Conditions);
}

bool EnableConfig::EvaluateConditionGroup() const
{
    // One met group suffices, yet counting still evaluates every group. With no groups the result
    // is false.
    return std::ranges::count_if(ConditionGroup, &ConditionGroupConfig::HasMetConditions) > 0;
}

} // namespace Framewell
