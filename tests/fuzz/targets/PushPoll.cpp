// The local backend's answer to the desktop stand-in's poll for pushes, as it reads the group of each push, which the
// app then takes for a number.

#include "platform/desktop/DesktopPush.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get();
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& group : Platform::DesktopPush::Groups(answer)) {
        bool isNumber = false;
        std::ignore = group.toInt(&isNumber);
    }
    return 0;
}
