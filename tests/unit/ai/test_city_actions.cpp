// The strategic city actions on the small world: every refusal leaves cities, camps and generals as they were,
// conscription takes what it asks and raises what the pool holds, and the actions do what their rules say.
#include "../game/RulesFixture.h"
#include "../vm/SystemCallFixture.h"

#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/CampAiAnswers.h"
#include "ai/CampCityRoutines.h"
#include "ai/CampExpedition.h"
#include "common/GameRandom.h"
#include "game/AffairsServices.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "game/CityFormulas.h"
#include "world/SettingFactor.h"
#include "game/WorkAwards.h"
#include "game/works/DevelopmentCost.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"
#include "launch/CampaignServices.h"
#include "vm/CCampVMManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One unit for a march: the city's first idle officer other than its leader leads 500 of army type 1.
class OneUnitAnswers final : public ICampAiAnswers {
public:
    // The answer depends on nothing but the order of the officer list: target, work, mode and
    // flags are ignored and no random number is drawn. In city 3 this gives officer 13, since the
    // leader is passed over, which is why the tests below look at him after a march.
    int chooseTroops(CCity* city, CCity*, CWork*, int, int, int, int, int, std::vector<TArmyChoice>& out) override
    {
        for (CGeneral* g : city->getOfficerList()) {
            if (g->isIdle() && !g->isCampLeader()) {
                TArmyChoice choice;
                choice.general = g;
                choice.armyType = 1;
                choice.soldiers = 500;
                out.push_back(choice);
                return 1;
            }
        }
        // With no idle officer besides a leader the list stays untouched, and 0 tells the caller
        // that there is no force.
        return 0;
    }
};

// Every city gets the same stock, so the numbers expected in the tests can be worked out from the
// set-up: 50,000 money and food, 2,000 soldiers in garrison slot 1, support 500 and safety 100.
class CityActions : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        for (int id = 1; id <= kCityCount; ++id) {
            CCity* c = city(id);
            c->setMoney(50000);
            c->setFood(50000);
            c->setPeople(200000);
            // This is the pool that conscription draws from. The soldiers under arms are kept
            // apart from it in the army slots, and raising troops moves men from the one to the
            // other.
            c->setSoldiers(5000);
            c->setSupport(500);
            c->setSafety(100);
            c->getArmySlot(1).armyType = 1;
            c->getArmySlot(1).soldiers = 2000;
        }
        // A captive in camp 1's capital and a free general next door, who debuted long ago.
        city(3)->addCaptive(fresh(26));
        // fresh(27) has to run before byId(27), which looks up the general that was just set up.
        fresh(27)->debutyear = 150;
        byId(27)->birth = 170;
        city(4)->appendFreeGeneral(byId(27));
        m_previousAnswers = setCampAiAnswers(&m_answers);
    }
    // The answers, the award rows and the blocked road cells are global and outlast the test, so
    // they are put back here, ahead of the base class taking down the world. The previous answers
    // go first, because the installed ones are a member of this fixture and end with it.
    void TearDown() override
    {
        setCampAiAnswers(m_previousAnswers);
        CAffairExpTable::getInstance()->setRows({});
        CWorldRoad::getInstance()->clearBlockedCells();
        RulesFixture::TearDown();
    }

    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    static int id(const CGeneral* g) { return g->getId(); }

    // Everything an action could change, as one list of numbers.
    std::vector<long long> snapshot()
    {
        // The numbers are pushed in a fixed order, so two snapshots are equal exactly when the
        // recorded values are. A mismatch shows a position in the list and not a name, which the
        // order of the pushes below helps to trace.
        std::vector<long long> s;
        for (int cityId = 1; cityId <= kCityCount; ++cityId) {
            CCity* c = city(cityId);
            // Of the pooled rewards only their number is recorded, so a change in the amount of an
            // existing reward would not show.
            for (int v : {c->getMoney(), c->getFood(), c->getSoldiers(), c->getPeople(), c->getAgriculture(),
                          c->getBusiness(), c->getIrrigation(), c->getSafety(), c->getDefence(), c->getSupport(),
                          static_cast<int>(c->pooledRewards.size())})
                s.push_back(v);
            s.push_back(c->getOfficerCount());
            s.push_back(static_cast<long long>(c->getCaptiveList().size()));
            s.push_back(static_cast<long long>(c->getFreeGeneralList().size()));
            // A missing satrap becomes -1, and so do missing office holders, camps and cities
            // below, which keeps the length of the list the same whether or not they are set.
            s.push_back(c->getSatrap() ? c->getSatrap()->getId() : -1);
            for (int slot = 0; slot < CCity::kSlotCount; ++slot) {
                const CArmyUnit& u = c->getArmySlot(slot);
                for (int v : {u.soldiers, u.wounded, u.exp, u.morale})
                    s.push_back(v);
            }
            s.push_back(c->getPolicy().targetcity);
        }
        CCampRelationManager* relations = CCampRelationManager::getInstance();
        for (int index = 0; index < kCampCount; ++index) {
            CCamp* c = camp(index);
            for (const CGeneral* g : {c->getLeader(), c->getDs(), c->getIm(), c->getGov()})
                s.push_back(g ? g->getId() : -1);
            for (bool mark : {c->aiMarks.recruited, c->aiMarks.lured, c->aiMarks.incited})
                s.push_back(mark);
            s.push_back(static_cast<long long>(c->aiMarks.triedGenerals.size()));
            s.push_back(static_cast<long long>(c->aiMarks.incitedGenerals.size()));
            // The full square of camps is walked, so a relation that changed in one direction only
            // would show as well.
            for (int other = 0; other < kCampCount; ++other) {
                s.push_back(relations->getAllianceMonths(c, camp(other)));
                s.push_back(relations->getRelationValue(c, camp(other)));
            }
        }
        // Only these generals are followed in detail. Others, such as officer 40 in the refusal
        // test, show up merely in the counts of their city, so a test that relies on another
        // general needs his id here.
        for (int gid : {1, 2, 3, 11, 12, 13, 14, 15, 16, 26, 27}) {
            const CGeneral* g = byId(gid);
            for (int v : {g->getWork()->getType(), g->getPersonalState(), g->getLoyalty(), g->getPrestige(),
                          g->getExp(), g->getNotoriety(), static_cast<int>(g->getRelationMap().size())})
                s.push_back(v);
            s.push_back(g->getCamp() ? g->getCamp()->id : -1);
            s.push_back(g->getCity() ? g->getCity()->getId() : -1);
        }
        return s;
    }

    // The generator's state at which the next chance of p comes out as wanted.
    static void seedSoThatChance(float p, bool wanted)
    {
        // The states 1, 2, 3 and so on are tried until one gives the wanted outcome. The search
        // has no other end, so p must be able to produce that outcome: a chance of 0 wanted true
        // would loop forever.
        for (std::uint32_t state = 1;; ++state) {
            setRandomState(state);
            if (randomChance(p) == wanted) {
                // The trial draw has moved the generator on, so the state is set once more and the
                // next draw repeats the outcome just seen. This helps only when the action's first
                // draw is the same chance p.
                setRandomState(state);
                return;
            }
        }
    }

    // Officers ids first..last, idle, in the city and camp.
    void addOfficers(CCity* c, int first, int last)
    {
        // Both ends are included, so 102 to 111 adds ten officers. They take the camp of the
        // city's owner, which has to be set before this is called.
        for (int gid = first; gid <= last; ++gid) {
            CGeneral* g = fresh(gid);
            g->setCamp(c->getCityOwner());
            c->addOfficer(g);
        }
    }

    OneUnitAnswers m_answers;
    ICampAiAnswers* m_previousAnswers = nullptr;
};

