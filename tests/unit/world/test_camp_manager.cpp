/*
 * Checks the manager that owns the camps and the game settings: how ids, colours and country ids
 * are handed out, how camps enter play, and what clearAll takes away. The manager is a singleton,
 * and its camps are tied to the relation table, the turn order and the turn controllers, so many
 * tests compare those before and after a call. Creating and registering are separate steps:
 * createCamp makes a bare record, registerCamp files it, and createNewCamp picks an id and brings
 * the camp into play as well. The remaining tests cover difficulty presets, content switches,
 * recruiting and the peace period.
 */
#include "WorldFixture.h"

#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "world/CCity.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

class CampManagerTest : public WorldFixture {
protected:
    CCampManager* manager = CCampManager::getInstance();

    CCamp* addCamp(int id)
    {
        CCamp* c = manager->createCamp(id);
        // Has to precede registerCamp: a camp registered while inactive gets neither a place in
        // play nor a relation row.
        c->active = 1;
        manager->registerCamp(c);
        return c;
    }
};

TEST_F(CampManagerTest, NewCampIdIsHighestBelow1000PlusOneAndNeverAnIdInUse)
{
    struct Case {
        std::vector<int> existing;
        int expected;
    };
    // The rule is the highest id below 1000 plus one, or the lowest free id if that is taken. With
    // 999 and 1000 present, 999 + 1 clashes and 0 is free; with 0 present too, the answer is 1.
    const Case cases[] = {
        {{0, 3, 1200, 999}, 1000}, // 1200 is not counted: highest below 1000 is 999
        {{1000}, 0},               // only ids below 1000 count, and 0 is free
        {{999, 1000}, 0},          // 1000 would clash: the lowest free id
        {{0, 999, 1000}, 1},
        {{0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        manager->clearAll();
        CCampRelationManager::getInstance()->clear();
        for (int id : c.existing)
            manager->createCamp(id);
        EXPECT_EQ(manager->createNewCamp(false)->id, c.expected) << "first existing " << c.existing.front();
    }
}

TEST_F(CampManagerTest, NewCampEntersPlayWithARelationRowAndFreeLooks)
{
    const int rows = CCampRelationManager::getInstance()->size();
    CCamp* c = manager->createNewCamp(true);
    EXPECT_EQ(c->active, 1);
    EXPECT_EQ(manager->getCampsInPlay().back(), c);
    // The table grows by exactly one row, so the new camp is entered once.
    EXPECT_EQ(CCampRelationManager::getInstance()->size(), rows + 1);
    EXPECT_EQ(campTurnController(c).getCamp(), c);
    EXPECT_GE(c->color, 1);
    EXPECT_LE(c->color, 78);
    // Looks are compared with every camp in play, since a new camp must share neither colour nor
    // country id while free ones remain.
    for (const CCamp* other : manager->getCampsInPlay())
        if (other != c) {
            EXPECT_NE(other->color, c->color);
            EXPECT_NE(other->contryid, c->contryid);
        }
}

// A camp made during play takes its turn from then on when asked, and its controller goes with the camp
// records: a camp of the same id in the next world starts unbound, without the last one's affairs.
TEST_F(CampManagerTest, ACampMadeInPlayJoinsTheTurnAndItsControllerGoesWithTheCamps)
{
    std::vector<CCampTurnController*>& order = CTurnBased::getInstance()->turnOrder;
    // A copy, while order above is a reference to the live list; the copy is needed to undo the
    // joining below.
    const std::vector<CCampTurnController*> before = order;
    CCamp* joined = manager->createNewCamp(true);
    CCamp* apart = manager->createNewCamp(false);
    // Both camps get affairs; the argument decides only whether the controller takes a place in
    // the turn order.
    EXPECT_NE(campTurnController(joined).getAffairs(), nullptr);
    EXPECT_NE(campTurnController(apart).getAffairs(), nullptr);
    EXPECT_EQ(std::count(order.begin(), order.end(), &campTurnController(joined)), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), &campTurnController(apart)), 0);
    // Read now, because clearAll removes the camp records and joined must not be used after it.
    const int id = joined->id;
    // The order holds a pointer to the joined camp's controller, so it is put back before clearAll
    // removes that controller.
    order = before;
    manager->clearAll();
    const CCampTurnController& fresh = campTurnController(manager->createCamp(id));
    EXPECT_EQ(fresh.getCamp(), nullptr);
    EXPECT_EQ(fresh.getAffairs(), nullptr);
}

