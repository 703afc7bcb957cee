#include "bench/Targets.h"
#include "bench/Windows.h"
#include "platform/engine/scene/Stage.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <iostream>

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

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::PrintTargets(reporter.Figures(), std::cout);
    benchmark::Shutdown();
    return 0;
}