TEST_F(CityActions, EveryRefusalAnswersFiveAndLeavesTheWorldAsItWas)
{
    // City 110 has an officer of its own, so when the rows below name it with officer 40, the
    // missing owner is the reason for the refusal and not a missing general.
    CCity* unowned = addExtraCity(110, 22, 5);
    unowned->addOfficer(fresh(40));
    // One refusal: arrange prepares the world, act is the call that must answer 5, and restore
    // undoes what arrange did so that the next row starts from the common state.
    struct Row {
        const char* what;
        std::function<void()> arrange;
        std::function<int()> act;
        std::function<void()> restore;
    };
    const auto none = [] {};
    // The leader is read before any row sets camp 1's pointer to null, and the restoring lambdas
    // hold a copy of this pointer.
    CGeneral* leaderOf1 = leader(1);
    const Row rows[] = {
        {"city missing", none, [] { return aiDevelopAgriculture(99, 13, 0); }, none},
        {"owner missing", none, [] { return aiTrainArmy(110, 40); }, none},
        {"owner missing: conscription", none, [] { return aiConscript(110, 40, 1, 100, 0, 0); }, none},
        {"general missing", none, [] { return aiDevelopBusiness(3, 999, 0); }, none},
        // Officer 15 serves camp 2 in city 5: he neither stands in city 3 nor serves its owner.
        {"general of another camp elsewhere", none, [] { return aiDevelopIrrigation(3, 15, 2); }, none},
        {"general of another camp: transport", none, [] { return aiTransport(3, 4, 15, 0, 0, {}); }, none},
        {"money short", [this] { city(3)->setMoney(10); }, [] { return aiDevelopDefence(3, 13, 0); }, none},
        {"money short: conscription", none, [] { return aiConscript(3, 13, 1, 100, 50001, 0); }, none},
        {"roll failed", [] { seedSoThatChance(0.2f, false); }, [] { return aiRelocateToStronghold(3); }, none},
        {"negative money", none, [] { return aiConscript(3, 13, 1, 100, -5000, 0); }, none},
        {"negative food", none, [] { return aiConscript(3, 13, 1, 100, 0, -5000); }, none},
        {"negative soldiers", none, [] { return aiConscript(3, 13, 1, -100, 0, 0); }, none},
        {"transport: negative money", none, [] { return aiTransport(3, 4, 13, -100, 0, {}); }, none},
        {"transport: negative food", none, [] { return aiTransport(3, 4, 13, 0, -100, {}); }, none},
        {"transport: negative soldiers listed", none,
         [] {
             // The list pairs an army type with a number of soldiers. Money and food are 0 and the
             // type is valid, so the negative count is what refuses.
             return aiTransport(3, 4, 13, 0, 0, {{1, -300}});
         },
         none},
        {"transport: army type 0 listed", none,
         [] {
             return aiTransport(3, 4, 13, 0, 0, {{0, 300}});
         },
         none},
        {"transport: army type 32 listed", none,
         [] {
             // Type 32 is refused just as type 0 is in the row above, so the list is checked at
             // its lower and its upper end.
             return aiTransport(3, 4, 13, 0, 0, {{32, 300}});
         },
         none},
        {"conscription: army type 0", none, [] { return aiConscript(3, 13, 0, 100, 0, 0); }, none},
        {"leaderless: recruit", [this] { camp(1)->leader = nullptr; }, [] { return aiRecruitFreeGeneral(3); },
         [this, leaderOf1] { camp(1)->leader = leaderOf1; }},
        {"leaderless: incite",
         [this] {
             camp(1)->leader = nullptr;
             // Incitement refuses in month 4 whatever else holds, so the month is set to one in
             // which it runs. Otherwise the row could pass without the missing leader being looked
             // at.
             campaignInPlay().month = 3;
         },
         [] { return aiInciteDefection(3); }, [this, leaderOf1] { camp(1)->leader = leaderOf1; }},
        {"leaderless player camp: incite",
         [this] {
             // Here the inciting camp 1 has its leader and the player's camp, whose officers it
             // would try, has none.
             camp(0)->leader = nullptr;
             campaignInPlay().month = 3;
         },
         [] { return aiInciteDefection(3); }, [this] { camp(0)->leader = leader(0); }},
        {"leaderless: execute", [this] { camp(1)->leader = nullptr; }, [] { return aiExecuteEnemyCaptive(3); },
         [this, leaderOf1] { camp(1)->leader = leaderOf1; }},
        {"leaderless: relocate",
         [this] {
             camp(1)->leader = nullptr;
             // The roll is made to succeed, which leaves the missing leader as the reason for the
             // refusal; the earlier row with the failed roll covers the other case.
             seedSoThatChance(0.2f, true);
         },
         [] { return aiRelocateToStronghold(3); }, [this, leaderOf1] { camp(1)->leader = leaderOf1; }},
        {"dead general: development", [] { byId(13)->setPersonalState(6); }, [] { return aiDevelopSafety(3, 13, 0); },
         [] { byId(13)->setPersonalState(3); }},
        {"dead general: training", [] { byId(13)->setPersonalState(6); }, [] { return aiTrainArmy(3, 13); },
         [] { byId(13)->setPersonalState(3); }},
        {"dead general: conscription", [] { byId(13)->setPersonalState(6); },
         [] { return aiConscript(3, 13, 1, 100, 0, 0); }, [] { byId(13)->setPersonalState(3); }},
        {"dead general: transport", [] { byId(13)->setPersonalState(6); },
         [] { return aiTransport(3, 4, 13, 0, 0, {}); }, [] { byId(13)->setPersonalState(3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The state is read ahead of arrange, because some rows mark general 13 as dead. Comparing
        // it after restore catches a row that would leave him dead for the rows that follow.
        const int state = byId(13)->getPersonalState();
        row.arrange();
        // The first snapshot comes after arrange and the second before restore, so the comparison
        // covers the action alone and not the row's own changes.
        const std::vector<long long> before = snapshot();
        EXPECT_EQ(row.act(), 5);
        EXPECT_EQ(snapshot(), before);
        row.restore();
        EXPECT_EQ(byId(13)->getPersonalState(), state);
        // The row with too little money has no restore of its own, and the money goes back to
        // 50,000 here. The row after it depends on that, since its price of 50,001 is one more
        // than the city holds.
        city(3)->setMoney(50000);
    }
}

TEST_F(CityActions, ConscriptionRaisesWhatThePoolHoldsAndTakesTheFullPrice)
{
    CCity* c = city(3);
    // The pool is smaller than the 5,000 asked for below, so 1,200 men are raised and the slot
    // grows from 800 to 2,000.
    c->setSoldiers(1200);
    c->getArmySlot(1).soldiers = 800;
    c->getArmySlot(1).exp = 80;
    c->getArmySlot(1).morale = 80;
    ASSERT_TRUE(c->canRecruitArmyType(1));
    // The price is not cut down to the soldiers actually raised: 3,000 money and 2,000 food are
    // taken in full, although only 1,200 of the 5,000 come.
    EXPECT_EQ(aiConscript(3, 13, 1, 5000, 3000, 2000), 0);
    EXPECT_EQ(c->getSoldiers(), 0);
    EXPECT_EQ(c->getArmySlot(1).soldiers, 2000);
    // Averages weighted by soldiers: (800 x 80 + 1200 x 30) / 2000.
    EXPECT_EQ(c->getArmySlot(1).exp, 50);
    EXPECT_EQ(c->getArmySlot(1).morale, 50);
    EXPECT_EQ(c->getMoney(), 47000);
    EXPECT_EQ(c->getFood(), 48000);
    EXPECT_EQ(c->getSupport(), 500 - 17);
    EXPECT_EQ(c->getSafety(), 100 - 21); // int(1200 / 120 + 20) x 0.7 in a computer city

    // Into an empty slot the recruits come as they are.
    c->setSoldiers(1200);
    // Nobody serves in slot 10 yet, so there is nothing to average with and the recruits' own 30
    // for experience and morale shows directly. It is the same 30 that enters the weighted average
    // above.
    EXPECT_EQ(aiConscript(3, 13, 10, 5000, 0, 0), 0);
    EXPECT_EQ(c->getArmySlot(10).soldiers, 1200);
    EXPECT_EQ(c->getArmySlot(10).exp, 30);
    EXPECT_EQ(c->getArmySlot(10).morale, 30);
}

TEST_F(CityActions, RelocationMovesTheCourtToTheStronghold)
{
    CCity* stronghold = addExtraCity(19, 23, 5);
    // The city is entered on both sides, in its own camp pointer and in the camp's list, so that
    // it counts as camp 1's whichever way it is looked up.
    stronghold->setCamp(camp(1));
    camp(1)->getCities().push_back(stronghold);
    stronghold->getArmySlot(1).armyType = 1;
    // One soldier above the limit of 20,000, which by itself is refused at the end of this test.
    stronghold->getArmySlot(1).soldiers = 20001;
    struct Case {
        int officers;
        int moved;
    };
    // The first row sends 6 of 12 officers and the second 50 of 62. The second round builds on the
    // first, adding officers to those already in the capital.
    for (const Case& k : {Case{12, 6}, Case{62, 50}}) {
        SCOPED_TRACE(k.officers);
        // The first round leaves the leader on a relocation, so all works are reset before the
        // second one starts from an idle court.
        leader(1)->resetWork();
        for (CGeneral* g : city(3)->getOfficerList())
            g->resetWork();
        // The capital holds its leader, officer 13 and the rest up to the count.
        const int have = city(3)->getOfficerCount();
        // The new ids start at 100 plus the present count, which keeps the rounds apart: from 2
        // officers to 12 it adds 102 to 111, and from 12 to 62 it adds 112 to 161.
        if (have < k.officers)
            addOfficers(city(3), 100 + have, 100 + k.officers - 1);
        ASSERT_EQ(city(3)->getOfficerCount(), k.officers);
        seedSoThatChance(0.2f, true);
        EXPECT_EQ(aiRelocateToStronghold(3), 0);
        const CWork* work = leader(1)->getWork();
        ASSERT_EQ(work->getType(), 18);
        const TRelocationData* d = work->data<TRelocationData>();
        // The data pointer is checked with an ASSERT because the next line reads through it.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(static_cast<int>(d->party.size()), k.moved);
        // The leader carries the relocation as his own work, so he is not listed a second time
        // among the party.
        EXPECT_EQ(std::count(d->party.begin(), d->party.end(), leader(1)->getId()), 0);
    }
    // A stronghold of 20,000 soldiers is not strong enough.
    leader(1)->resetWork();
    stronghold->getArmySlot(1).soldiers = 20000;
    // The roll is won again, so the refusal below can be put down to the garrison.
    seedSoThatChance(0.2f, true);
    EXPECT_EQ(aiRelocateToStronghold(3), 5);
}

TEST_F(CityActions, TheActionsDoWhatTheirRulesSay)
{
    // Every row gets the same 1,000, so the reward expected below does not depend on which row an
    // action reads.
    std::vector<AffairExpRow> awards(20);
    for (AffairExpRow& row : awards)
        row.Exploit = 1000;
    CAffairExpTable::getInstance()->setRows(awards);
    CCity* c = city(3);
    CGeneral* worker = byId(13);

    {
        SCOPED_TRACE("incitement in month 4 draws nothing");
        campaignInPlay().month = 4;
        // An unchanged generator state shows that the month is checked before any chance is
        // rolled.
        const std::uint32_t state = randomState();
        EXPECT_EQ(aiInciteDefection(3), 5);
        EXPECT_EQ(randomState(), state);
        campaignInPlay().month = 1;
    }
    {
        SCOPED_TRACE("safety at intensity 2 halves the experience; at 7 the factor is 1 at the dearest step");
        // A computer general's experience setting is raised by a fifth.
        const float setting = getSettingFactor(19, 0) * 1.2f;
        for (const auto& [intensity, factor] : {std::pair{2, 2.0f}, std::pair{7, 1.0f}}) {
            // Emptying the pool first makes front() the reward of this round and not of an earlier
            // one.
            c->pooledRewards.clear();
            // Gain, cost and money are taken before the call, because the action itself changes
            // the city they are read from.
            const int gain = safetyGain(worker, intensity, c);
            const int cost = developmentCost(c, intensity, 3);
            const int money = c->getMoney();
            EXPECT_EQ(aiDevelopSafety(3, 13, intensity), 0);
            EXPECT_EQ(money - c->getMoney(), cost);
            ASSERT_FALSE(c->pooledRewards.empty());
            // The award is the gain divided by the factor and by the setting, times the 1,000 of
            // the row. The cast drops the fraction, so the test works in float all the way, to
            // arrive at the same whole number.
            EXPECT_EQ(c->pooledRewards.front().first,
                      static_cast<int>(static_cast<float>(gain) / factor / setting * 1000.0f));
        }
        // Intensity 7 is charged like intensity 2, but its factor stays at 1, so for an equal gain
        // it would bring twice the experience.
        EXPECT_EQ(developmentCost(c, 7, 3), developmentCost(c, 2, 3));
    }
    {
        SCOPED_TRACE("training a unit at 100 experience and 99 morale");
        // A reference to the slot, so the values read after the call are the ones the training has
        // changed.
        CArmyUnit& unit = c->getArmySlot(1);
        // The two values test the ceiling from both sides: experience already at 100 stays there,
        // and morale goes from 99 to 100 and no further.
        unit.exp = 100;
        unit.morale = 99;
        EXPECT_EQ(aiTrainArmy(3, 13), 0);
        EXPECT_EQ(unit.exp, 100);
        EXPECT_EQ(unit.morale, 100);
    }
    {
        SCOPED_TRACE("an attack on an own city skips diplomacy and marches");
        c->getPolicy().targetcity = 4;
        EXPECT_EQ(aiLaunchAttack(3), 0);
        EXPECT_EQ(worker->getWork()->getType(), 6);
        EXPECT_EQ(worker->getWork()->getTargetCity(), city(4));
        // Officer 13 is the one who marches in this city, so he has to be idle again before the
        // next case can tell a refusal from a lack of officers.
        worker->resetWork();
        // An ally's city is refused.
        CCampRelationManager::getInstance()->setAllianceMonths(camp(1), camp(2), 12);
        c->getPolicy().targetcity = 5;
        EXPECT_EQ(aiLaunchAttack(3), 5);
        EXPECT_TRUE(worker->isIdle());
    }
    {
        SCOPED_TRACE("research with one idle officer");
        // Setting the type directly takes officer 13 out of the idle ones, which leaves the leader
        // as the single idle officer of the city.
        worker->getWork()->type = 0;
        EXPECT_EQ(aiResearchTechnology(3), 5);
        worker->resetWork();
    }
    {
        SCOPED_TRACE("a general sent to another camp's city");
        // City 5 belongs to camp 2, so the sending is refused and officer 13 stays where he is.
        EXPECT_EQ(aiSendGeneralToCity(3, 5), 5);
        EXPECT_TRUE(worker->isIdle());
    }
    {
        SCOPED_TRACE("execution with no mortal enemy held");
        // General 26 is held captive here but is no mortal enemy yet. The answer is 0 all the
        // same, so a 0 from this action does not mean that someone was executed.
        const std::vector<long long> before = snapshot();
        EXPECT_EQ(aiExecuteEnemyCaptive(3), 0);
        EXPECT_EQ(snapshot(), before);
    }
    {
        SCOPED_TRACE("an empty action on a missing city");
        // The empty action does not look at the city at all and answers 0 for id 999, where the
        // developing actions answer 5 for a missing city.
        EXPECT_EQ(aiEmptyAction3(999), 0);
    }
    {
        SCOPED_TRACE("transports: started, and toward a city not reached through own land");
        // The refused transport runs first, while officer 13 is idle, so his idleness afterwards
        // shows that the refusal gave him no work. City 4 belongs to the same camp, and there the
        // transport starts as work 11.
        EXPECT_EQ(aiTransport(3, 5, 13, 100, 0, {{1, 300}}), 5);
        EXPECT_TRUE(worker->isIdle());
        EXPECT_EQ(aiTransport(3, 4, 13, 100, 0, {{1, 300}}), 0);
        EXPECT_EQ(worker->getWork()->getType(), 11);
        worker->resetWork();
    }
}

TEST_F(CityActions, AMortalEnemyHeldInTheCapitalIsExecuted)
{
    CGeneral* enemy = byId(26);
    leader(1)->setRelationWith(enemy, -2000); // below -1000: a mortal enemy
    // The son is put into state 3, as state 6 marks the dead, and his bond of 600 with his father
    // is set so that the execution has someone to turn against the leader.
    CGeneral* son = fresh(28);
    son->setPersonalState(3);
    enemy->child.push_back(son);
    enemy->setRelationWith(son, 600);
    // Prestige is read before the execution. It drops by 10 but not below zero, so a leader with 4
    // would end at 0.
    const int prestige = leader(1)->getPrestige();
    EXPECT_EQ(aiExecuteEnemyCaptive(3), 0);
    EXPECT_EQ(enemy->getPersonalState(), 6);
    EXPECT_EQ(leader(1)->getPrestige(), std::max(prestige - 10, 0));
    EXPECT_EQ(son->getRelation(leader(1)->getId()), -1000);
    // The child list holds a pointer to general 28, which the test entered itself and takes out
    // again.
    enemy->child.clear();
}

TEST_F(CityActions, TheExpeditionStepMarchesOnceTheGameHasStarted)
{
    installCampaignServices(CampaignFront::Headless);
    // The force comes from the one-unit answers, put back in place of the game's.
    setCampAiAnswers(&m_answers);
    // City 5 belongs to camp 2, with which no alliance has been made in this test, so the
    // expedition is not refused as an attack on an ally.
    city(3)->getPolicy().targetcity = 5;
    EXPECT_EQ(aiLaunchExpedition(3), 0);
    EXPECT_EQ(byId(13)->getWork()->getType(), 6);
    EXPECT_EQ(byId(13)->getWork()->getTargetCity(), city(5));
    byId(13)->resetWork();

    // A special camp's turn picks the target next to its capital (the player's city 2) and marches on it.
    campaignInPlay().year = 260; // long past the peace months
    // At a chance of 0.005 a winning state is rare, about one in 200, so this search runs longer
    // than the ones for 0.2.
    seedSoThatChance(0.005f, true);
    affairsservices::ai()->runSpecialCampTurn(camp(1));
    // The target was 5 before the turn, so a 2 here shows that the turn chose anew and did not go
    // on with the old order.
    EXPECT_EQ(city(3)->getPolicy().targetcity, 2);
    EXPECT_EQ(byId(13)->getWork()->getType(), 6);
    EXPECT_EQ(byId(13)->getWork()->getTargetCity(), city(2));
    byId(13)->resetWork();

    removeCampaignServices();
    // City 3 still has a target and officer 13 is idle again, so the removed services are what
    // makes the same call answer 5 now.
    EXPECT_EQ(aiLaunchExpedition(3), 5);
}

TEST_F(CityActions, TheRecruitingActionsRememberWhomTheyTried)
{
    {
        SCOPED_TRACE("a free general next door is tried once, whatever the roll");
        // The roll is left to chance, so both outcomes are allowed. The list of those tried must
        // hold 27 either way, and his new camp is checked only when he was won over.
        const int result = aiRecruitFreeGeneral(3);
        ASSERT_EQ(camp(1)->aiMarks.triedGenerals, std::vector<int>{27});
        if (result == 0) {
            EXPECT_TRUE(camp(1)->aiMarks.recruited);
            EXPECT_EQ(byId(27)->getCamp(), camp(1));
        }
        // With 27 already tried there is no one left to approach, and the second call refuses
        // before it draws a random number.
        const std::uint32_t state = randomState();
        EXPECT_EQ(aiRecruitFreeGeneral(3), 5);
        EXPECT_EQ(randomState(), state);
    }
    {
        SCOPED_TRACE("incitement in month 3 lists the player's officer it tried");
        campaignInPlay().month = 3;
        // Both officers get the same loyalty of 50, so either may be the one approached, and the
        // check below accepts 11 as well as 12.
        for (CGeneral* g : {byId(11), byId(12)})
            g->setLoyalty(50);
        const int result = aiInciteDefection(3);
        // The list is kept by the player's camp, whose officers are approached, while the free
        // generals above are remembered by the camp that recruits.
        const std::vector<int> tried = camp(0)->aiMarks.incitedGenerals;
        ASSERT_EQ(tried.size(), 1u);
        EXPECT_TRUE(tried[0] == 11 || tried[0] == 12) << tried[0]; // never the player's leader
        // The mark follows the outcome in both directions: it is set after a success and stays off
        // after a failure, whereas the officer is listed in both cases.
        EXPECT_EQ(camp(0)->aiMarks.incited, result == 0);
        // With everyone tried (or the mark set) nothing more is drawn.
        camp(0)->aiMarks.incitedGenerals = {11, 12};
        const std::uint32_t state = randomState();
        EXPECT_EQ(aiInciteDefection(3), 5);
        EXPECT_EQ(randomState(), state);
    }
}

TEST_F(CityActions, BreakingAlliancesSparesThePlayerWhileOthersBorderTheCamp)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Camp 1 is allied with camp 2 and with the player alike. Ending the first alliance also takes
    // the relation value from 50 to 0, while the player's keeps its 12 months.
    relations->setAllianceMonths(camp(1), camp(2), 12);
    relations->setRelationValue(camp(1), camp(2), 50);
    relations->setAllianceMonths(camp(1), camp(0), 12);
    EXPECT_EQ(aiBreakAlliances(3), 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(1), camp(2)), 0);
    EXPECT_EQ(relations->getRelationValue(camp(1), camp(2)), 0);
    EXPECT_EQ(relations->getAllianceMonths(camp(1), camp(0)), 12);
}

// Through the system calls a program's cells reach the actions once they are live handles.
TEST_F(CityActions, TheSystemCallsRunTheActionsOnLiveHandlesOnly)
{
    SystemCallMachine m;
    const std::int32_t c3 = m.vm.handles.handleOf(HandleKind::City, city(3));
    const std::int32_t c4 = m.vm.handles.handleOf(HandleKind::City, city(4));
    const std::int32_t g13 = m.vm.handles.handleOf(HandleKind::General, byId(13));
    // The place in the machine's memory block where the army list for call 52 is written.
    constexpr std::int32_t kList = 0x200;

    // Bad cells refuse before anything runs; the empty actions answer 0 whatever they get.
    const std::vector<long long> before = snapshot();
    // Each entry pairs the number of a system call with its cells. For call 52 the last two cells
    // are the address of the army list and the number of its entries. An entry takes two cells of
    // four bytes, so a list that starts four bytes before the end has no room for even one.
    for (const auto& [number, cells] : std::vector<std::pair<int, std::vector<std::int32_t>>>{
             {39, {c3, 12345, 0}},
             {39, {g13, g13, 0}}, // a general where a city belongs
             {47, {c3, c3, 1, 100, 0, 0}},
             {49, {0, g13}},
             {50, {999}},
             {52, {c3, c4, g13, 0, 0, kList, 40}},                       // more armies than a list may hold
             {52, {c3, c4, g13, 0, 0, SystemCallMachine::kSize - 4, 1}}, // a list past the block's end
             {53, {c3, 0}},
         }) {
        EXPECT_EQ(m.call(number, cells), 5) << number;
    }
    // These calls get a cell of 0, which is no live handle, and still answer 0 because they do
    // nothing with it.
    for (int number : {48, 54, 55, 56, 57, 64})
        EXPECT_EQ(m.call(number, {0}), 0) << number;
    // One comparison covers both loops, so neither the refused calls nor the empty ones may have
    // changed anything.
    EXPECT_EQ(snapshot(), before);

    // The cells are city, general, army type, soldiers, money and food: 300 men join the 2,000 in
    // slot 1, and 200 of the 50,000 money is paid.
    EXPECT_EQ(m.call(47, {c3, g13, 1, 300, 200, 100}), 0);
    EXPECT_EQ(city(3)->getArmySlot(1).soldiers, 2300);
    EXPECT_EQ(city(3)->getMoney(), 49800);
    // One list entry: the army type in the first cell and the soldiers four bytes further on.
    m.putCell(kList, 1);
    m.putCell(kList + 4, 300);
    EXPECT_EQ(m.call(52, {c3, c4, g13, 100, 0, kList, 1}), 0);
    EXPECT_EQ(byId(13)->getWork()->getType(), 11);
}

// The module's context of a city, its policy cleared but for the given entries (army type, wanted soldiers,
// transport flag).
struct PolicyEntry {
    int armyType;
    int wanted;
    int transportFlag = 0;
};

// These tests drive the routines through a copy of the city's context, whose policy cells they
// write themselves, or through the targets that the manager sets in neighbouring cities.
class CampCityRoutines : public CityActions {
protected:
    CityInfo contextOf(int cityId, std::initializer_list<PolicyEntry> entries, int transportTarget = 0)
    {
        CityInfo context;
        aiGetCityInfo(city(cityId), &context);
        // Clearing the cells first keeps leftovers of the city's own policy from adding candidates
        // that a test did not list.
        for (int k = 10; k < 40; ++k)
            context.policy[k] = 0;
        int k = 0;
        for (const PolicyEntry& e : entries) {
            // Type, wanted soldiers and transport flag lie in three parallel runs of cells, and
            // entry k uses the k-th cell of each. The second entry, for example, fills cell 1 of
            // all three.
            context.policy[campcity::kArmyTypeCells + k] = e.armyType;
            context.policy[campcity::kWantedCells + k] = e.wanted;
            context.policy[campcity::kTransportFlagCells + k] = e.transportFlag;
            ++k;
        }
        // Conscription is switched on after the clearing, since a 0 in this cell makes the
        // decision answer 4 before it considers any army type.
        context.policy[campcity::kConscriptionCell] = 1;
        context.policy[campcity::kTransportTargetCell] = transportTarget;
        return context;
    }
    // The garrison slots that grew in the decision, and whether it drew a random number.
    struct Outcome {
        // The results met in these tests are 0 for soldiers raised, 1 for nothing wanted or too
        // little money, 2 for no officer at home and 4 for conscription switched off.
        int result;
        std::vector<int> grown;
        bool drew;
    };
    Outcome decide(CityInfo context)
    {
        std::vector<int> before;
        for (int slot = 0; slot < CCity::kSlotCount; ++slot)
            before.push_back(city(context.id)->getArmySlot(slot).soldiers);
        // The state is read directly before the decision and compared directly after it, so a draw
        // made anywhere else would not be counted.
        const std::uint32_t state = randomState();
        Outcome out{campcity::conscriptDecision(context), {}, false};
        out.drew = randomState() != state;
        for (int slot = 0; slot < CCity::kSlotCount; ++slot)
            if (city(context.id)->getArmySlot(slot).soldiers > before[slot])
                out.grown.push_back(slot);
        return out;
    }
    // General 15 of camp 2 marches on city 3 with that many soldiers.
    void marchOnCity3(int soldiers)
    {
        // City 5 gets as many soldiers in slot 1 as are to march, so that general 15's force
        // matches a garrison that exists.
        city(5)->getArmySlot(1).soldiers = soldiers;
        CTroops force;
        force.reset();
        CArmyUnit unit;
        unit.armyType = 1;
        unit.soldiers = soldiers;
        unit.general = byId(15);
        force.addArmy(unit);
        force.leader = byId(15);
        byId(15)->startAttackCityWork(city(3), force);
    }
};

TEST_F(CampCityRoutines, TheDecisionTakesTheLargestDeficitOrFallsBackOnTransportTypes)
{
    city(3)->getArmySlot(10).armyType = 10;
    // The city holds 3,500 of type 10, more than the 3,000 wanted in the first three cases, so
    // type 10 has no deficit and can be raised only by way of the transport flag.
    city(3)->getArmySlot(10).soldiers = 3500;
    struct Case {
        const char* what;
        std::vector<PolicyEntry> entries;
        int transportTarget;
        int result;
        std::vector<int> grown;
        bool drew;
    };
    // The cases share one city, and the slots keep what earlier ones raised. Types 11 to 13 start
    // empty, so their deficits equal the wanted numbers; the fourth case fills only 12, which
    // leaves 11 empty for the fifth. Among the deficits 100, 300, 300 the first 300 wins and an
    // equal one after it does not replace it.
    const Case cases[] = {
        {"3,000 wanted of 3,500 held: nothing (types 5..9 need a produce attribute; 10 does not)",
         {{10, 3000}},
         0,
         1,
         {},
         false},
        {"flagged, but no transport target", {{10, 3000, 1}}, 0, 1, {}, false},
        {"flagged with a transport target: the fallback", {{10, 3000, 1}}, 4, 0, {10}, true},
        {"deficits 100, 300, 300: the second, no draw", {{11, 100}, {12, 300}, {13, 300}}, 0, 0, {12}, false},
        {"a single candidate: no draw", {{11, 100}}, 0, 0, {11}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // contextOf takes an initializer list, which cannot be made from the vector of a case, so
        // it is called without entries and the loop below writes the cells in the same layout.
        CityInfo context = contextOf(3, {}, k.transportTarget);
        int n = 0;
        for (const PolicyEntry& e : k.entries) {
            context.policy[campcity::kArmyTypeCells + n] = e.armyType;
            context.policy[campcity::kWantedCells + n] = e.wanted;
            context.policy[campcity::kTransportFlagCells + n] = e.transportFlag;
            ++n;
        }
        // A case that raises soldiers uses up the pool, so it is filled again for the next one.
        city(3)->setSoldiers(1000);
        const Outcome out = decide(context);
        EXPECT_EQ(out.result, k.result);
        EXPECT_EQ(out.grown, k.grown);
        EXPECT_EQ(out.drew, k.drew);
    }
}

TEST_F(CampCityRoutines, AFirstCandidateWithTheLargestDeficitLeavesTheTypeToChance)
{
    // Deficits 300 and 100, the first the largest: drawn among both; every state gives one of them.
    std::vector<int> seen;
    // Twelve starting states are enough to see both types chosen, which the two searches after the
    // loop require.
    for (std::uint32_t state = 1; state <= 12; ++state) {
        city(3)->setSoldiers(1000);
        setRandomState(state);
        const Outcome out = decide(contextOf(3, {{11, 300}, {12, 100}}));
        EXPECT_TRUE(out.drew);
        ASSERT_EQ(out.grown.size(), 1u);
        seen.push_back(out.grown.front());
        // The slot that grew is emptied again, so the next state meets the same deficits of 300
        // and 100.
        city(3)->getArmySlot(out.grown.front()).soldiers = 0;
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), 11), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 12), seen.end());
}