TEST_F(CampManagerTest, NewCampsStopDrawingOnceEveryColourAndCountryIdIsHeld)
{
    // 78 colours and 64 country ids: far more camps than values, every creation still ends.
    for (int i = 0; i < 100; ++i)
        manager->createNewCamp(false);
    std::set<int> ids;
    for (const CCamp* c : manager->getCampsInPlay()) {
        // insert reports false for a value already in the set, which exposes an id given twice.
        EXPECT_TRUE(ids.insert(c->id).second) << "id " << c->id << " given twice";
        EXPECT_GE(c->contryid, 0);
        EXPECT_LE(c->contryid, 63);
    }
    // Once all are held, the least used value is reused: no colour is held by more than two camps.
    for (int colour = 1; colour <= 78; ++colour) {
        const auto& camps = manager->getCampsInPlay();
        EXPECT_LE(std::count_if(camps.begin(), camps.end(), [colour](const CCamp* c) { return c->color == colour; }),
                  2);
    }
}

TEST_F(CampManagerTest, LookupByIdMatchesTheOffsetFormAndFallenCamps)
{
    // The record is stored under 10005 and found by 5, so the lookup also accepts an id shifted by
    // 10000.
    CCamp* shifted = manager->createCamp(10005);
    EXPECT_EQ(manager->findCampById(5), shifted);
    EXPECT_EQ(manager->findCampById(-1), nullptr); // even though the neutral camp has id -1
    EXPECT_EQ(manager->findCampById(std::numeric_limits<int>::max()), nullptr); // a save's id, no overflow
    // Falling does not remove the record, so a lookup by id still finds the camp.
    camp(2)->active = 0;
    EXPECT_EQ(manager->findCampById(2), camp(2));
    manager->setPlayerCamp(5, false); // the offset form is not a camp in play's id
    EXPECT_EQ(manager->getPlayerCamp(), nullptr);
}

TEST_F(CampManagerTest, SpecialAndInactiveCampsGetNoRelationRow)
{
    const int rows = CCampRelationManager::getInstance()->size();
    // Active, yet with an id above 1000 it is filed among the special camps and gets no relation
    // row, so its position is -1.
    CCamp* special = addCamp(1001);
    EXPECT_EQ(manager->getSpecialCamps().back(), special);
    EXPECT_EQ(CCampRelationManager::getInstance()->size(), rows);
    EXPECT_EQ(CCampRelationManager::getInstance()->campPosition(special), -1);
    CCamp* fallen = manager->createCamp(7);
    manager->registerCamp(fallen); // never made active
    EXPECT_EQ(std::count(manager->getCampsInPlay().begin(), manager->getCampsInPlay().end(), fallen), 0);
    EXPECT_EQ(CCampRelationManager::getInstance()->size(), rows);
}

TEST_F(CampManagerTest, ClearAllLeavesSettingsUnsetAndNoCamps)
{
    // Gives the settings real values first; otherwise finding -1 afterwards would prove nothing.
    manager->applyDifficultyPreset(2);
    manager->clearAll();
    for (int s = 0; s < kGameSettingCount; ++s)
        EXPECT_EQ(manager->getSetting(s), -1) << kGameSettingNames[s];
    for (int token : manager->calltokenstate)
        EXPECT_EQ(token, -1);
    EXPECT_EQ(manager->unionmonth, -1);
    EXPECT_EQ(manager->getPlayerCamp(), nullptr);
    EXPECT_TRUE(manager->getCamps().empty());
    EXPECT_TRUE(manager->getCampsInPlay().empty());
    // Cities and generals outlive the camps, so clearAll must drop their links or they would point
    // at removed records.
    for (int id = 1; id <= kCityCount; ++id)
        EXPECT_EQ(city(id)->getCityOwner(), nullptr);
    EXPECT_EQ(leader(0)->getCamp(), nullptr);
}

