#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/CampSettlement.h"
#include "game/TurnServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Item 91500 is an ordinary reward of the extra capitals; 90000..90099 are the yearly gifts.
std::string itemTable()
{
    std::string table = R"({"items": [{"ID": 91500, "Name": 77001, "Class": 2, "Type": 5, "Level": 2})";
    for (int id = 90000; id < 90100; ++id)
        table += R"(, {"ID": )" + std::to_string(id) + R"(, "Name": 77002, "Class": 9, "Type": 30})";
    return table + "]}";
}

class CampGiftsTest : public RulesFixture {
protected:
    CCampManager* camps = CCampManager::getInstance();

    void SetUp() override
    {
        RulesFixture::SetUp();
        m_savedContent = camps->dlcinfo;
        camps->setDlcBit(0, true);
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(itemTable(), R"({"s": []})", R"({"c": []})"));
    }

    void TearDown() override
    {
        // The shipped item tables again, with the instances they make, for the tests that read them.
        items()->releaseAll();
        CItemManager::getInstance()->loadItems();
        camps->dlcinfo = m_savedContent;
        RulesFixture::TearDown();
    }

    static CGameItemManager* items() { return CGameItemManager::getInstance(); }

    // A camp in play whose capital is the extra city id (108..114 for the extra capitals).
    CCamp* extraCamp(int id, int campId)
    {
        CCity* capital = addExtraCity(id, 22, 5);
        CCamp* extra = camps->createCamp(campId);
        extra->active = 1;
        capital->setCamp(extra);
        capital->markOccupied();
        extra->getCities().push_back(capital);
        extra->setCapital(capital);
        camps->registerCamp(extra);
        return extra;
    }

    // An active extra city that lists the city as its neighbour.
    CCity* nestNextTo(int id, CCity* city, bool active = true)
    {
        CCity* nest = addExtraCity(id, 23, 5);
        if (active)
            nest->markOccupied();
        nest->neighbours.push_back(city);
        return nest;
    }

    int storedGifts(const CCamp* camp) const
    {
        int count = 0;
        for (int id = 90000; id < 90100; ++id)
            count += camp->getItemCount(id);
        return count;
    }

private:
    int m_savedContent = -1;
};

