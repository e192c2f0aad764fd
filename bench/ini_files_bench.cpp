// The largest INI-format files the programs write and read back: a transmission log of up to
// 100000 records (five keys each) and a generator of 8000 goods, saved over its own file.
#include <benchmark/benchmark.h>

#include <string>

#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "documents/model/generator.h"
#include "operations/model/online/transmission_log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace online = fp::ops::online;

// Directions alternate between 0 and 1, and the seconds cycle from 10 to 59. The milliseconds are
// 1000 + i % 1000 with the leading 1 dropped, so i = 7 gives "007". Each body ends in its record's
// number.
online::Log RecordedLog(long records) {
    online::Log log;
    for (long i = 0; i < records; ++i) {
        const std::string ms = std::to_string(1000 + i % 1000).substr(1);
        log.push_back({"COM1", "2024-05-17 12:30:" + std::to_string(10 + i % 50) + ":" + ms,
                       static_cast<int>(i % 2), "\x01#s\x1b\\" + std::to_string(i)});
    }
    return log;
}

void BM_SaveLogFile(benchmark::State& state) {
    const online::Log log = RecordedLog(state.range(0));
    fptest::TempDir dir;
    const std::string path = dir / "traffic.log";
    for (auto _ : state) {
        // The old file is removed while the timer is paused, so each save writes a fresh file and
        // the removal is not timed.
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
        online::SaveLogFile(path, log);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadLogFile(benchmark::State& state) {
    const online::Log log = RecordedLog(state.range(0));
    fptest::TempDir dir;
    const std::string path = dir / "traffic.log";
    // The file is saved once, outside the loop. Each iteration then parses the whole file and
    // reads its first section; if the record count differs, the run stops with an error.
    online::SaveLogFile(path, log);
    for (auto _ : state) {
        fp::IniFile file;
        file.Parse(*fp::ReadWholeFile(path, online::kMaxLogFileBytes));
        const online::Log read = online::ReadLog(file, online::LogSections(file).front());
        if (read.size() != log.size()) state.SkipWithError("the log did not read back whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// As the generator window saves: over the file's old text, then once more for its record of
// what was saved.
void BM_SaveGenerator(benchmark::State& state) {
    fp::doc::Generator generator = fp::doc::NewGenerator("/tmp");
    // The new generator's goods are cleared, so the count equals the range. Prices are i % 90 + 1
    // followed by ",99", so i = 89 gives "90,99".
    generator.goods.clear();
    for (long i = 0; i < state.range(0); ++i)
        generator.goods.push_back(
            {"Towar " + std::to_string(i), "A", std::to_string(i % 90 + 1) + ",99"});
    // The existing text is stored once here. Each iteration then stores over it and stores once
    // more without it.
    const std::string existing = fp::doc::StoreGenerator(generator);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fp::doc::StoreGenerator(generator, existing));
        benchmark::DoNotOptimize(fp::doc::StoreGenerator(generator));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadGenerator(benchmark::State& state) {
    fp::doc::Generator generator = fp::doc::NewGenerator("/tmp");
    generator.goods.clear();
    for (long i = 0; i < state.range(0); ++i)
        generator.goods.push_back({"Towar " + std::to_string(i), "A", "1,99"});
    const std::string text = fp::doc::StoreGenerator(generator);
    for (auto _ : state) benchmark::DoNotOptimize(fp::doc::LoadGenerator(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The record counts go up to the 100000 that the log holds at most, timed in milliseconds.
BENCHMARK(BM_SaveLogFile)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLogFile)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGenerator)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerator)->Arg(8000)->Unit(benchmark::kMillisecond);

// BENCHMARK_MAIN supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
