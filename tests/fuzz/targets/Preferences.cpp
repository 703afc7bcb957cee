// The preferences file of the device, and that of the app's previous version, read through every getter for each key
// that they hold.

#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    device.Write("preferences.ini", file);
    device.Write("legacy-preferences.ini", file);

    const Platform::DesktopPreferences preferences(device.Platform().directory);
    const Platform::DesktopLegacyPreferences legacy(device.Platform().directory);
    for (QString key : legacy.settings.allKeys()) {
        std::ignore = preferences.GetInt(key);
        std::ignore = preferences.GetFloat(key);
        std::ignore = preferences.GetString(key);
        std::ignore = legacy.getPreferenceString(key, {});
        std::ignore = legacy.getPreferenceBoolean(key, false);
        std::ignore = legacy.getPreferenceLong(key, 0);
        std::ignore = legacy.getPreferenceInt(key, 0);
        if (key.endsWith("_lowBits"))
            std::ignore = preferences.GetLong(key.chopped(8));
    }
    return 0;
}
