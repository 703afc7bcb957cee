#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Role.h"

namespace Vorlex {

/// The home screen: the root of a logged-in player.
class MainViewController : public Framewell::ScreenController, public Engine::Role<MainViewController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the home screen the root.
    static void Open();

    /// Asks the server for fresh game lists.
    void Refresh();
};

} // namespace Vorlex