TEST_F(CampManagerTest, ClearAllAlsoReleasesTheSpecialCities)
{
    // An extra city lies outside the base cities checked in the test above and needs its own
    // proof.
    CCity* special = addExtraCity(120, 30, 5);
    special->setCamp(camp(1));
    manager->clearAll();
    EXPECT_EQ(special->getCityOwner(), nullptr);
}

TEST_F(CampManagerTest, GameEndState)
{
    EXPECT_EQ(manager->getGameEndState(), 0);
    // The player's camp is still set but no longer active, which is state 1. Having no player camp
    // at all, as after clearAll, gives 0 again.
    camp(0)->active = 0;
    EXPECT_EQ(manager->getGameEndState(), 1);
    manager->clearAll();
    EXPECT_EQ(manager->getGameEndState(), 0); // no player camp
}

TEST_F(CampManagerTest, CountryIdIsKeptUnlessAnotherRulerHoldsIt)
{
    camp(1)->contryid = 12; // camp 1's leader holds no ruler office, so 12 stays free
    camp(0)->contryid = 12;
    manager->pickCountryId(camp(0));
    EXPECT_EQ(camp(0)->contryid, 12);
    // A kept country id also fixes the colour: 79 + 12 = 91, beyond the 1 to 78 from which new
    // camps draw.
    EXPECT_EQ(camp(0)->color, 79 + 12);
}

TEST_F(CampManagerTest, RecruitCandidatesSkipAlliesAndOtherCampsCaptives)
{
    CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), 6);
    // Both foreign cities are equally well known, so only the alliance can keep camp 1's officer
    // off the list.
    city(3)->intellige = 3000;
    city(5)->intellige = 3000;
    officer(3)->loyalty = 50; // allied camp: never listed
    officer(5)->loyalty = 50; // hostile camp, known city: listed
    CGeneral* captive = general(40);
    city(5)->addCaptive(captive); // held in another camp's city: never listed
    CGeneral* free = general(41);
    free->setConnectionWithPlayer(1);
    city(2)->addFreeGeneral(free, false);
    free->setConnectionWithPlayer(1);
    CGeneral* alliedFree = general(42);
    // City 4 belongs to the ally, so this general stays off the list although the player has a
    // connection with him.
    city(4)->addFreeGeneral(alliedFree, false);
    alliedFree->setConnectionWithPlayer(1);

    std::vector<CGeneral*> list;
    manager->collectRecruitCandidates(list);
    // The order is compared too: the free general in city 2 comes before the officer in city 5.
    EXPECT_EQ(list, (std::vector<CGeneral*>{free, officer(5)}));
}

TEST_F(CampManagerTest, DifficultyPresets)
{
    struct Case {
        int difficulty;
        int ai, player, peace, protect, marry, hurt, consume, disaster;
    };
    const Case cases[] = {
        {1, 1, 4, 4, 2, 0, 5, 0, 2},
        {2, 2, 3, 3, 3, 1, 4, 1, 3},
        {3, 3, 2, 2, 4, 3, 3, 3, 4},
        {4, 4, 1, 1, 5, 4, 1, 4, 5},
    };
    for (const Case& c : cases) {
        // Unsets everything first, so each value checked comes from this preset and not from the
        // one before.
        manager->clearAll();
        manager->applyDifficultyPreset(c.difficulty);
        // The settings in this range alternate between computer and player, hence the step of 2;
        // inserting one in between would break the pairs. The two levels add up to 5: 1 and 4 at
        // difficulty 1, 3 and 2 at difficulty 3.
        for (int s = kAiInitialFoodMoney; s <= kPlayerSoldierRecover; s += 2) {
            EXPECT_EQ(manager->getSetting(s), c.ai) << kGameSettingNames[s] << " at " << c.difficulty;
            EXPECT_EQ(manager->getSetting(s + 1), c.player) << kGameSettingNames[s + 1] << " at " << c.difficulty;
        }
        EXPECT_EQ(manager->getSetting(kInitialPeaceTime), c.peace);
        EXPECT_EQ(manager->getSetting(kChuzhengProtectTime), c.protect);
        EXPECT_EQ(manager->getSetting(kAiMarryRate), c.marry);
        EXPECT_EQ(manager->getSetting(kSoldierHurtPercent), c.hurt);
        EXPECT_EQ(manager->getSetting(kSoldierConsume), c.consume);
        EXPECT_EQ(manager->getSetting(kDisasterRate), c.disaster);
        EXPECT_EQ(manager->getAllDifficulty(), 150);
        EXPECT_EQ(manager->getSetting(kGameDifficulty), -1); // settings 1..9 are not touched
    }
}

