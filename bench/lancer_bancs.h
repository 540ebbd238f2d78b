#pragma once

#include <benchmark/benchmark.h>

// Google Benchmark's own start and end, once the benchmark's Qt application exists.
inline int lancerBancs(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
