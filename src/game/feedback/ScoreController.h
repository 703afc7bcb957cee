#pragma once

#include "platform/engine/Role.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

/// Makes the label that it is declared in the tutorial's running score.
class ScoreController : public Engine::Behaviour, public Engine::Role<ScoreController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void UpdateScoreLabel(int score) { Get().Show(score); }

protected:
    void OnEnable() override { Show(0); }

private:
    void Show(int score) { Engine::GetComponent<Engine::Label>(Item())->SetText(QString::number(score)); }
};

} // namespace Vorlex