TEST_F(CampCityRoutines, TheDecisionNeedsTheCostAndAThousandMore)
{
    GeneralInfo conscriptor;
    aiGetGeneralInfo(byId(13), &conscriptor);
    city(3)->setSoldiers(1000);
    // At most the 1,000 men of the pool can be raised, or fewer if officer 13's capacity is
    // smaller. The cost has to be worked out for that number and not for the 500 wanted.
    const int soldiers = std::min(1000, conscriptor.conscriptCapacity);
    const int cost = aiConscriptionCost(city(3), soldiers, 11);
    // One short of the required reserve. The refusal takes no money and raises no one, so the same
    // cost still holds for the second try.
    city(3)->setMoney(cost + 999);
    EXPECT_EQ(decide(contextOf(3, {{11, 500}})).result, 1);
    EXPECT_EQ(city(3)->getMoney(), cost + 999);
    city(3)->setMoney(cost + 1000);
    EXPECT_EQ(decide(contextOf(3, {{11, 500}})).result, 0);
    // The cost is paid in full and exactly the reserve of 1,000 remains.
    EXPECT_EQ(city(3)->getMoney(), 1000);

    // No officer at home, and conscription switched off.
    for (CGeneral* g : city(3)->getOfficerList())
        g->getWork()->type = 6;
    EXPECT_EQ(decide(contextOf(3, {{11, 500}})).result, 2);
    for (CGeneral* g : city(3)->getOfficerList())
        g->resetWork();
    CityInfo off = contextOf(3, {{11, 500}});
    // The officers are back at home by now, so the 4 comes from the switch alone.
    off.policy[campcity::kConscriptionCell] = 0;
    EXPECT_EQ(decide(off).result, 4);
}

