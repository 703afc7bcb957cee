#pragma once

namespace Vorlex {

/// The shop.
class ShopViewController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
