// Fills the dispatch page's area view from arbitrary task records (requirement and extra-point kinds and
// numbers, levels, days, open conditions, reward and output lists), picks each task and asks what a troop of
// nobody would be told. The page comes from the shipped screen file on a headless director; whatever the
// records say, listing and showing them must not fault.
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "general/CGameItemManager.h"
#include "general/DispatchTables.h"
#include "gui/officers/CGeneralDispatchUI.h"
#include "platform/CCGLViewHeadless.h"
#include "world/CCampManager.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

CGeneralDispatchUI* page()
{
    static CGeneralDispatchUI* made = [] {
        cocos2d::Director* director = cocos2d::Director::getInstance();
        cocos2d::GLViewHeadless* view = cocos2d::GLViewHeadless::create("fuzz", 1280, 720);
        director->setOpenGLView(view);
        director->runWithScene(cocos2d::Scene::create());
        director->mainLoop(1.f / 60);
        CGeneralDispatchUI* p = CGeneralDispatchUI::getInstance();
        if (p == nullptr)
            std::abort(); // the shipped screen file must build the page
        p->retain();
        return p;
    }();
    return made;
}

TDispatchList list(FuzzedDataProvider& in, std::size_t most)
{
    TDispatchList out;
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t k = 0; k < n; ++k) {
        TDispatchTriple e;
        e.first = in.ConsumeIntegral<int>();
        e.second = in.ConsumeIntegral<int>();
        e.third = in.ConsumeIntegral<int>();
        out.push_back(e);
    }
    return out;
}

// Kinds the tables use, now and then anything at all.
int kind(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-1, 12) : in.ConsumeIntegral<int>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGeneralDispatchUI* view = page();
    FuzzedDataProvider in(data, size);
    TDispatchTables& tables = CGameItemManager::getInstance()->getDispatchTables();
    tables.clear();
    auto& counters = CCampManager::getInstance()->counters;
    const int area = in.ConsumeIntegralInRange<int>(0, CGeneralDispatchUI::kAreas - 1);
    std::vector<int> ids;
    for (int k = 0; k < 10 && in.remaining_bytes() > 0; ++k) {
        TDispatchTaskInfo t;
        t.id = in.ConsumeIntegralInRange<int>(-2, 40);
        t.name = in.ConsumeIntegral<int>();
        t.desc = in.ConsumeIntegral<int>();
        t.level = in.ConsumeIntegral<int>();
        t.duration = in.ConsumeIntegral<int>();
        t.openConditions = list(in, 3);
        for (TDispatchTriple& e : t.openConditions)
            e.first = kind(in);
        t.requirements = list(in, 6);
        for (TDispatchTriple& e : t.requirements)
            e.first = kind(in);
        t.extraPoints = list(in, 4);
        t.itemRewardsExtra1 = list(in, 3);
        t.itemRewardsExtra2 = list(in, 8);
        t.outputShow = list(in, 5);
        t.currencyRewards = list(in, 3);
        t.itemRewards = list(in, 3);
        counters.dispatchAreaTasks[area][k] = t.id;
        ids.push_back(t.id);
        tables.dispatchTasks[t.id] = t;
    }
    view->onAreaClicked(area);
    for (int id : ids) {
        view->onTaskClicked(id);
        view->onTroopPicked(nullptr, 0, nullptr);
        if (view->confirmAllowed())
            std::abort(); // nobody chosen: nobody may be sent
        if (const TDispatchTaskInfo* t = CGameItemManager::getInstance()->findDispatchTask(id)) {
            const int n = CGeneralDispatchUI::troopSizeOf(*t);
            if (n < 0 || n > CGeneralDispatchUI::kTroopSize)
                std::abort();
        }
        (void)view->dispatchText();
    }
    view->clearTaskDetail();
    for (int& id : counters.dispatchAreaTasks[area])
        id = 0;
    tables.clear();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
