/*
 * Checks what the camp manager hands out and counts: grown horses, the reward for a special
 * capital, call counters, and items drawn from pools. The manager obtains items through
 * IRewardItemLinks, and a replacement for it looks them up in a fake store, so a test decides
 * which items exist and which have an owner. The fixture installs that replacement for the length
 * of one test and resets the manager's counters before the body runs. Results are then read from
 * camp 0's stock, from its city 1, from the report log or from the counters themselves.
 */
#include "FakeStoreItems.h"
#include "WorldFixture.h"

#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/RewardItemLinks.h"

#include <algorithm>
#include <string>

namespace {

// Reward items made from the storehouse stand-ins: a definition id is "made" when a stand-in of that id exists.
class FakeRewardItems final : public IRewardItemLinks {
public:
    // Installs itself and keeps the links that were in place; the destructor puts those back, so
    // the replacement never outlives its test.
    explicit FakeRewardItems(FakeStoreItems& store) : m_store(store) { m_previous = setRewardItemLinks(this); }
    ~FakeRewardItems() override { setRewardItemLinks(m_previous); }

    CGameItem* createItem(int id) override { return m_store.findItem(id); }
    CGameItem* createHorseItem(const BreedingHorse& horse) override
    {
        // The item takes the horse's modeid as its id, which is why a test can look for a grown
        // horse in the stock under that number.
        return FakeStoreItems::as(m_store.make(horse.modeid));
    }
    bool hasOwner(const CGameItem* item) override
    {
        // Being held by a general or by a camp both count as owned.
        return FakeStoreItems::of(item).owner || FakeStoreItems::of(item).ownerCamp;
    }
    const char* horseName(const BreedingHorse& horse, char* buffer, std::size_t size) override
    {
        std::snprintf(buffer, size, "Horse%d", horse.modeid);
        return buffer;
    }
    void seedTournamentItems(std::vector<int>& list) override
    {
        // Adds to the list and leaves what is already in it.
        list.insert(list.end(), tournament.begin(), tournament.end());
    }

    std::vector<int> tournament;

private:
    FakeStoreItems& m_store;
    IRewardItemLinks* m_previous = nullptr;
};

class CampRewardsTest : public WorldFixture {
protected:
    FakeStoreItems store;
    // Declared after the store it refers to. Members are destroyed in reverse order, so the old
    // links are back before the store goes.
    FakeRewardItems rewards{store};
    CCampManager* camps = CCampManager::getInstance();

    void SetUp() override
    {
        WorldFixture::SetUp();
        camps->counters.reset();
    }

    int stored(int id) const { return camp(0)->getItemCount(id); }

    // A valid special camp whose capital is the extra city id.
    CCamp* specialCamp(int id)
    {
        CCity* capital = addExtraCity(id, 22, 5);
        CCamp* special = camps->createCamp(1001);
        special->active = 1;
        // The city's owner and the camp's list of cities are separate records; both are filled in
        // here before the camp is registered.
        capital->setCamp(special);
        capital->markOccupied();
        special->getCities().push_back(capital);
        special->setCapital(capital);
        camps->registerCamp(special);
        return special;
    }
};

TEST_F(CampRewardsTest, AHorseGrowsAtTwentyFourMonthsAndItsSlotEmpties)
{
    BreedingHorse& bred = camps->counters.horses[0];
    bred.modeid = 95001;
    // One call adds a month, and 23 + 1 reaches the 24 at which a horse is grown.
    bred.time = 23;
    bred.lvl = 3;
    camps->counters.horses[1].time = 40; // modeid 0: an empty slot never grows
    camps->advanceHorseBreeding();
    EXPECT_EQ(stored(95001), 1);
    EXPECT_EQ(bred.modeid, 0);
    EXPECT_EQ(bred.time, 0);
    // An emptied slot returns to its starting values, which are 1 for the level and -1 for the
    // name, not zero throughout.
    EXPECT_EQ(bred.lvl, 1);
    EXPECT_EQ(bred.namefrontid, -1);
    EXPECT_EQ(camps->counters.horses[1].time, 40);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].kind, 6);
    EXPECT_NE(camps->breedingSummary.find("Horse95001"), std::string::npos);

    // The summary describes one call only, so a month without a grown horse leaves it empty.
    camps->advanceHorseBreeding();
    EXPECT_TRUE(camps->breedingSummary.empty());
}