TEST_F(CampCityRoutines, TheRallyWaitsUntilTheIncomingSoldiersReachTheGarrison)
{
    // City 3 holds 2,000 soldiers; its neighbour 4 belongs to the same camp, 2 to the player.
    marchOnCity3(1999);
    EXPECT_EQ(CCampVMManager::getInstance()->requestReinforcements(city(3)), 0);
    EXPECT_EQ(city(4)->getPolicy().targetcity, 0);
    EXPECT_TRUE(byId(14)->isIdle());
    EXPECT_EQ(city(2)->getPolicy().targetcity, 0);

    // The first march is called off before the second starts, so the incoming soldiers are 2,000
    // and not the sum of both.
    byId(15)->resetWork();
    marchOnCity3(2000);
    CCampVMManager::getInstance()->requestReinforcements(city(3));
    // An equal number is already enough. City 4 takes the threatened city as its target and sends
    // officer 14 there with work 6, the same type an attack uses.
    EXPECT_EQ(city(4)->getPolicy().targetcity, 3);
    EXPECT_EQ(byId(14)->getWork()->getType(), 6);
    EXPECT_EQ(byId(14)->getWork()->getTargetCity(), city(3));
    // City 2 is a neighbour too, but it belongs to the player and is not called on in either
    // round.
    EXPECT_EQ(city(2)->getPolicy().targetcity, 0);
}