TEST_F(CampGiftsTest, IncomeFactorCutsOnlyThePlayersCitiesNextToAnActiveNest)
{
    struct Case {
        const char* what;
        int campIndex;
        int cityId;
        int nestId; // 0: no nest at all
        bool nestActive;
        bool cut;
    };
    const Case cases[] = {
        {"player's city next to nest 115", 0, 2, 115, true, true},
        {"player's capital next to nest 126", 0, 1, 126, true, true},
        {"the nest is still empty", 0, 2, 120, false, false},
        {"a treasure city is no nest", 0, 2, 127, true, false},
        {"an extra capital is no nest", 0, 2, 114, true, false},
        {"a computer camp's city next to a nest", 1, 3, 116, true, false},
        {"no nest anywhere", 0, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        CCity* nest = c.nestId ? nestNextTo(c.nestId, city(c.cityId), c.nestActive) : nullptr;
        seedRandom(77);
        const int nextDraw = randomRange(0, 30000);
        seedRandom(77);
        const float expected = 1.0f - randomFloatRange(0.2f, 0.5f);
        seedRandom(77);
        const float r = campsettlement::incomeFactor(camp(c.campIndex), city(c.cityId));
        if (c.cut) {
            EXPECT_FLOAT_EQ(r, expected) << c.what;
            EXPECT_GE(r, 0.5f) << c.what;
            EXPECT_LE(r, 0.8f) << c.what;
        } else {
            EXPECT_EQ(r, 1.0f) << c.what;
            // Without the cut nothing is drawn: the generator is where the seed left it.
            EXPECT_EQ(randomRange(0, 30000), nextDraw) << c.what;
        }
        if (nest)
            nest->neighbours.clear();
    }
}

TEST_F(CampGiftsTest, ANestNextToThePlayersCityCutsItsQuarterIncome)
{
    // The quarter of the fixture city in the settlement's own tests keeps 880 of 1100 without the cut.
    CCity* c = city(2);
    c->setSatrap(officer(2));
    c->dim = 0;
    c->busi = 900;
    c->safety = 1000;
    c->people = 60000;
    c->moneybv = 50;
    c->moneytax = 0.2f;
    c->money = 0;
    const int whole = campsettlement::quarterlyMoneyIncome(camp(0), c, campsettlement::incomeFactor(camp(0), c));
    ASSERT_EQ(whole, 880);
    nestNextTo(118, c);
    c->royalmoney = 0;
    const int cut = campsettlement::quarterlyMoneyIncome(camp(0), c, campsettlement::incomeFactor(camp(0), c));
    // R lies between 0.5 and 0.8: the city keeps 440..704 and the capital's tax shrinks with it.
    EXPECT_GE(cut, 440);
    EXPECT_LE(cut, 704);
    EXPECT_GE(c->royalmoney, 110);
    EXPECT_LE(c->royalmoney, 176);
}

TEST_F(CampGiftsTest, ExtraCapitalsHighInRegardSendThePlayerAnItemInJanuary)
{
    struct Case {
        const char* what;
        int regard;
        bool content;
        bool playerCamp;
        int gifts;
    };
    const Case cases[] = {
        {"regard 80", 80, true, true, 1},
        {"regard 100", 100, true, true, 1},
        {"regard 79 is not enough", 79, true, true, 0},
        {"extra content off", 90, false, true, 0},
        {"no player camp", 90, true, false, 0},
    };
    int campId = 1000;
    int cityId = 108;
    for (const Case& c : cases) {
        CCampManager* m = camps;
        m->setDlcBit(0, c.content);
        m->counters.ymzitemidlist = {91500};
        CCamp* extra = extraCamp(cityId, campId++);
        m->yimingzucof[cityId - 108] = c.regard;
        if (!c.playerCamp)
            m->setPlayerCamp(-1, false);
        CReportLog::getInstance()->clear();
        const int before = camp(0)->getItemCount(91500);

        EXPECT_EQ(campsettlement::specialCityRewards(), c.gifts) << c.what;
        EXPECT_EQ(camp(0)->getItemCount(91500) - before, c.gifts) << c.what;
        const auto& lines = CReportLog::getInstance()->lines();
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.gifts)) << c.what;
        if (c.gifts) {
            EXPECT_EQ(lines[0].kind, 4) << c.what;
            // The report log shows markup only: the line goes in as markup and names the city.
            EXPECT_EQ(lines[0].text.rfind("<codelist>", 0), 0u) << lines[0].text;
            EXPECT_NE(lines[0].text.find("City" + std::to_string(cityId)), std::string::npos) << lines[0].text;
        }

        // The city leaves the extra capitals so the next case starts with none rewarding.
        extra->getCapital()->setCamp(nullptr);
        if (!c.playerCamp)
            m->setPlayerCamp(0, false);
        ++cityId;
    }
}

TEST_F(CampGiftsTest, AnEmptyRewardListGivesAndReportsNothing)
{
    extraCamp(110, 1000);
    camps->yimingzucof[2] = 95;
    camps->counters.ymzitemidlist.clear();
    EXPECT_EQ(campsettlement::specialCityRewards(), 1);
    EXPECT_EQ(camp(0)->getTotalStoredItems(), 0);
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(CampGiftsTest, EveryActiveComputerCampGetsOneYearlyItem)
{
    camp(2)->active = 0;
    CCamp* extra = extraCamp(109, 1000);
    seedRandom(5);
    const int first = randomRange(90000, 90100);
    seedRandom(5);

    EXPECT_EQ(campsettlement::januaryItemGift(), 2);
    EXPECT_EQ(storedGifts(camp(0)), 0) << "the player's camp gets none";
    EXPECT_EQ(storedGifts(camp(1)), 1);
    EXPECT_EQ(storedGifts(camp(2)), 0) << "an inactive camp gets none";
    EXPECT_EQ(storedGifts(extra), 1);
    // The draws come from the game's generator in the order of the camps in play.
    EXPECT_EQ(camp(1)->getItemCount(first), 1);
}

TEST_F(CampGiftsTest, TheTurnLoopGivesTheJanuaryGiftsThroughItsSteps)
{
    extraCamp(111, 1000);
    camps->yimingzucof[3] = 85;
    camps->counters.ymzitemidlist = {91500};
    turnservices::steps()->run(TurnStep::SpecialCityRewards);
    EXPECT_EQ(camp(0)->getItemCount(91500), 1);
    turnservices::steps()->run(TurnStep::JanuaryItemGift);
    EXPECT_EQ(storedGifts(camp(1)), 1);
    EXPECT_EQ(storedGifts(camp(2)), 1);
}

} // namespace