TEST_F(CampRewardsTest, TwoHorsesGrowingTogetherShareOneSummary)
{
    // The fifth value is the months bred and the sixth the modeid. On this call 23 becomes 24 and
    // 30 is already past it, so both are grown, while 5 only becomes 6.
    camps->counters.horses[0] = BreedingHorse{-1, 0, 1, 1, 23, 95001};
    camps->counters.horses[2] = BreedingHorse{-1, 0, 1, 1, 30, 95002};
    camps->counters.horses[3] = BreedingHorse{-1, 0, 1, 1, 5, 95003};
    camps->advanceHorseBreeding();
    EXPECT_NE(camps->breedingSummary.find("Horse95001,Horse95002"), std::string::npos);
    EXPECT_EQ(camps->breedingSummary.find("Horse95003"), std::string::npos);
    EXPECT_EQ(camps->counters.horses[3].time, 6);
}

TEST_F(CampRewardsTest, SpecialCityProgressIsClampedAndRewardsOnce)
{
    CCamp* special = specialCamp(110);
    CArmyUnit& strong = special->getCapital()->getArmySlot(4);
    strong.armyType = 4;
    strong.soldiers = 1500;
    CArmyUnit& home = city(1)->getArmySlot(4);
    home.armyType = 4;
    home.soldiers = 5000;
    home.exp = 50;
    home.morale = 50;

    // 150 is held at 100 and still counts as complete. The reward doubles the 5000 soldiers in
    // slot 4 of city 1 and lowers their exp and morale from 50 to 40.
    camps->setSpecialCapitalProgress(special, 150);
    EXPECT_EQ(camps->getSpecialCapitalProgress(special), 100);
    EXPECT_EQ(home.soldiers, 10000);
    EXPECT_EQ(home.exp, 40);
    EXPECT_EQ(home.morale, 40);
    EXPECT_EQ(camps->yimingzucofon_off[2], 0);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].kind, 4);

    // Setting 100 again while it already stands at 100 may not pay a second time.
    camps->setSpecialCapitalProgress(special, 100);
    EXPECT_EQ(home.soldiers, 10000);
    camps->setSpecialCapitalProgress(special, -50);
    EXPECT_EQ(camps->getSpecialCapitalProgress(special), 0);
    EXPECT_EQ(camps->getSpecialCapitalProgress(camp(1)), 0); // not a special capital
}

TEST_F(CampRewardsTest, SpecialCityProgressDecays)
{
    // Above 70 the progress loses 5, so 71 becomes 66; from 70 down it loses 1, so 70 becomes 69.
    // Zero and the negative value stay as they are.
    const int before[] = {80, 71, 70, 1, 0, -3, 100};
    const int after[] = {75, 66, 69, 0, 0, -3, 95};
    std::copy(std::begin(before), std::end(before), camps->yimingzucof);
    camps->decaySpecialCityProgress();
    for (int i = 0; i < CCampManager::kSpecialCityFlags; ++i)
        EXPECT_EQ(camps->yimingzucof[i], after[i]) << "from " << before[i];
}

