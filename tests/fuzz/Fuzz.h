#pragma once

// What the fuzz targets share. Each target defines `LLVMFuzzerTestOneInput`, which libFuzzer calls while it explores
// (`./test.sh fuzz`) and Replay.cpp calls with each file of the target's corpus, in the ordinary test run. An input may
// be refused in the ways that the code under test promises to callers; any other exception, a sanitizer's report or a
// hang is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace Fuzz {

[[nodiscard]] inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run on a fault that no sanitizer sees.
[[noreturn]] inline void Fail(const char* fault)
{
    std::fprintf(stderr, "Fault: %s\n", fault);
    std::abort();
}

/// The first line and what follows it, for inputs that name what their body is.
[[nodiscard]] inline std::pair<std::string_view, std::string_view> SplitLine(std::string_view input)
{
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

/// Runs `work` and swallows the exceptions of the given classes, which its caller handles as a refusal.
template <class Refusal, class... Others, class Work>
void Refusing(Work&& work)
{
    try {
        if constexpr (sizeof...(Others) == 0)
            work();
        else
            Refusing<Others...>(work);
    } catch (const Refusal&) {
    }
}

} // namespace Fuzz
