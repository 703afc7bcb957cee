/*
 * Maps condition identifiers to the evaluators that decide them. A new kind of condition becomes
 * available by adding its pair to the one static map.
 */
#include "framework/conditions/ConditionRegistry.h"

#include "framework/core/AppUtils.h"

#include <QMap>
#include <nlohmann/json.hpp>

namespace Framewell {

using TessaroConnector::Json;

namespace {

using Stubs = QMap<QString, std::shared_ptr<const IConditionEvaluator>>;

const Stubs& RegisteredStubs()
{
    // The map lives until the program ends, so the raw pointers handed out from it stay valid.
    static const Stubs stubs{{IsOnlineCondition::kIdentifier, std::make_shared<IsOnlineCondition>()}};
    return stubs;
}

bool ToBoolean(const Json& value)
{
    // Null compares unequal to true and so reads as false.
    if (value.is_null() || value.is_boolean())
        return value == true;
    if (value.is_number())
        return value != 0;
    const QString word = value.is_string() ? QString::fromStdString(value.get<std::string>()).trimmed().toLower() : "";
    // " True " passes after trimming and lowering, while "yes", an array or an object throws.
    if (word != "true" && word != "false")
        throw TessaroConnector::JsonError("Not a boolean: " + value.dump());
    return word == "true";
}

} // namespace

bool IsOnlineCondition::Evaluate(const QString&, const Json& value) const
{
    // A value of false is met while the device is offline. The operator plays no part.
    return ConnectivityHelper::HasInternetConnection() == ToBoolean(value);
}

const IConditionEvaluator* ConditionRegistry::GetConditionEvaluator(const QString& eligibilityCode)
{
    return RegisteredStubs().value(eligibilityCode).get();
}

QStringList ConditionRegistry::RegisteredStubNames()
{
    return RegisteredStubs().keys();
}

} // namespace Framewell
