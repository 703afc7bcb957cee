// The desktop store's file of purchases that are owned and not yet consumed, as the store reads it when the app asks
// for its inventory.

#include "platform/engine/Frame.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    device.Write("store-purchases.json", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    Platform::DesktopStore store(device.Platform().directory);
    QObject owner;
    bool answered = false;
    store.queryInventorySucceeded.Subscribe(&owner, [&](const Platform::Store::Inventory&) { answered = true; });
    store.queryInventoryFailed.Subscribe(&owner, [&](const QString&) { answered = true; });
    store.QueryInventory({"remove_ads", "vorlexcoinstack1"});
    Engine::RunFrame(Engine::Seconds(1));
    if (!answered)
        Fuzz::Fail("the store never answered the query for its inventory (VORLEX_FUZZ_VERBOSE=1 shows the warnings)");
    return 0;
}
