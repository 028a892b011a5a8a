// The benchmark programs' main: Google Benchmark's own, then the content jobs a benchmark left
// behind (a download it left, decoded on a worker) are stopped and their threads waited for, as
// the program does at its end, before the statics they read are destroyed.
#include "home/data/datasource/content_job_runner.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tavrinex::stopContentJobs();
    return 0;
}
