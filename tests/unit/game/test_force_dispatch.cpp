// A force ordered out of a city, as the dispatch screen and the camp AI send it: the equipment paid, the
// generals taken off their works, the march for each aim, the opener told before the declaration, and what
// attacking a friendly camp costs.
#include "ForceFixture.h"

#include "common/LanguageManager.h"
#include "game/orders/ForceDispatch.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sends orders from city 1 of camp 0 against city 3 of camp 1 and reads what changed. Both cities
// get money and soldiers beyond what an order needs. Relation and alliance start at 0, so a
// declaration shows as -40 and -3.
class ForceDispatch : public ForceFixture {
protected:
    static constexpr int kReinforceWork = 7;
    static constexpr int kIntelligenceWork = 10;

    // Camps 0 and 1 neither allied nor hostile, on plain terms.
    void plainTerms() const
    {
        relations->setAllianceMonths(camp(0), camp(1), 0);
        relations->setRelationValue(camp(0), camp(1), 0);
    }
    void SetUp() override
    {
        ForceFixture::SetUp();
        plainTerms();
        for (int id : {1, 3}) {
            city(id)->setMoney(10000);
            city(id)->getArmySlot(kType).armyType = kType;
            city(id)->getArmySlot(kType).soldiers = 5000;
        }
        // Cleared last, so that the tests count only lines written by their own orders.
        CReportLog::getInstance()->clear();
    }

    // The order of city 1's officer marching on city 3 with 1,000 soldiers.
    TForceOrder attackOnCity3() const
    {
        // Aim, cost and flags keep their defaults, which make it a march on a city that starts at
        // once. A test sets only the fields it is about.
        TForceOrder order;
        order.source = city(1);
        order.target = city(3);
        order.troops.reset();
        order.troops.leader = officer(1);
        order.troops.addArmy(unitOf(officer(1), 1000));
        return order;
    }
    static std::vector<std::string> reports()
    {
        std::vector<std::string> out;
        for (const auto& line : CReportLog::getInstance()->lines())
            out.push_back(line.text);
        return out;
    }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<unsigned>(id)); }

    CCampRelationManager* const relations = CCampRelationManager::getInstance();
};

TEST_F(ForceDispatch, AnAttackPaysMarchesTellsTheOpenerAndThenDeclaresOnce)
{
    TForceOrder order = attackOnCity3();
    order.equipmentCost = 700;
    // Counts the calls, because the checks inside the opener would pass unnoticed if it were not
    // called at all.
    int heard = 0;
    // The opener runs inside sendForce, the one moment when the march exists but the relation is
    // still 0. The same check after the return would read -40.
    sendForce(order, [&](const CTroops& force) {
        ++heard;
        EXPECT_EQ(force.getLeader(), officer(1));
        EXPECT_EQ(officer(1)->getWork()->getType(), kFightWork) << "the march is under way";
        EXPECT_EQ(officer(1)->getWork()->getTargetCity(), city(3));
        EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 0) << "not yet declared";
    });
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(city(1)->getEffectiveMoney(), 10000 - 700);
    // The 700 is booked in the city's month statistics as well as taken from its money.
    EXPECT_EQ(city(1)->getMonthStats()[13 + 11], 700);
    EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -3);
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), -40) << "a second declaration would make it -60";
}

TEST_F(ForceDispatch, EachAimStartsItsOwnWorkAndOnlyTheMarchOnACityIsDeclared)
{
    // The enemy force the alert is about: camp 1's officer marching on city 1.
    CWork& enemy = marching(officer(3), kFightWork, {unitOf(officer(3), 800)}, 100);
    enemy.targetCity = city(1);
    struct Case {
        const char* what;
        TForceOrder::Aim aim;
        bool startsMarch;
        // Stays idle when startsMarch is false, since starting the march is then left to the
        // opener.
        int workType; // of the leader afterwards
        int relation; // of camps 0 and 1 afterwards
    };
    // The first two rows show that the declaration follows from the aim and not from the march:
    // the relation falls to -40 even where no work was started. The last two leave it at 0,
    // although the enemy force belongs to camp 1.
    const Case cases[] = {
        {"a march on a city", TForceOrder::Aim::kCity, true, kFightWork, -40},
        {"the opener starts the march itself", TForceOrder::Aim::kCity, false, CWork::kIdle, -40},
        {"against the attacking force", TForceOrder::Aim::kForce, true, kFightWork, 0},
        {"joining the fight", TForceOrder::Aim::kFight, true, kReinforceWork, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before leaves a running work and perhaps a relation of -40, so both are put back
        // first.
        officer(1)->resetWork();
        plainTerms();
        TForceOrder order = attackOnCity3();
        order.aim = c.aim;
        order.alertWork = &enemy;
        order.startsMarch = c.startsMarch;
        sendForce(order);
        const CWork* work = officer(1)->getWork();
        EXPECT_EQ(work->getType(), c.workType);
        EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), c.relation);
        if (c.aim == TForceOrder::Aim::kForce) {
            // A march on a city and one on a force share the work type kFightWork; this field
            // tells them apart.
            EXPECT_EQ(work->fightworktype, 3) << "a march against a force in the field";
        }
        if (c.aim == TForceOrder::Aim::kFight) {
            // Stops the test when the work holds no reinforcement data, because the next line
            // reads through the pointer.
            ASSERT_NE(work->data<TReinforceData>(), nullptr);
            EXPECT_EQ(work->data<TReinforceData>()->targetFight, &enemy);
        }
    }
    officer(1)->resetWork();
    officer(3)->resetWork();
}

