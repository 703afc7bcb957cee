// The credentials file where no keyring runs. The input is what the file seals, which the target seals as the store
// does; it is also taken as the file's raw bytes, so that the unsealing is explored too.

#include "platform/desktop/SealedFile.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

namespace {

void Read(Fuzz::Device& device)
{
    const Platform::DesktopCredentialStore store(device.Platform().directory, Fuzz::Device::kSharedKey, false);
    for (const char* key : {"password", "facebookToken", ""})
        std::ignore = store.Read(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    device.Write("credentials", contents);
    Read(device);
    Platform::SealedFile(device.File("credentials"), Fuzz::Device::kSharedKey).Write(contents);
    Read(device);
    return 0;
}
