// Packs and unpacks a 500 KB data-center payload (JSON-like text, so zlib has something to find), as the
// agent's reply handler unpacks its largest replies. Goal: the unpacking far under one frame (16 ms), as the game
// waits on it. The packing is the data center's side: the game never packs (only the tests do, to make
// replies), so the "far under one frame" once named for it too was a guess; its goal is under one frame, so the
// tests that pack stay quick (zlib's default level takes most of it).
#include <benchmark/benchmark.h>

#include "litedataserver/LiteCodec.h"

#include <string>
#include <vector>

namespace {

std::string benchPayload()
{
    std::string text = "[";
    for (int i = 0; text.size() < 500 * 1024; ++i)
        text += "{\"pcmd\":" + std::to_string(i % 97) + ",\"pret\":{\"v\":" + std::to_string(i * 7919 % 100003) + "}},";
    text.back() = ']';
    return text;
}

void BM_LitePayloadEncode(benchmark::State& state)
{
    setLiteCodecConfig(LiteCodecConfig::defaults());
    const std::string payload = benchPayload();
    std::string text;
    int length = 0;
    for (auto _ : state) {
        encodeLitePayload(text, length, payload.data(), static_cast<int>(payload.size()), 4242);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * payload.size()));
}

void BM_LitePayloadDecode(benchmark::State& state)
{
    setLiteCodecConfig(LiteCodecConfig::defaults());
    const std::string payload = benchPayload();
    std::string text;
    int length = 0;
    encodeLitePayload(text, length, payload.data(), static_cast<int>(payload.size()), 4242);
    std::vector<char> out(payload.size() + 1);
    for (auto _ : state) {
        int capacity = static_cast<int>(out.size());
        if (LiteDecryptData(out.data(), &capacity, text.data(), length, 4242) != 0)
            state.SkipWithError("the payload did not unpack");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * payload.size()));
}

} // namespace

BENCHMARK(BM_LitePayloadEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitePayloadDecode)->Unit(benchmark::kMillisecond);