TEST_F(CampRewardsTest, CountersStayAtZeroAndIndicesOutsideTheTablesChangeNothing)
{
    camps->calltype[2] = 3;
    // 3 - 5 would be -2, and the count stops at 0 instead.
    EXPECT_EQ(camps->addCallTypeCount(2, -5), 0);
    camps->calltype[1] = CCampManager::kMaxCallCount;
    // Adding the largest int to a positive count would overflow in plain int arithmetic, so the
    // limit has to be applied without forming that sum.
    EXPECT_EQ(camps->addCallTypeCount(1, 2147483647), CCampManager::kMaxCallCount) << "a count at its top stops";
    EXPECT_EQ(camps->addCallTypeCount(6, 1), -1);
    EXPECT_EQ(camps->addCallTypeCount(-1, 1), -1);
    // Success returns the index itself and an index outside the table returns -1.
    EXPECT_EQ(camps->setCallTokenState(17, 1), 17);
    EXPECT_EQ(camps->calltokenstate[17], 1);
    EXPECT_EQ(camps->setCallTokenState(30, 1), -1);
    camps->setItemType2(2);
    EXPECT_EQ(camps->addItemType2(-7), 0);
    camps->setCallType(9, 4); // ignored
    camps->resetPestilence();
    EXPECT_EQ(camps->counters.pestilencetime, -1);
    // The reset starts a pause of 24, which is why the manager reports that it is cooling right
    // afterwards.
    EXPECT_EQ(camps->counters.pestilencecdtime, 24);
    EXPECT_TRUE(camps->isPestilenceCooling());
}

TEST_F(CampRewardsTest, LimitedSpecialItemsAlreadyOwnedAreNeverGranted)
{
    FakeItem& owned = store.make(92300, 0, 7, true);
    owned.owner = leader(1);
    store.make(92301, 0, 7, true);
    store.make(50010);
    camps->counters.szitemidlist = {92300, 92301, 50010};
    for (int n = 0; n < 3; ++n)
        camps->grantSzItem();
    EXPECT_EQ(stored(92300), 0);
    EXPECT_EQ(stored(92301), 1); // unique: granted once and out of the pool
    // The ordinary item can be drawn more than once, so only a lower bound is certain for it.
    EXPECT_GE(stored(50010), 1);
    EXPECT_EQ(camps->counters.szitemidlist, std::vector<int>{50010}); // the ordinary item stays
}

TEST_F(CampRewardsTest, AnEmptyPoolDrawsNothing)
{
    EXPECT_EQ(camps->drawTournamentItem(), nullptr);
    EXPECT_EQ(camps->drawAnniversaryItem(), nullptr);
    EXPECT_EQ(camps->drawShenshouItem(0), nullptr);
    EXPECT_EQ(camps->drawShenshouItem(4), nullptr);
    EXPECT_EQ(camps->grantYmzItem(), nullptr);
    EXPECT_EQ(camps->grantHpItem(1234), nullptr);
    EXPECT_EQ(camps->grantHrItem(1, nullptr), nullptr);
    // None of the draws from empty pools may leave an item in the camp's stock.
    EXPECT_EQ(camp(0)->getTotalStoredItems(), 0);
}

TEST_F(CampRewardsTest, TheTournamentPoolRefillsFromItsTableAndGivesEachIdOnce)
{
    // The replacement only finds items that exist in the store, so each id in the table needs one
    // before the first draw.
    for (int id : {61001, 61002, 61003})
        store.make(id);
    rewards.tournament = {61001, 61002, 61003};
    std::vector<int> drawn;
    for (int n = 0; n < 3; ++n)
        drawn.push_back(FakeStoreItems::of(camps->drawTournamentItem()).id);
    // Sorted so that the test does not depend on the order of the draws; a repeated id would still
    // show.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{61001, 61002, 61003}));
    // The draw that takes the last id leaves the pool empty and does not refill it.
    EXPECT_TRUE(camps->counters.tournamentitems.empty());
}

TEST_F(CampRewardsTest, ClearingTheCampaignResetsTheCounters)
{
    camps->counters.pestilencetime = 4;
    camps->counters.horses[1].modeid = 95001;
    camps->counters.hpitemidlist = {90001};
    // The starting value is 1, so 0 is the setting that shows the reset.
    camps->counters.isopentournament = 0;
    camps->clearAll();
    EXPECT_EQ(camps->counters.pestilencetime, -1);
    EXPECT_EQ(camps->counters.horses[1].modeid, 0);
    EXPECT_TRUE(camps->counters.hpitemidlist.empty());
    EXPECT_EQ(camps->counters.isopentournament, 1);
}

} // namespace