TEST_F(ForceDispatch, GeneralsAreTakenOffTheirWorksUnlessTheTroopBuilderDidIt)
{
    // The capital's intelligence officer rides as the vice general: his work is refunded and the report says it
    // ended; where the camp AI's troop builder already took him off, nothing is asked twice.
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed by the troop builder" : "freed by the order");
        CReportLog::getInstance()->clear();
        CGeneral* vice = leader(0);
        vice->getWork()->startIntelligence(1, 0);
        ASSERT_EQ(vice->getWork()->getType(), kIntelligenceWork);
        // Read after the intelligence work was started, so its pay is already gone from this
        // amount and a refund shows as 200 more.
        const int money = city(1)->getEffectiveMoney();
        TForceOrder order = attackOnCity3();
        order.troops.units[0].viceGeneral = vice;
        // With no march started, the vice general does not become a follower, and his work type
        // shows only whether the order freed him.
        order.startsMarch = false;
        // In the second pass the flag is set although his work still runs. The order goes by the
        // flag alone, so work, money and log stay as they were.
        order.generalsFreed = freed;
        sendForce(order);
        EXPECT_EQ(vice->getWork()->getType(), freed ? kIntelligenceWork : CWork::kIdle);
        EXPECT_EQ(city(1)->getEffectiveMoney(), freed ? money : money + 200) << "the work's pay comes back";
        const std::vector<std::string> lines = reports();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), text(8723)), freed ? 0 : 1);
        // Ends the work that the second pass leaves running.
        vice->resetWork();
    }
}

TEST_F(ForceDispatch, AFriendlyTargetCostsThePlayersAttackByItsTerms)
{
    struct Case {
        const char* what;
        int allianceMonths;
        int relation;
        bool friendlyCosts;
        TForceOutcome cost;
        int loyalty;  // of every officer of camp 0 afterwards, from 80
        int reportId; // 0: no report line
    };
    // Outcomes are listed as allied, notoriety, prestige. An alliance of 6 months costs 250
    // notoriety, 500 prestige and 4 loyalty for each officer, 80 to 76. Without one, relation 70
    // costs 150 and 300, relation 50 costs 100 and 200, and relation 10 nothing. The last row has
    // the ally's terms but friendlyCosts off, so it is free too.
    const Case cases[] = {
        {"an ally", 6, 50, true, {true, 250, -500}, 76, 8799},
        {"the best terms", 0, 70, true, {false, 150, -300}, 80, 8800},
        {"good terms", 0, 50, true, {false, 100, -200}, 80, 8800},
        {"plain terms cost nothing", 0, 10, true, {}, 80, 0},
        {"the camp AI's order charges nothing here", 6, 50, false, {}, 80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CReportLog::getInstance()->clear();
        relations->setAllianceMonths(camp(0), camp(1), c.allianceMonths);
        relations->setRelationValue(camp(0), camp(1), c.relation);
        std::vector<CGeneral*> officers;
        camp(0)->appendOfficers(officers);
        // Everyone starts each row at 80, otherwise the ally's loss of 4 would carry over into the
        // following rows.
        for (CGeneral* g : officers)
            g->setLoyalty(80);
        TForceOrder order = attackOnCity3();
        // City 1's officer stays free, so the rows can use him again without resetting his work.
        order.startsMarch = false;
        order.friendlyCosts = c.friendlyCosts;
        const TForceOutcome cost = sendForce(order);
        EXPECT_EQ(cost.allied, c.cost.allied);
        EXPECT_EQ(cost.notoriety, c.cost.notoriety);
        EXPECT_EQ(cost.prestige, c.cost.prestige);
        for (CGeneral* g : officers)
            EXPECT_EQ(g->getLoyalty(), c.loyalty) << g->getId();
        const std::vector<std::string> lines = reports();
        EXPECT_EQ(lines.size(), c.reportId ? 1u : 0u);
        if (c.reportId && !lines.empty()) {
            // Prestige is negative in the table, while the report names the amount without its
            // sign: -500 is searched for as 500.
            EXPECT_NE(lines.back().find(std::to_string(-c.cost.prestige)), std::string::npos) << lines.back();
        }
        // Holds for the rows without a cost as well: an alliance of 6 months ends at -3 whoever
        // gave the order.
        EXPECT_EQ(relations->getAllianceMonths(camp(0), camp(1)), -3) << "declared all the same";
    }
}

} // namespace
