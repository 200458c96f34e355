/*
 * Carries one battle from its corps to its teardown. startBattle builds both corps from works,
 * startTestBattle takes prepared ones, and both end in InitCorps, which makes a fresh map layer,
 * gives it the corps and ties its end callback to resultDelegate. The current manager and its
 * serial are process-wide, and setCurrent has to come before InitCorps, because the serial
 * captured there decides whether a result is delivered. After an undecided round the layer waits
 * until startDay begins the next one. cleanup releases the panels, then the corps, then the layer.
 */
#include "battlefield/CBattleFieldManager.h"

#include "battlefield/CAutoCorps.h"
#include "battlefield/CManualCorps.h"
#include "common/MapFilePath.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "map/CMapLayer.h"
#include "map/IBattleHud.h"
#include "map/IBattlePanels.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

#include <cstdint>

namespace {

// Not owned: setCurrent sets it, and the destructor of the manager it points to clears it.
CBattleFieldManager* g_current = nullptr;
// Outlives the manager that set it, which is why isTestBattle also asks for a current manager.
bool g_testBattle = false;
// Each manager's number: a result queued for a manager that has gone since is dropped.
std::uint64_t g_serial = 0;
// 0 means no manager is current; real numbers start at 1, so 0 never matches one.
std::uint64_t g_currentSerial = 0;

constexpr int kSides = 4;
constexpr int kGradeBase = 450000;
constexpr int kGradePerMember = 50000;

// A null work, or one without a camp, gets the automatic corps.
std::unique_ptr<CArmyCorps> corpsFor(const CWork* work)
{
    const CCamp* camp = work ? work->getCamp() : nullptr;
    if (camp && camp->isPlayerCamp())
        return std::make_unique<CManualCorps>();
    return std::make_unique<CAutoCorps>();
}

int sumSoldiers(const CArmyCorps& corps)
{
    int total = 0;
    for (const auto& member : corps.members())
        total += member->getSoldiers();
    return total;
}

} // namespace

CBattleFieldManager::CBattleFieldManager() = default;

CBattleFieldManager::~CBattleFieldManager()
{
    // A manager that is no longer current leaves the pointer alone, so deleting an old one does
    // not unseat its successor.
    if (g_current == this) {
        g_current = nullptr;
        g_currentSerial = 0;
    }
}

CBattleFieldManager* CBattleFieldManager::getCurrent()
{
    return g_current;
}

void CBattleFieldManager::setCurrent(CBattleFieldManager* manager)
{
    g_current = manager;
    // Each call with a manager takes a new number, even for the same manager, so results queued
    // under the earlier number are dropped. The number also tells apart two managers that happen
    // to get the same address.
    g_currentSerial = manager ? ++g_serial : 0;
}

TBattleValues& CBattleFieldManager::battleValues()
{
    // One record shared by all managers; its values stay from battle to battle until someone
    // overwrites them.
    static TBattleValues values;
    return values;
}

bool CBattleFieldManager::isTestBattle()
{
    return g_current != nullptr && g_testBattle;
}

int CBattleFieldManager::sideOfFacing(int facing)
{
    switch (facing) {
    case 0:
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    case 4:
    case 5:
        return 3;
    // Besides 6 and 7, any value outside 0..7 also ends here.
    default:
        return 0;
    }
}

void CBattleFieldManager::sideNumbers(int firstFacing, int secondFacing, bool fieldBattle, int& first, int& second)
{
    if (!fieldBattle) {
        first = kSiegeFirstSide;
        second = kSiegeSecondSide;
        return;
    }
    first = sideOfFacing(firstFacing);
    second = sideOfFacing(secondFacing);
    // The first side keeps its number and the second moves on, wrapping at four: facings 2 and 3
    // both give 2, so the second becomes 3; facings 4 and 5 both give 3, so the second becomes 0.
    if (first == second)
        second = (second + 1) % kSides;
}

void CBattleFieldManager::sideFlags(const CWork* firstWork, const char*& first, const char*& second)
{
    const bool attached = firstWork && firstWork->getType() == kAttachedForceType;
    first = attached ? kSecondSideFlag : kFirstSideFlag;
    second = attached ? kFirstSideFlag : kSecondSideFlag;
}

std::string CBattleFieldManager::checkedMapName(const std::string& name)
{
    if (name.empty())
        return kDefaultMap;
    std::string path;
    // The built path serves only as a test here; the plain name is what goes on to the layer.
    if (!buildMapFilePath("battlemaps", name, "battle map of the battlefield", path)) {
        cocos2d::log("battle: the map name \"%s\" is refused; %s opens instead", name.c_str(), kDefaultMap);
        return kDefaultMap;
    }
    return name;
}

