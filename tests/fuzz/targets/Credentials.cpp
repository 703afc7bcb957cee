// The credentials file where no keyring runs. The input is what the file seals, which the target seals as the store
// does and reads through the store; it is also unsealed as the file's raw bytes. The sealed bytes are written as they
// stand, since the store's own writing waits for the disk, and the raw ones are unsealed in memory, so that an input
// costs little more than what reading it costs.

#include "platform/desktop/SealedFile.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    static const Platform::SealedFile file(device.File("credentials"), Fuzz::Device::kSharedKey);
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    std::ignore = file.Opened(contents);

    const auto sealed = file.Sealed(contents);
    if (!sealed)
        Fuzz::Fail("the credentials cannot be sealed");
    device.Write("credentials", *sealed);
    const Platform::DesktopCredentialStore store(device.Platform().directory, Fuzz::Device::kSharedKey, false);
    for (const char* key : {"password", "facebookToken", ""})
        std::ignore = store.Read(key);
    return 0;
}
