#include "gameserver/model/configuration/GameFeature.h"

#include "framework/core/Extensions.h"

namespace Vantorra {

QString ToString(GameFeature feature)
{
    const int value = static_cast<int>(feature);
    const char* name = QMetaEnum::fromType<GameFeature>().valueToKey(value);
    return name ? QString(name) : QString::number(value);
}

std::optional<GameFeature> GameFeatureNamed(const QString& name)
{
    const GameFeature feature = Framewell::EnumHelper::EnumFromString(name, GameFeature::Unknown, false);
    return ToString(feature) == name ? std::optional(feature) : std::nullopt;
}

} // namespace Vantorra
