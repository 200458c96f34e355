// Feeds arbitrary text to the work reader: every work element is read into the work of the general it
// names (with its force and fight statistics), written again, checked after the load and stepped through a few
// days. Nothing may crash, read freed memory or take unbounded time.
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kGenerals = 4;

// Three cities on a line and four generals in them, made once.
void makeWorld()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= 3; ++id) {
        auto c = std::make_unique<CCity>();
        c->id = id;
        c->PosX = 4 * id;
        c->PosY = 3;
        cities->addCity(std::move(c));
    }
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (int id = 1; id <= kGenerals; ++id) {
        CGeneral* g = generals->getPooledGeneral(id);
        generals->getSlots()[id] = g;
        cities->findCity(1 + id % 3)->addOfficer(g);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    makeWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CXMLDocment doc(text.c_str());
    std::vector<CWork*> read;
    int elements = 0;
    for (CXMLNode e = doc.firstElement("work"); e && elements < 64; e = e.nextSiblingNamed("work"), ++elements) {
        const int id = e.attributeInt("id", 0);
        if (id < 1 || id > kGenerals)
            continue;
        CWork* w = CGeneralManager::getInstance()->getGeneral(id)->getWork();
        w->load(e);
        // The force and its fight's statistics, as the marching works read them.
        w->loadBattleData(e);
        read.push_back(w);
    }
    for (CXMLNode e = doc.firstElement("work"); e && elements-- > 0; e = e.nextSiblingNamed("work")) {
        CCombatStatistics stats;
        stats.load(e);
        stats.bindWorks();
        CTextBuffer out;
        stats.save(out);
    }
    for (CWork* w : read) {
        w->afterLoad();
        CTextBuffer out;
        w->save(out);
        w->saveBattleData(out);
        w->consumeSupplies();
        w->getPath();
        w->getTargetCity();
        char buffer[1024];
        w->getTargetText(buffer, sizeof buffer);
    }
    for (int day = 1; day <= 3; ++day)
        for (CWork* w : read) {
            w->beginDay(day);
            for (int frames = 0; frames < 4 && w->update(day, 0.016f) == CWork::kCallAgain; ++frames) {
            }
            w->endDay(day);
            w->animate(0.5f);
        }
    for (CWork* w : read)
        w->reset();
    return 0;
}