void CBattleFieldManager::startBattle(const std::string& fileName, int sideFlag, CWork* first, CWork* second,
                                      int defence, int weatherArea, int fieldBattle, int cityLevel, CCity* city,
                                      CCombatStatistics* statistics)
{
    // Has to be settled before InitCorps, which picks the unit pools' mode and the panel's mark by
    // it.
    g_testBattle = false;
    m_testValue = 0;
    CWork* player = sideFlag == 1 ? first : second;
    CWork* other = sideFlag == 1 ? second : first;
    // The player's corps is always m_first, whichever work it comes from.
    m_first = std::make_unique<CManualCorps>();
    m_first->buildFromWork(player, other);
    m_second = std::make_unique<CAutoCorps>();
    m_second->buildFromWork(other, player);
    int firstNumber = 0;
    int secondNumber = 0;
    sideNumbers(first ? first->getFacing() : 0, second ? second->getFacing() : 0, fieldBattle != 0, firstNumber,
                secondNumber);
    // Side numbers belong to the works, so they are crossed over along with the corps. In a siege
    // with sideFlag 2 the player has the second work and so fights as side 3, the other corps as
    // side 1.
    const int playerSide = sideFlag == 1 ? firstNumber : secondNumber;
    const int otherSide = sideFlag == 1 ? secondNumber : firstNumber;
    // In a siege the defended city pays and feeds the second work's side.
    CCity* payer = !fieldBattle && second ? second->getCity() : nullptr;
    // Addresses of the city's own amounts, not copies, so the city must stay alive as long as they
    // are in use.
    int* cityMoney = payer ? &payer->getMoneyRef() : nullptr;
    int* cityFood = payer ? &payer->getFoodRef() : nullptr;
    if (payer) {
        // The corps built from the second work, which is the player's own when sideFlag is not 1.
        CArmyCorps* defended = sideFlag == 1 ? m_second.get() : m_first.get();
        defended->setPurse(cityMoney, cityFood);
    }
    SoundManager::getInstance()->stopMusic();
    InitCorps(fileName, m_first.get(), playerSide, m_second.get(), otherSide, defence, weatherArea, fieldBattle,
              cityLevel, city, statistics);
}

void CBattleFieldManager::InitCorps(const std::string& fileName, CArmyCorps* first, int firstSide, CArmyCorps* second,
                                    int secondSide, int defence, int weatherArea, int fieldBattle, int cityLevel,
                                    CCity* city, CCombatStatistics* statistics)
{
    cocos2d::log("CBattleFieldManager::InitCorps");
    m_mapFile = checkedMapName(fileName);
    m_sides[0] = firstSide;
    m_sides[1] = secondSide;
    // A layer left from the last battle goes; the new one numbers its units afresh.
    CMapLayer::DestroyInstance();
    m_mapLayer = CMapLayer::GetInstance();
    // Without a layer neither callback nor panels are set up, and setupFailed answers true.
    if (m_mapLayer == nullptr) {
        cocos2d::logWarning("battle: the battle map cannot be made for %s", m_mapFile.c_str());
        return;
    }
    if (!g_testBattle)
        m_mapLayer->ResetUnitIdPools(0);
    else if (testPoolMode >= 0)
        m_mapLayer->ResetUnitIdPools(testPoolMode);
    // The result goes on only after the layer's own step, and only while this manager still runs the battle:
    // its receiver may close the battle and delete the manager.
    const std::uint64_t serial = g_current == this ? g_currentSerial : 0;
    // Captured by value so that the callback itself reads no member of the manager; it merely
    // carries the pointer on to the queued step.
    CMapLayer* layer = m_mapLayer;
    m_mapLayer->m_endCallback = [this, serial, layer](int result) {
        // The next round waits until the campaign has played its part of the day and begins the next one.
        if (result == 0)
            layer->SetBattleDayState(1);
        cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([this, serial, result] {
            // The order matters: the globals are compared first, and resultDelegate, a member, is
            // read only once this manager is known to be current still.
            if (serial == 0 || g_currentSerial != serial || g_current != this || !resultDelegate)
                return;
            // A copy, because the receiver may delete the manager and with it the function object
            // being called.
            const std::function<void(int)> receiver = resultDelegate;
            receiver(result);
        });
    };
    // The battle's date line and its weather plan start from the campaign's day.
    const CTurnBased* turn = CTurnBased::getInstance();
    CMapLayer::SetBattleDate(campaignInPlay().month, turn->day);
    m_mapLayer->Init(m_mapFile, first, firstSide, second, secondSide, defence, weatherArea, fieldBattle, cityLevel,
                     city, statistics);
    // Not an early return: the panels are still bound and the layer still shown, and callers learn
    // of the failure through setupFailed.
    if (m_mapLayer->SetupFailed())
        cocos2d::logWarning("battle: the battle map %s could not be set up; the fight goes on without it",
                            m_mapFile.c_str());
    bindPanels(first, second);
    if (mapHolder) {
        mapHolder->removeAllChildren();
        mapHolder->addChild(m_mapLayer);
    }
}

void CBattleFieldManager::bindPanels(CArmyCorps* first, CArmyCorps* second)
{
    IBattleHud* hud = CurrentBattleHud();
    if (hud == nullptr)
        return;
    if (IBattleInfoPanel* panel = hud->InfoPanel()) {
        // Each side shows its own purse: a corps' troop money and food, or the defended city's.
        panel->SetSupplies(first ? first->food() : nullptr, first ? first->money() : nullptr,
                           second ? second->food() : nullptr, second ? second->money() : nullptr);
        // The name has to be in battleValues before the battle starts, since the title is set here
        // once.
        panel->SetTitle(battleValues().name);
        panel->SetTestBattle(g_testBattle);
        panel->Refresh();
    }
    if (IBattleTroopPanel* troops = hud->TroopPanel()) {
        const char* flagA = nullptr;
        const char* flagB = nullptr;
        sideFlags(first ? first->work() : nullptr, flagA, flagB);
        troops->SetSideEmblems(flagA, flagB);
    }
}

