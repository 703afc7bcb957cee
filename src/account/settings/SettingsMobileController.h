#pragma once

namespace Vorlex {

/// The settings menu.
class SettingsMobileController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
