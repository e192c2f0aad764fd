// Checksums, framing and printable notation on a small and a large command body.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/charset.h"
#include "core/framing.h"
#include "core/notation.h"

namespace {

// The generator is seeded with the fixed value 42, so every benchmark and every run gets the same
// bytes for a given size. Each byte is the low eight bits of one draw, so any value from 0 to 255
// can appear, including NUL and control bytes.
std::string Body(std::size_t size) {
    std::mt19937 rng(42);
    std::string body(size, '\0');
    for (char& c : body) c = static_cast<char>(rng() & 0xFF);
    return body;
}

void BM_NativeChecksum(benchmark::State& state) {
    // The body is built before the timed loop, so only the checksum is measured. DoNotOptimize
    // keeps the result alive, so the call cannot be dropped. The bytes-processed count is
    // iterations times size, which turns the result into throughput.
    std::string body = Body(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fp::NativeChecksum(body));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_HsSum(benchmark::State& state) {
    std::string body = Body(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fp::HsSum(body));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// One instance is registered for each ProtocolKind below, so all four framings are timed on the
// same bodies with the same option.
template <fp::ProtocolKind Kind>
void BM_FrameForSend(benchmark::State& state) {
    std::string body = Body(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fp::FrameForSend(body, fp::opt::ChecksumAndWrap, Kind));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ToPrinterCharset(benchmark::State& state) {
    std::string body = Body(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fp::ToPrinterCharset(body, fp::PrinterCharset::Mazovia));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_SequenceToText(benchmark::State& state) {
    std::string body = Body(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fp::SequenceToText(body));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_TextToSequence(benchmark::State& state) {
    // The input is the text that SequenceToText makes from a random body. Throughput is counted on
    // the body's size, state.range(0), not on the longer text.
    std::string text = fp::SequenceToText(Body(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(fp::TextToSequence(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A long text that is nothing but names: each one is replaced in place of five characters.
void BM_TextToSequenceNames(benchmark::State& state) {
    std::string text;
    for (std::int64_t i = 0; i < state.range(0) / 5; ++i) text += "<SOH>";
    for (auto _ : state) benchmark::DoNotOptimize(fp::TextToSequence(text));
    // The count uses the text's real size because the range is not a multiple of five. For 64 KiB,
    // 65536 / 5 = 13107 names make 65535 characters.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

// Each benchmark runs on a 64-byte body and on a 64 KiB body.
#define SIZES ->Arg(64)->Arg(64 * 1024)
BENCHMARK(BM_NativeChecksum) SIZES;
BENCHMARK(BM_HsSum) SIZES;
BENCHMARK(BM_FrameForSend<fp::ProtocolKind::Native>) SIZES;
BENCHMARK(BM_FrameForSend<fp::ProtocolKind::Hs>) SIZES;
BENCHMARK(BM_FrameForSend<fp::ProtocolKind::Taxi>) SIZES;
BENCHMARK(BM_FrameForSend<fp::ProtocolKind::Channel>) SIZES;
BENCHMARK(BM_ToPrinterCharset) SIZES;
BENCHMARK(BM_SequenceToText) SIZES;
BENCHMARK(BM_TextToSequence) SIZES;
// The names case runs at 64 KiB and 1 MiB instead of the two shared sizes.
BENCHMARK(BM_TextToSequenceNames)->Arg(64 * 1024)->Arg(1024 * 1024);
