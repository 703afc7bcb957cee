#include "gameserver/model/configuration/GameConfiguration.h"

#include "framework/core/Numbers.h"

namespace Vantorra {

using TessaroConnector::JsonError;

void GameFeatureDefinition::OnRead()
{
    const auto named = GameFeatureNamed(name);
    if (!named)
        throw JsonError("there is no feature " + name.toStdString());
    feature = *named;
}

GameConfiguration::Unlock GameConfiguration::UnlockOf(GameFeature feature) const
{
    const auto found = m_unlocks.find(feature);
    return found == m_unlocks.end() ? Unlock() : found->second;
}

void GameConfiguration::OnRead()
{
    m_unlocks.clear();
    int experience = 0;
    for (GameLevelConfiguration& level : levels) {
        level.minimumExperience = experience;
        // A total beyond 32 bits is held at its limit, so that the levels and what they unlock stay readable.
        experience = Framewell::Numbers::SaturatingSum(experience, level.deltaXP);
        level.maximumExperience = experience;

        for (const GameFeatureDefinition& definition : level.features) {
            if (!m_unlocks.emplace(definition.feature, Unlock{level.level, definition}).second)
                throw JsonError("the feature " + definition.name.toStdString() + " is listed twice");
        }
    }
}

} // namespace Vantorra
