#pragma once

#include "platform/engine/Role.h"

namespace Framewell {

/// Something that lies above the screens and handles the back key itself while it is open: the help center.
class BackKeyClaim : public Engine::Role<BackKeyClaim> {
public:
    [[nodiscard]] virtual bool IsOpen() const = 0;
};

} // namespace Framewell
