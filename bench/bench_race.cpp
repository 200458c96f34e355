// One step of a horse race of five riders on the sample rider model, with skills cast and charges run by the
// computer riders: the race ground's share of every race-screen frame (goal: far under 1 ms a step).
#include <benchmark/benchmark.h>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CRaceGround.h"
#include "platform/CCGLViewHeadless.h"
#include "ui/UIScrollView.h"

#include <memory>
#include <vector>

using namespace cocos2d;

namespace {

// Owns the five riders and their horses for the whole benchmark. The list and each raceHorse are
// raw pointers into the two owning vectors. Moving a unique_ptr into its vector leaves the object
// where it is, so those pointers stay good as the vectors grow, but the setup must outlive every
// race ground started with the list.
struct RaceSetup {
    std::vector<std::unique_ptr<CGeneral>> generals;
    std::vector<std::unique_ptr<CGameItem>> horses;
    std::vector<CGeneral*> list;

    RaceSetup()
    {
        const int kinds[] = {17, 9, 5, 12, 3};
        for (int i = 0; i < 5; ++i) {
            auto general = std::make_unique<CGeneral>(900 + i);
            general->solores = "brannoc";
            general->ability[10] = 40 + i * 10;
            general->raceSkill = kinds[i];
            auto horse = std::make_unique<CGameItem>();
            horse->horsevalue[0] = 20;
            horse->horsevalue[1] = 10;
            horse->horsevalue[2] = 60 + i * 10;
            general->raceHorse = horse.get();
            list.push_back(general.get());
            generals.push_back(std::move(general));
            horses.push_back(std::move(horse));
        }
    }
};

void BM_RaceStepFiveRiders(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(GLViewHeadless::create("bench", 1920.f, 1080.f));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/generalactionimage/brannoc/solo_00.plist");
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    auto* scroll = ui::ScrollView::create();
    scene->addChild(scroll);
    Node* track = Node::create();
    scroll->addChild(track);
    RaceSetup setup;
    // Seeded once, not in newRace, so a run repeats its draws while its successive races differ.
    seedRandom(5);

    CRaceGround* ground = nullptr;
    const auto newRace = [&] {
        // The old ground goes while its track still has its children; only then is the track
        // emptied for the next one. On the first call ground is null and the delete does nothing.
        delete ground;
        delete CHRLogMgr::peekInstance();
        track->removeAllChildren();
        ground = new CRaceGround(scroll, track);
        ground->InitRace(setup.list);
        ground->setRunning(1);
    };
    newRace();
    constexpr float kDt = 1.0f / 60.0f;
    for (auto _ : state) {
        const int result = ground->Update(kDt);
        // The director's frame, the mana top-up and any restart stay outside the measured time;
        // only Update is counted.
        state.PauseTiming();
        director->mainLoop(kDt);
        // A result of 3 starts a fresh race, as the fixed 20,000 steps make about 333 seconds of
        // race time at 1/60 s each. After any other result every rider gets 2,000 mana, so skills
        // go on being cast.
        if (result == 3)
            newRace();
        else
            for (CHorseRacePlayer* rider : ground->GetRiders())
                rider->AddMana(2000);
        state.ResumeTiming();
    }
    delete ground;
    delete CHRLogMgr::peekInstance();
    director->reset();
}
BENCHMARK(BM_RaceStepFiveRiders)->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
