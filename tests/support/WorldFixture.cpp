#include "WorldFixture.h"

#include "general/CWork.h"

#include "common/GameRandom.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "game/RewardList.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/ItemStoreLinks.h"
#include "launch/StartupTables.h"
#include "platform/CCImage.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <memory>

namespace {

std::vector<TCityLevel> fixtureLevels()
{
    // Level n: every limit grows with n; level 2 is the last.
    std::vector<TCityLevel> rows;
    for (int n = 0; n < 3; ++n) {
        TCityLevel row;
        row.PeopleLimit = 100000 * (n + 1);
        row.AgricultureLimit = 3000 + 1000 * n;
        row.IrrigationLimit = 2000 + 1000 * n;
        row.BusinessLimit = 3000 + 1000 * n;
        row.SafetyLimit = 800;
        row.DefenceLimit = 2000 + 1000 * n;
        row.DimensionsLanguageID = 96500 + n;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

WorldFixture::ItemTables WorldFixture::itemTablesNow()
{
    const auto& definitions = CItemManager::getInstance()->getDefinitions();
    return {definitions.size(), definitions.empty() ? nullptr : definitions.begin()->second.get(),
            CGameItemManager::getInstance()->getSearchTable()};
}

void WorldFixture::SetUp()
{
    m_previousSink = cocos2d::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    m_previousToStderr = cocos2d::setLogToStderr(false);
    // An expired mission's punish list goes through the mission work's rule, as the start-up installs it.
    m_previousRewardRule = setRewardListRule(&applyRewardList);
    m_previousCampMade = setCampMadeHook(&bindCampMadeInPlay);
    seedRandom(1234);
    m_roadGeneration = CWorldRoad::getInstance()->generation();
    m_itemsAtSetUp = itemTablesNow();
    CCityLevelTable::instance().setRows(fixtureLevels());

    CCampManager* camps = CCampManager::getInstance();
    camps->clearAll();
    CCampRelationManager::getInstance()->clear();
    // Generals an earlier test left in play (a whole campaign, say) would keep pointing at the cities and
    // camps removed here: take them out of play so no rule of this test finds them.
    // The system units stay: the start-up tables place them once per process.
    auto& slots = CGeneralManager::getInstance()->getSlots();
    for (int id = 0; id < CGeneral::kFirstSystemId; ++id) {
        CGeneral*& g = slots[static_cast<std::size_t>(id)];
        if (!g)
            continue;
        g->city = nullptr;
        g->camp = nullptr;
        g = nullptr;
    }
    // ... but a system unit an earlier campaign left on its way (a visitor's walk) stops where it is, and one
    // it seated in a city (the court's emperor) leaves the cities removed here; the log lines saying so are not
    // this test's.
    const std::size_t linesBefore = logLines.size();
    for (std::size_t id = CGeneral::kFirstSystemId; id < slots.size(); ++id)
        if (CGeneral* g = slots[id]) {
            if (!g->getWork()->isIdle())
                g->getWork()->setType(CWork::kIdle);
            g->city = nullptr;
        }
    logLines.resize(linesBefore);
    CCityManager* cities = CCityManager::getInstance();
    cities->removeAllCities();
    for (int id = 1; id <= kCityCount; ++id)
        addCity(id, 2 + 3 * id, 5, id <= 3 ? 0 : 1);
    for (int id = 1; id <= kCityCount; ++id) {
        CCity* c = city(id);
        c->neighbours = {city(id == 1 ? kCityCount : id - 1), city(id == kCityCount ? 1 : id + 1)};
    }
    cities->rebuildAreaLists();

    *CTurnBased::getInstance() = CTurnBased{};
    campaignInPlay().startAfresh();
    stageInPlay() = TStageInPlay{};
    campaignInPlay().year = 200;
    campaignInPlay().campaignStartYear = 200;
    // A fresh turn object waits before its first month (month 0); the world's tests play in January.
    campaignInPlay().month = 1;
    CReportLog::getInstance()->clear();

    for (int index = 0; index < kCampCount; ++index) {
        CCamp* c = camps->createCamp(index);
        c->active = 1;
        c->color = 1 + index;
        for (int id : {1 + 2 * index, 2 + 2 * index}) {
            city(id)->setCamp(c);
            city(id)->markOccupied();
            c->getCities().push_back(city(id));
        }
        c->setCapital(city(1 + 2 * index));
    }
    for (const auto& c : camps->getCamps())
        camps->registerCamp(c.get());
    camps->setPlayerCamp(0, false);
    placeGenerals();
}

void WorldFixture::placeGenerals()
{
    for (int index = 0; index < kCampCount; ++index) {
        CGeneral* g = general(1 + index);
        camp(index)->setLeader(g);
        city(1 + 2 * index)->addOfficer(g);
    }
    for (int id = 1; id <= kCityCount; ++id)
        city(id)->addOfficer(general(10 + id));
}

void WorldFixture::TearDown()
{
    CCampManager::getInstance()->clearAll();
    CCampRelationManager::getInstance()->clear();
    CCityManager::getInstance()->removeAllCities();
    // The tests' own roads would outlast them: the game reads the road grid and the distances once per process,
    // and a campaign started after this test would march and weigh its cities' distances on these. What the
    // process has before the start-up reads the distances is none at all.
    if (CWorldRoad::getInstance()->generation() != m_roadGeneration)
        CWorldRoad::getInstance()->loadOrStop(CWorldRoad::kPicturePath);
    if (startupTablesLoaded())
        CCityManager::getInstance()->loadWorldPaths();
    else
        CCityManager::getInstance()->parseWorldPaths(R"({"rows":[]})");
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (int id : m_generalIds) {
        generals->getPooledGeneral(id)->reset();
        generals->getPooledGeneral(id)->city = nullptr;
        generals->getSlots()[id] = nullptr;
    }
    // The same for the items: a test that put its own definitions in or let the search table go leaves the
    // shipped ones, read once by the start-up, to the next campaign of the process.
    if (itemTablesNow() != m_itemsAtSetUp) {
        CGameItemManager::getInstance()->releaseAll();
        CItemManager::getInstance()->loadItems();
        if (startupTablesLoaded())
            CGameItemManager::getInstance()->loadSearchTable();
    }
    CReportLog::getInstance()->clear();
    cocos2d::setLogSink(m_previousSink);
    cocos2d::setLogToStderr(m_previousToStderr);
    setRewardListRule(m_previousRewardRule);
    setCampMadeHook(m_previousCampMade);
}

CCamp* WorldFixture::camp(int index) const
{
    return CCampManager::getInstance()->findCampById(index);
}

CCity* WorldFixture::city(int id) const
{
    return CCityManager::getInstance()->findCity(id);
}

CGeneral* WorldFixture::leader(int index) const
{
    return CGeneralManager::getInstance()->getGeneral(1 + index);
}

CGeneral* WorldFixture::officer(int id) const
{
    return CGeneralManager::getInstance()->getGeneral(10 + id);
}

CGeneral* WorldFixture::general(int id)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* g = generals->getPooledGeneral(id);
    g->reset();
    g->camp = nullptr;
    g->city = nullptr;
    g->strsurname = "Surname" + std::to_string(id);
    g->strname = "Given" + std::to_string(id);
    generals->getSlots()[id] = g;
    m_generalIds.push_back(id);
    return g;
}

void WorldFixture::addCity(int id, int x, int y, int area)
{
    auto c = std::make_unique<CCity>();
    c->id = id;
    c->PosX = x;
    c->PosY = y;
    c->Area = area;
    c->strname = "City" + std::to_string(id);
    CCityManager::getInstance()->addCity(std::move(c));
}

bool WorldFixture::loadItems(const char* itemsJson)
{
    installItemStoreLinks();
    CItemManager::getInstance();
    CGameItemManager::getInstance()->releaseAll();
    return CItemManager::getInstance()->loadItemsFromText(itemsJson, R"({"sets": []})", R"({"cp": []})");
}

CCity* WorldFixture::addExtraCity(int id, int x, int y)
{
    addCity(id, x, y, 6);
    return city(id);
}

CCamp* WorldFixture::addIntruderSeat(int campId, CCity*& seat)
{
    seat = addExtraCity(108, 22, 5);
    seat->markOccupied();
    CCamp* intruder = CCampManager::getInstance()->createCamp(campId);
    intruder->active = true;
    intruder->addCity(seat);
    seat->camp = intruder;
    return intruder;
}

bool WorldFixture::loadTinyRoad()
{
    const int w = 25, h = 9;
    std::vector<unsigned char> pixels(w * h * 4, 0);
    auto road = [&](int x, int y) {
        unsigned char* p = &pixels[(y * w + x) * 4];
        p[2] = 255;
        p[3] = 255;
    };
    for (int x = 0; x < w; ++x)
        road(x, 5);
    for (int x = 4; x <= 16; ++x)
        road(x, 7);
    road(4, 6);
    road(16, 6);
    auto* image = new cocos2d::Image;
    const bool loaded = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8) &&
                        CWorldRoad::getInstance()->loadImage(*image);
    image->release();
    return loaded;
}