void CBattleFieldManager::startTestBattle(int testFlag, const std::string& fileName, std::unique_ptr<CArmyCorps> first,
                                          int firstSide, std::unique_ptr<CArmyCorps> second, int secondSide,
                                          int testValue)
{
    // A testFlag of 0 makes the battle count as a campaign one: isTestBattle answers false and
    // testPoolMode is ignored.
    g_testBattle = testFlag != 0;
    m_testValue = testValue;
    m_first = std::move(first);
    m_second = std::move(second);
    SoundManager::getInstance()->stopMusic();
    // The members are passed because the parameters are empty after the moves. The battle is set
    // up as a field battle with no city and no statistics.
    InitCorps(fileName, m_first.get(), firstSide, m_second.get(), secondSide, 0, 0, 1, 0, nullptr, nullptr);
}

void CBattleFieldManager::addCorps(std::unique_ptr<CArmyCorps> corps)
{
    if (!corps)
        return;
    // Without a usable layer the corps is not deployed but is still kept, and goes with the others
    // in cleanup.
    if (CMapLayer* layer = mapLayer(); layer && !layer->SetupFailed())
        layer->DeployCorps(corps.get());
    m_extra.push_back(std::move(corps));
}

void CBattleFieldManager::addReinforcement(CWork* work)
{
    if (work == nullptr)
        return;
    std::unique_ptr<CArmyCorps> corps = corpsFor(work);
    corps->buildFromWork(work, nullptr);
    addCorps(std::move(corps));
}

CMapLayer* CBattleFieldManager::mapLayer() const
{
    // The stored pointer is compared before anyone follows it, so a layer destroyed elsewhere
    // reads as none.
    return m_mapLayer && m_mapLayer == CMapLayer::GetCurrent() ? m_mapLayer : nullptr;
}

void CBattleFieldManager::startDay(int day)
{
    if (CMapLayer* layer = mapLayer(); layer && !layer->SetupFailed()) {
        // The campaign has played its part of the day: the day's date line names the day it is now.
        const CTurnBased* turn = CTurnBased::getInstance();
        CMapLayer::SetBattleDate(campaignInPlay().month, turn->day);
        layer->BeginBattleDay(day);
        // Ends the wait that the end callback began after an undecided round; it comes after the
        // new day has been set up.
        layer->SetBattleDayState(0);
    }
}

void CBattleFieldManager::cleanup()
{
    // The panels were given the corps' money and food pointers in bindPanels, so they are released
    // while the corps still exist.
    if (IBattleHud* hud = CurrentBattleHud()) {
        if (IBattleTroopPanel* troops = hud->TroopPanel())
            troops->Release();
        if (IBattleInfoPanel* panel = hud->InfoPanel())
            panel->Release();
    }
    // The corps go first: every member is written back into its work's unit.
    m_first.reset();
    m_second.reset();
    m_extra.clear();
    if (CMapLayer* layer = mapLayer()) {
        // Cut before the layer is let go, so that it can start no further result for this battle.
        layer->m_endCallback = nullptr;
        layer->removeFromParent();
        layer->ReleaseBattle();
        layer->setVisible(false);
    }
    // From here on pause, resume and startDay do nothing.
    m_mapLayer = nullptr;
    CTurnBased::getInstance()->updateWarState();
}

void CBattleFieldManager::pause()
{
    if (CMapLayer* layer = mapLayer())
        layer->pause();
}

void CBattleFieldManager::resume()
{
    if (CMapLayer* layer = mapLayer())
        layer->resume();
}

bool CBattleFieldManager::setupFailed() const
{
    const CMapLayer* layer = mapLayer();
    // No layer counts as failed, so the answer is also true before a battle is set up and after
    // cleanup.
    return layer == nullptr || layer->SetupFailed();
}

int CBattleFieldManager::gradeOf(int members, int soldiers)
{
    if (members <= 0)
        return 4;
    // More soldiers make g smaller. Five members give 700,000 less their soldiers: 300,000
    // soldiers leave 400,000, grade 2; 500,000 leave 200,000, grade 1; 600,000 leave 100,000,
    // grade 0; 660,000 leave 40,000, grade 4.
    const int g = kGradeBase + kGradePerMember * members - soldiers;
    if (g > 249999)
        return 2;
    if (g > 149999)
        return 1;
    if (g > 49999)
        return 0;
    return 4;
}

int CBattleFieldManager::rateSecondCorps() const
{
    // cleanup deletes the second corps, so the grade has to be asked for before it; afterwards
    // this is always 4.
    if (!m_second)
        return 4;
    return gradeOf(static_cast<int>(m_second->members().size()), sumSoldiers(*m_second));
}
