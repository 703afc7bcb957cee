// The social network's answer about the player, as the app reads it once logged in: the profile, the friends who play
// and those who may be invited, with their shortened names and pictures, and the requests sent to the player. The app
// takes any exception as an answer of another shape.

#include "framework/core/Util.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace {

using Framewell::FacebookFriend;
using Framewell::Util;

/// A name cut short keeps whole characters: the text came from UTF-8, so it had no half of a pair.
void CheckNames(const std::vector<FacebookFriend>& friends)
{
    for (const FacebookFriend& person : friends) {
        const QString& name = person.name;
        for (qsizetype at = 0; at < name.size(); ++at) {
            const bool lonelyHigh =
                name[at].isHighSurrogate() && (at + 1 == name.size() || !name[at + 1].isLowSurrogate());
            const bool lonelyLow = name[at].isLowSurrogate() && (at == 0 || !name[at - 1].isHighSurrogate());
            if (lonelyHigh || lonelyLow)
                Fuzz::Fail("a friend's shortened name holds half of a character");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get();
    const QString answer = QString::fromUtf8(Fuzz::Text(data, size));
    Fuzz::Refusing<std::exception>([&] { std::ignore = Util::DeserializeJSONProfile(answer); });
    Fuzz::Refusing<std::exception>([&] { CheckNames(Util::DeserializeJSONFriends(answer)); });
    Fuzz::Refusing<std::exception>([&] { CheckNames(Util::DeserializeJSONInvitableFriends(answer)); });
    Fuzz::Refusing<std::exception>([&] { std::ignore = Util::DeserializeJSONFacebookRequests(answer); });
    Fuzz::Refusing<std::exception>([&] { std::ignore = Util::DeserializePictureURLString(answer); });
    return 0;
}
