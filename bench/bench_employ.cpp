// The employing page on the sample world, every city known: filling the page (both lists gathered, the
// candidates sorted) and the automatic pairing of the capital's idle officers with every candidate of the map
// within the longest road at the lowest chance. Headless, from the bundled screen file. Goal: both well under
// one frame (16 ms), since the player waits on them.
#include "autoplay/HeadlessCampaign.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "game/CityRecruitment.h"
#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "general/CGeneral.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewHeadless.h"
#include "world/AutoEmployPairing.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;

namespace {

CCity* sampleCapital(autoplay::HeadlessCampaign& campaign)
{
    autoplay::Options options;
    options.stageFolder = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
    options.seed = 7;
    options.seedGiven = true;
    std::string error;
    if (!campaign.start(options, error))
        return nullptr;
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == nullptr)
        director->setOpenGLView(GLViewHeadless::create("bench", 1920.f, 1080.f));
    FileUtils::getInstance()->addSearchPath("res");
    for (int id = 1; id <= 107; ++id)
        if (CCity* c = CCityManager::getInstance()->findCity(id))
            c->intellige = 3000;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player ? player->getCapital() : nullptr;
}

void idleAgain(CCity* city)
{
    for (CGeneral* g : city->getOfficerList())
        if (g && (g->getWork()->getType() == 14 || g->getWork()->getType() == 19))
            g->getWork()->reset();
}

void BM_EmployPageFill(benchmark::State& state)
{
    autoplay::HeadlessCampaign campaign;
    CCity* capital = sampleCapital(campaign);
    CEmployGeneralUI* page = capital ? CEmployGeneralUI::getInstance() : nullptr;
    if (page == nullptr) {
        state.SkipWithError("no sample campaign or no page");
        return;
    }
    page->attachPage(14, capital, 0);
    for (auto _ : state) {
        page->open();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["candidates"] = page->candidateList()->getItemCount();
    CEmployGeneralUI::destroyInstance();
}
BENCHMARK(BM_EmployPageFill)->Unit(benchmark::kMillisecond);

void BM_AutoEmployPairing(benchmark::State& state)
{
    autoplay::HeadlessCampaign campaign;
    CCity* capital = sampleCapital(campaign);
    if (capital == nullptr) {
        state.SkipWithError("no sample campaign");
        return;
    }
    char message[1024] = "";
    int sent = 0;
    std::vector<CGeneral*> idle;
    const int officers = capital->collectIdleOfficers(idle);
    for (auto _ : state) {
        sent = autoEmploy(*capital, 2, 4, message, sizeof message);
        state.PauseTiming();
        idleAgain(capital);
        state.ResumeTiming();
    }
    // The sample's road table holds only neighbouring cities, so few candidates lie within reach.
    state.counters["sent"] = sent;
    state.counters["idle"] = officers;
}
BENCHMARK(BM_AutoEmployPairing)->Unit(benchmark::kMillisecond);

// The pairing alone over every candidate of the map and every officer of the player's camp: the most one press
// of the automatic employing can ask, so under the same frame (16 ms).
void BM_PairingWholeMap(benchmark::State& state)
{
    autoplay::HeadlessCampaign campaign;
    if (sampleCapital(campaign) == nullptr) {
        state.SkipWithError("no sample campaign");
        return;
    }
    std::vector<CGeneral*> candidates;
    CCampManager::getInstance()->collectRecruitCandidates(candidates);
    std::vector<CGeneral*> officers;
    for (CCity* c : CCampManager::getInstance()->getPlayerCamp()->getCities())
        c->collectIdleOfficers(officers);
    std::size_t pairs = 0;
    for (auto _ : state)
        pairs = chooseEmployPairings(candidates, officers, 0.01f, &getRecruitRate).size();
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.counters["officers"] = static_cast<double>(officers.size());
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_PairingWholeMap)->Unit(benchmark::kMillisecond);

} // namespace
