// The city scene of the main screen: a whole build of the sample capital's scene (file, drawers, plates,
// walkers, figures) and a new month that keeps the same scene, which must cost only the weather's refresh.
// Goals: the build under one frame (16 ms), as it is made when the main screen opens or a season turns, the
// pictures already read by then; the new month of the same scene under 0.1 ms, nothing of the scene made again.
#include "autoplay/HeadlessCampaign.h"

#include <benchmark/benchmark.h>

#include <string>

#include "2d/CCNode.h"
#include "BuildPaths.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "city/CCityScence.h"
#include "city/CFGLayoutDrawer.h"
#include "world/CampaignInPlay.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewHeadless.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

// The sample campaign's capital, as the main screen shows it.
struct SceneBench {
    SceneBench()
    {
        autoplay::Options options;
        options.stageFolder = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
        std::string error;
        if (campaign.start(options, error))
            if (CCamp* camp = CCampManager::getInstance()->getPlayerCamp())
                capital = camp->getCapital();
        Director* director = Director::getInstance();
        director->reset();
        director->setOpenGLView(GLViewHeadless::create("bench", 1920.f, 1080.f));
        FileUtils::getInstance()->addSearchPath("res");
        parent = Node::create();
        parent->retain();
        scene.loadWalkerTable();
    }
    ~SceneBench()
    {
        scene.clearScene();
        if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
            fg->stopWeather();
        parent->release();
        PoolManager::getInstance()->getCurrentPool()->clear();
        Director::getInstance()->reset();
        Director::getInstance()->setOpenGLView(nullptr);
    }
    autoplay::HeadlessCampaign campaign;
    CCity* capital = nullptr;
    Node* parent = nullptr;
    CCityScence scene;
};

void BM_CitySceneBuild(benchmark::State& state)
{
    SceneBench bench;
    if (!bench.capital) {
        state.SkipWithError("the sample campaign did not start");
        return;
    }
    int built = 0;
    for (auto _ : state) {
        bench.scene.clearScene();
        campaignInPlay().month = 1;
        bench.scene.buildScene(bench.parent, bench.capital);
        built += bench.scene.sceneRoot() != nullptr;
        state.PauseTiming();
        PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    if (built != static_cast<int>(state.iterations()))
        state.SkipWithError("the scene did not build");
}
BENCHMARK(BM_CitySceneBuild)->Unit(benchmark::kMillisecond);

void BM_CitySceneSameSceneNewMonth(benchmark::State& state)
{
    SceneBench bench;
    campaignInPlay().month = 1;
    bench.scene.buildScene(bench.parent, bench.capital);
    Node* first = bench.scene.sceneRoot();
    int month = 1;
    for (auto _ : state) {
        // Months 1 and 2 share a season: the same scene stays, only the weather is drawn again.
        month = month == 1 ? 2 : 1;
        campaignInPlay().month = month;
        bench.scene.buildScene(bench.parent, bench.capital);
    }
    if (bench.scene.sceneRoot() != first)
        state.SkipWithError("the scene was rebuilt");
}
BENCHMARK(BM_CitySceneSameSceneNewMonth)->Unit(benchmark::kMicrosecond);

} // namespace
