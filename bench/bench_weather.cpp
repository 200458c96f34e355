// The weather and overlay goals: one frame of a rainstorm with its 2,000 drop records (particle step, both
// geometries rebuilt, both drawn) and one full fill of the 682-quad overlay batch copied into a geometry.
// Goal: under 300 us each per frame. Headless: the draw runs through a stand-in that takes the GL calls.
#include <benchmark/benchmark.h>

#include "map/CMapTile.h"
#include "map/COverlayBatch.h"
#include "platform/Platform.h"
#include "render/CEffectGeometry.h"
#include "render/EffectGL.h"
#include "render/EffectShaderKinds.h"
#include "weather/CWeatherRainStorm.h"

#include <memory>

namespace {

class CountingGL : public IEffectGLCalls {
public:
    void enableVertexAttribArray(int) override {}
    void vertexAttribPointer(int, int, int, std::size_t, const void*) override {}
    void drawArrays(int, int, int count) override { vertices += count; }
    long long vertices = 0;
};

// Every free drop record falls as a copy of a live drop, moved down the screen, so that all 2,000 are drawn.
void fillDrops(CWeatherRainStorm& storm)
{
    auto& drops = storm.drops();
    if (drops.liveCount() == 0)
        return;
    const WeatherDrop model = drops.liveRecord(0);
    for (int n = 0; WeatherDrop* drop = drops.take(); ++n) {
        *drop = model;
        const float dy = static_cast<float>((n * 37) % 2400) - model.y + 10;
        drop->y += dy;
        for (TEffectVertex& corner : drop->corners)
            corner.y += dy;
    }
}

void BM_StormUpdateAndDraw(benchmark::State& state)
{
    platform::crtSrand(11);
    CountingGL gl;
    IEffectGLCalls* previous = setEffectGLCalls(&gl);
    std::unique_ptr<CEffectShader> shader(createEffectShader(0));
    // The city scene's storm: the same particles as the battle's, without its sounds.
    CWeatherRainStorm storm(CWeather::kCityScene);
    storm.begin();
    for (int i = 0; i < 240; ++i) // four seconds: the drops reach their steady number
        storm.update(1.0f / 60);
    const bool full = state.range(0) != 0;
    for (auto _ : state) {
        if (full) {
            state.PauseTiming();
            fillDrops(storm);
            state.ResumeTiming();
        }
        storm.update(1.0f / 60);
        storm.draw(shader.get());
    }
    state.counters["live_drops"] = storm.drops().liveCount();
    state.counters["drop_records"] = storm.drops().recordCount();
    state.counters["live_splashes"] = storm.splashes().liveCount();
    storm.releaseTextures();
    setEffectGLCalls(previous);
}
// 0: the storm's own steady number of falling drops; 1: all 2,000 records falling at once.
BENCHMARK(BM_StormUpdateAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OverlayBatchFill(benchmark::State& state)
{
    std::vector<CMapTile> tiles(COverlayBatch::kQuadCapacity);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int x = static_cast<int>(i % 26) * 64;
        const int y = static_cast<int>(i / 26) * 32;
        tiles[i].corners[0] = {x, y};
        tiles[i].corners[1] = {x + 32, y + 16};
        tiles[i].corners[2] = {x, y + 32};
        tiles[i].corners[3] = {x - 32, y + 16};
    }
    COverlayBatch batch;
    batch.InitBatch();
    CEffectGeometry geometry;
    const COverlayBatch::TexRect cell{1 / 1024.0f, 1 / 1024.0f, 129 / 1024.0f, 129 / 1024.0f};
    for (auto _ : state) {
        batch.ResetBatchWithColour(0.91f, 0.04f, 0, 1);
        for (const CMapTile& tile : tiles)
            batch.AddTileQuad(tile, cell, 1, 0, 0);
        batch.CopyTo(&geometry);
        benchmark::DoNotOptimize(geometry.vertexCount());
    }
    state.counters["quads"] = batch.GetCount() / 6;
}
BENCHMARK(BM_OverlayBatchFill)->Unit(benchmark::kMicrosecond);

} // namespace
