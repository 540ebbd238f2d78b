#pragma once

#include <benchmark/benchmark.h>

// Google Benchmark's own start and end, once the benchmark's Qt application exists. Each
// program registers its benchmarks in main() just before, with RegisterBenchmark() rather
// than BENCHMARK(): the macro registers from a global static's initialiser, code that runs
// before main(), which the project keeps out of its programs, benchmarks included.
inline int lancerBancs(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
