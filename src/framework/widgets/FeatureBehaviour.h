#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// A behaviour that is about one feature of the game, which its layout names: `feature: "WidgetWordCount"`.
class FeatureBehaviour : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString feature READ FeatureName WRITE SetFeatureName)

public:
    [[nodiscard]] QString FeatureName() const { return Vantorra::ToString(feature); }

    Vantorra::GameFeature feature = Vantorra::GameFeature::Unknown;

private:
    void SetFeatureName(const QString& name)
    {
        if (const auto named = Vantorra::GameFeatureNamed(name))
            feature = *named;
        else
            qWarning("There is no feature named %s", qUtf8Printable(name));
    }
};

} // namespace Framewell