TEST_F(CampCityRoutines, JoiningAnAttackSpreadsTheTargetOnlyAgainstAValidCamp)
{
    // City 4 (camp 1) attacks city 6 (camp 2), whose neighbours are 5 and 1: camp 1 is given city 1, which joins.
    city(1)->setCamp(camp(1));
    camp(1)->getCities().push_back(city(1));
    // The target is cleared first, so the 6 found afterwards must have been set by joinAttack.
    city(1)->getPolicy().targetcity = 0;
    city(4)->getPolicy().targetcity = 6;
    EXPECT_EQ(CCampVMManager::getInstance()->joinAttack(city(4), city(6)), 0);
    EXPECT_EQ(city(1)->getPolicy().targetcity, 6);
    EXPECT_EQ(byId(11)->getWork()->getType(), 6);

    // An unowned target changes nothing.
    byId(11)->resetWork();
    city(1)->getPolicy().targetcity = 0;
    // City 4 keeps 6 as its target, and only the owner of city 6 is gone, so the missing camp is
    // what stops the others from joining.
    city(6)->setCamp(nullptr);
    CCampVMManager::getInstance()->joinAttack(city(4), city(6));
    EXPECT_EQ(city(1)->getPolicy().targetcity, 0);
    EXPECT_TRUE(byId(11)->isIdle());
}

