// The player's three choices of pushes, kept in "push-settings.json" of the device, as the desktop stand-in reads
// them at the start; a choice that is kept again reads back as it was.

#include "platform/desktop/DesktopPush.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    device.Write("push-settings.json", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Platform::DesktopPush push(device.Platform().directory);
    const bool choices[] = {push.isPushEnabled(), push.isPushVibrateEnabled(), push.isPushSoundEnabled()};
    push.setPushSoundEnabled(!choices[2]);

    const Platform::DesktopPush again(device.Platform().directory);
    if (again.isPushEnabled() != choices[0] || again.isPushVibrateEnabled() != choices[1]
        || again.isPushSoundEnabled() != !choices[2])
        Fuzz::Fail("the choices of pushes read back otherwise than they were kept");
    return 0;
}
