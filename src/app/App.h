#pragma once

#include "game/rules/RulesScope.h"
#include "platform/engine/scene/Stage.h"

#include <QPointer>

namespace Vorlex {

/// The game on a stage: joins the layers to each other, and builds the scene once the window shows its first frame.
///
/// Until then the window shows the splash screen's picture alone, so that the first frame does not wait for every
/// screen of the scene. The scene is built whole and wakes as one, so no behaviour sees a part of it.
class App {
public:
    explicit App(Engine::Stage& stage);
    ~App();

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Whether the scene has been built.
    [[nodiscard]] bool IsBuilt() const { return m_isBuilt; }

private:
    void BuildScene(Engine::Stage& stage);

    RulesScope m_rules;
    QPointer<QQuickItem> m_launch;
    bool m_isBuilt = false;
};

} // namespace Vorlex
