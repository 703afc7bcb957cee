#include "bench/Targets.h"
#include "bench/Windows.h"
#include "platform/engine/scene/Stage.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

/// Takes `flag` out of the command line, and gives whether it was there.
bool TakeFlag(int& argc, char** argv, std::string_view flag)
{
    char** const end = argv + argc;
    char** const kept = std::remove_if(argv + 1, end, [flag](const char* argument) { return argument == flag; });
    const bool found = kept != end;
    argc = int(kept - argv);
    argv[argc] = nullptr;
    return found;
}

} // namespace

/// `--gate` makes the exit status fail when a figure of memory or of a count misses its target or was not measured.
int main(int argc, char** argv)
{
    // The figures are those of the software renderer, and need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    Engine::Stage::PrepareProcess();
    const QGuiApplication application(argc, argv);

    if (const auto status = Bench::RunAsWindowProcess(QGuiApplication::arguments()))
        return *status;

    const bool gate = TakeFlag(argc, argv, "--gate");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met =
        Bench::PrintTargets(reporter.Figures(), std::cout, gate ? Bench::Gate::Amounts : Bench::Gate::None);
    benchmark::Shutdown();
    return gate && !met ? 1 : 0;
}
