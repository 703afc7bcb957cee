#pragma once

#include "connector/json/Json.h"

#include <QStringList>

namespace Framewell {

/// Decides one kind of condition.
class IConditionEvaluator {
public:
    virtual ~IConditionEvaluator() = default;

    /// Throws for a value of a kind that it cannot use.
    [[nodiscard]] virtual bool Evaluate(const QString& operatr, const TessaroConnector::Json& value) const = 0;
};

/// Met when the device's being online equals the value, read as a boolean.
class IsOnlineCondition : public IConditionEvaluator {
public:
    static constexpr auto kIdentifier = "IsOnline";

    bool Evaluate(const QString& operatr, const TessaroConnector::Json& value) const override;
};

/// The evaluators by their identifiers.
class ConditionRegistry {
public:
    /// Null for an identifier that none has.
    [[nodiscard]] static const IConditionEvaluator* GetConditionEvaluator(const QString& eligibilityCode);

    /// Sorted.
    [[nodiscard]] static QStringList RegisteredStubNames();
};

} // namespace Framewell
