// The general details screen over a list of 10,000 generals: opening it on the list (the list is filled and
// every page refreshed) and browsing to the next general of the list (every page refreshed again, the list
// kept). Headless, from the bundled screen file. Goal: the opening and a browse step each under one frame
// (16 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

std::vector<CGeneral*>& tenThousand()
{
    static std::vector<CGeneral*> generals;
    if (generals.empty()) {
        Director* director = Director::getInstance();
        if (director->getOpenGLView() == nullptr)
            director->setOpenGLView(GLViewHeadless::create("bench", 1920.f, 1080.f));
        FileUtils::getInstance()->addSearchPath("res");
        CGeneralManager* manager = CGeneralManager::getInstance();
        for (int id = 1; id < CGeneralManager::kPoolSize; ++id) {
            CGeneral* g = manager->getPooledGeneral(id);
            g->strsurname = "Surname";
            g->strname = "Given" + std::to_string(id);
            g->personalstate = CGeneral::kFree;
            generals.push_back(g);
        }
        generals.push_back(generals.front());
    }
    return generals;
}

void BM_DetailsOpenOnTenThousand(benchmark::State& state)
{
    std::vector<CGeneral*>& list = tenThousand();
    CGernalDetailsUI* screen = CGernalDetailsUI::getInstance();
    for (auto _ : state) {
        screen->showGeneral(list, list[5000], false);
        screen->close();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
}
BENCHMARK(BM_DetailsOpenOnTenThousand)->Unit(benchmark::kMillisecond);

void BM_DetailsBrowseStep(benchmark::State& state)
{
    std::vector<CGeneral*>& list = tenThousand();
    CGernalDetailsUI* screen = CGernalDetailsUI::getInstance();
    screen->showGeneral(list, list[0], false);
    screen->selectPage(4);
    std::size_t next = 1;
    for (auto _ : state) {
        screen->onGeneralSelected(list[next]);
        next = (next + 1) % list.size();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
    screen->close();
}
BENCHMARK(BM_DetailsBrowseStep)->Unit(benchmark::kMicrosecond);

} // namespace