TEST_F(CampManagerTest, UnknownDifficultyChangesOnlyFourSettings)
{
    // The values just outside the presets 1 to 4. They still set four values, and every other
    // setting must stay at -1.
    for (int difficulty : {0, 5}) {
        manager->clearAll();
        manager->applyDifficultyPreset(difficulty);
        for (int s = 0; s < kGameSettingCount; ++s) {
            int expected = -1;
            if (s == kAllDifficulty)
                expected = 150;
            else if (s == kSoldierHurtPercent)
                expected = 5;
            else if (s == kAiMarryRate || s == kSoldierConsume)
                expected = 0;
            EXPECT_EQ(manager->getSetting(s), expected) << kGameSettingNames[s] << " at " << difficulty;
        }
    }
}

TEST_F(CampManagerTest, ContentSwitches)
{
    // -1 means not set. As a bit pattern it would have every switch on, so it is treated apart:
    // nothing reads as enabled and setDlcBit leaves it at -1.
    manager->dlcinfo = -1;
    EXPECT_FALSE(manager->isDlcEnabled(0));
    EXPECT_EQ(manager->setDlcBit(2, true), -1);
    manager->dlcinfo = 1;
    EXPECT_TRUE(manager->isDlcEnabled(0));
    // Bit 3 is worth 8, so 1 becomes 9; clearing bit 0 afterwards leaves 8.
    EXPECT_EQ(manager->setDlcBit(3, true), 9);
    EXPECT_EQ(manager->setDlcBit(0, false), 8);
    // Bit 40 lies beyond a 32-bit value, where a plain shift would be undefined, so the answer has
    // to be false.
    EXPECT_FALSE(CCampManager::testDlcBit(8, 40));
}

TEST_F(CampManagerTest, InitialSoldierFactorScalesFilledArmiesOnly)
{
    manager->applyDifficultyPreset(1); // player level 4: factor 1.5
    // An odd number shows the rounding: 1001 times 1.5 is 1501.5, and the fraction is dropped.
    city(1)->getArmySlot(3).soldiers = 1001;
    manager->applyInitialSoldierFactors();
    EXPECT_EQ(city(1)->getArmySlot(3).soldiers, 1501);
    EXPECT_EQ(city(1)->getArmySlot(4).soldiers, 0);
}

TEST_F(CampManagerTest, PeaceMonthsLeftNeverNegative)
{
    manager->applyDifficultyPreset(1); // peace level 4: 18 months
    // 18 months less 6 leaves 12. Five more years bring the elapsed time to 66 months, and the
    // result stops at 0 instead of reaching -48.
    campaignInPlay().month = 6;
    EXPECT_EQ(manager->getPeaceMonthsLeft(), 12);
    campaignInPlay().year += 5;
    EXPECT_EQ(manager->getPeaceMonthsLeft(), 0);
}

TEST_F(CampManagerTest, NegativeIdMakesNoRecord)
{
    // The count is compared as well, so a refused id may not leave an empty record in the list.
    const size_t before = manager->getCamps().size();
    EXPECT_EQ(manager->createCamp(-1), nullptr);
    EXPECT_EQ(manager->getCamps().size(), before);
}

} // namespace
