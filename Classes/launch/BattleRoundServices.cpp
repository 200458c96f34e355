/*
 * Connects the battle's round machinery to the running campaign by handing objects and callbacks
 * to the battle modules' setters. The round world answers questions about the calendar, factors,
 * scripts, siege damage and work food by forwarding to the game's managers, and it has one static
 * instance for play with a window and one without. installBattleRounds chooses between them and
 * fills the setters; removeBattleRounds puts null back, so battles have to run between the two
 * calls.
 */
#include "launch/BattleRoundServices.h"

#include "ai/battle/BehaverTrees.h"
#include "ai/battle/CBattleAIManager.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "game/CityFinances.h"
#include "general/CWork.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/TextConvert.h"
#include "gui/elements/ElementCellText.h"
#include "launch/BattleUnitServices.h"
#include "launch/CSection.h"
#include "map/BattleSounds.h"
#include "map/BattleMapCore.h"
#include "map/CPlayerPhase.h"
#include "map/IBattleRoundParts.h"
#include "map/IBattleRounds.h"
#include "map/action/COpeninginSpiration.h"
#include "vm/CBattleFieldVMManager.h"

namespace {

// Keeps no campaign state of its own beyond the window flag: answers are fetched at the time of
// the call, so one instance can serve battle after battle.
class CampaignRoundWorld final : public IBattleRoundWorld {
public:
    explicit CampaignRoundWorld(bool window) : m_window(window) {}

    int DayOfMonth() const override { return CTurnBased::getInstance()->day; }
    // The stand-alone battle's set-up lets a commander's fall decide on any day.
    // Nobody watches a battle without a window: it goes on without its pauses for the eye.
    bool Watched() const override { return m_window; }
    bool DecideOnFirstDay() const override
    {
        // With no current section the answer is false, as for an ordinary battle.
        const CSection* section = currentSection();
        return section && section->kind == CSection::kBattleTest;
    }
    float SettingFactor(int kind, int forPlayer) const override { return getSettingFactor(kind, forPlayer); }
    void ProgramDayStart(int day) override { CBattleFieldVMManager::getInstance()->onRoundStart(day); }
    void ProgramRoundEnd(int round) override { CBattleFieldVMManager::getInstance()->onRound(round); }
    void ApplySiegeDamage(int day, CCity* city, CCombatStatistics* statistics) override
    {
        applySiegeDamage(day, city, statistics);
    }
    // Adds to the general's work without asking whether it is idle, unlike the two methods below.
    // An id of 0 or less means no general, and the food is dropped.
    void AddWorkFood(const CMapSprite& unit, int food) override
    {
        const int id = unit.MainGeneralId();
        if (CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr)
            general->getWork()->food += food;
    }
    // On false the caller's food is left untouched, so the return value has to be checked before
    // it is used.
    bool WorkFood(const CMapSprite& unit, int& food) const override
    {
        const CWork* work = busyWork(unit);
        if (work)
            food = work->food;
        return work != nullptr;
    }
    void SetWorkFood(const CMapSprite& unit, int food) override
    {
        if (CWork* work = busyWork(unit))
            work->food = food;
    }
    void PlayMusic(const std::string& path) override
    {
        if (m_window)
            SoundManager::getInstance()->playMusic(path, true);
    }
    // The ambient battle sounds (fires, rain) only where someone listens.
    void PlaySound(int sound, bool start) override
    {
        if (m_window)
            IBattleRoundWorld::PlaySound(sound, start);
    }

private:
    // Goes from unit to general to work and returns null as soon as a link is missing or the work
    // is idle, which spares the callers separate checks.
    static CWork* busyWork(const CMapSprite& unit)
    {
        const int id = unit.MainGeneralId();
        CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
        CWork* work = general ? general->getWork() : nullptr;
        return work && !work->isIdle() ? work : nullptr;
    }
    bool m_window;
};

// The aptitude the general table's column shows; "---" (a general in personal state 1) reads 0.
int shownMilitaryAptitude(const CGeneral& general)
{
    // The number is read back from the formatted cell, so it agrees with what the player sees in
    // the table.
    char cell[64] = {};
    getGeneralCellText(const_cast<CGeneral*>(&general), 112, cell, sizeof cell);
    return textToInt(cell);
}

// Static because the battle modules receive plain pointers to these objects, which must stay valid
// for as long as they are installed.
CampaignRoundWorld s_windowWorld(true);
CampaignRoundWorld s_headlessWorld(false);
CPlayerPhase s_playerPhase;

} // namespace

void installBattleRounds(CampaignFront front)
{
    setBattleRounds(battleRoundMachine());
    setBattleRoundWorld(front == CampaignFront::Window ? &s_windowWorld : &s_headlessWorld);
    setBattlePlayerPhase(&s_playerPhase);
    installBattleUnits();
    setBattleUnitAi(CBattleAIManager::getInstance());
    setMilitaryAptitudeReader(&shownMilitaryAptitude);
    installBehaverTrees();
    // The manager is fetched when a unit is decided, so the callback holds no pointer to it.
    setModuleUnitDecider([](CMapSprite* unit, TModuleUnitDecision& decision) {
        return CBattleFieldVMManager::getInstance()->decideUnit(unit, decision);
    });
    installBattleSoundServices();
}

// The static objects live on after this, so a later installBattleRounds can hand out the same
// ones.
void removeBattleRounds()
{
    setBattleRounds(nullptr);
    setBattleRoundWorld(nullptr);
    setBattlePlayerPhase(nullptr);
    removeBattleUnits();
    setBattleUnitAi(nullptr);
    setMilitaryAptitudeReader(nullptr);
    setBehaverTreeMaker(nullptr);
    setModuleUnitDecider(nullptr);
}