TEST_F(CampCityRoutines, TransportOrdersNeedATargetAndSomethingToCarry)
{
    struct Case {
        int target;
        int money;
        int food;
        int flaggedType;
        int flag;
        int answer;
    };
    // The values are target, money, food, type, flag and answer. Without a target nothing counts,
    // even with money, food and a flagged type; with one, money, food or a flagged type is enough
    // alone. A flag on type 0 is no order, and a flag of 2 does not count as 1.
    for (const Case& k : {Case{0, 100, 100, 1, 1, 0}, Case{4, 0, 0, 0, 1, 0}, Case{4, 100, 0, 0, 0, 1},
                          Case{4, 0, 100, 0, 0, 1}, Case{4, 0, 0, 1, 1, 1}, Case{4, 0, 0, 1, 2, 0}}) {
        // The wanted soldiers are 0 in every case, so a flagged type counts as something to carry
        // whatever number is wanted.
        CityInfo context = contextOf(3, {{k.flaggedType, 0, k.flag}}, k.target);
        context.policy[campcity::kTransportMoneyCell] = k.money;
        context.policy[campcity::kTransportFoodCell] = k.food;
        EXPECT_EQ(campcity::hasTransportOrders(context), k.answer) << k.target << " " << k.flag;
    }
}

} // namespace
