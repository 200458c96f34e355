// The AI interface's records and world queries, natively and through the system calls, on the small world:
// rankings, list filters, record fills, and handles that must not reach the world once they are bad.
#include "../vm/SystemCallFixture.h"
#include "../game/RulesFixture.h"

#include "ai/AiArmyQueries.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "vm/SystemCallRecords.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <functional>

namespace {

// Drives the native ai queries directly and the numbered system calls through a SystemCallMachine,
// then compares lists, records and memory cells with the small world. The fixture's SetUp gives
// city 1 generals in different states of work, and the tests turn world objects into handles, pass
// them in cells and look the answers up again. Marker values such as 77, 99 and 4242 are written
// before a call to show what it left alone. Several calls answer 0 on success as well as on
// refusal, so the cells count for more than the return value.
constexpr std::int32_t kIn = 0x100;
constexpr std::int32_t kOut = 0x400;
// These are byte offsets into the machine's memory, so cell n of a block lies at the offset plus 4
// * n. The input block has 0x300 bytes, or 192 cells, before the output block begins.
constexpr std::int32_t kRecord = 0x1000;

// Keeps the order of the list, so comparing two results checks the ranking order as well as the
// membership. The pointers must not be null.
std::vector<int> idsOf(const std::vector<CGeneral*>& list)
{
    std::vector<int> ids;
    for (const CGeneral* g : list)
        ids.push_back(g->getId());
    return ids;
}

// The generals are spread over the city's three lists and over several work types so that no two
// filters with different rules can pass with the same answer by accident.
class AiInterface : public RulesFixture {
protected:
    void SetUp() override
    {
        // The base fixture must run first, because the cities and camps used below come from it.
        RulesFixture::SetUp();
        // City 1 holds the leader (1), its satrap 11, and officers 21..25; 26 is a captive, 27 a free general.
        for (int id = 21; id <= 25; ++id)
            city(1)->addOfficer(fresh(id));
        city(1)->setSatrap(officer(1));
        // 21 keeps the work it was created with, and the other four get types that pull the
        // filters apart: filter 6 takes 22 and 23, filter 7 only 22, and filter 9 takes 24 but not
        // 25.
        byId(22)->getWork()->type = 6;
        byId(23)->getWork()->type = 7;
        byId(24)->getWork()->type = 20;
        byId(25)->getWork()->type = 0;
        city(1)->getCaptiveList().push_back(fresh(26));
        city(1)->appendFreeGeneral(fresh(27));
    }
    void TearDown() override
    {
        // Empties the lists that SetUp filled before the base TearDown runs.
        city(1)->getCaptiveList().clear();
        city(1)->getFreeGeneralList().clear();
        RulesFixture::TearDown();
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Issues the handle from the same table that m.call resolves against, so a handle from another
    // machine would mean nothing here.
    std::int32_t handle(HandleKind kind, const void* object) { return m.vm.handles.handleOf(kind, object); }

    // Belongs to the fixture object, which the test framework builds anew for each test, so
    // handles and cells never carry over from one test to the next.
    SystemCallMachine m;
};

TEST_F(AiInterface, ListFiltersPickTheirGeneralsAndCities)
{
    struct Case {
        int filter;
        std::vector<int> generals;
    };
    // The rows can be checked against each other: filter 8 is filter 2 without the leader 1 and
    // the satrap 11, and filter 4 is filter 1 without the same two. Filters 10 and -1 match nobody
    // and give an empty list with count 0.
    const Case generalCases[] = {
        {0, {1, 11, 21, 22, 23, 24, 25}},
        {1, {1, 11, 21}},
        {2, {1, 11, 21, 24, 25}},
        {3, {26}},
        {4, {21}},
        {5, {27}},
        {6, {22, 23}},
        {7, {22}},
        {8, {21, 24, 25}},
        {9, {1, 11, 21, 24}},
        {10, {}},
        {-1, {}},
    };
    for (const Case& c : generalCases) {
        std::vector<CGeneral*> list;
        // The capacity of 100 is far above the seven officers, so the filter alone decides the
        // count.
        EXPECT_EQ(aiListCityGenerals(city(1), c.filter, 100, list), static_cast<int>(c.generals.size())) << c.filter;
        EXPECT_EQ(idsOf(list), c.generals) << "filter " << c.filter;
    }
    // City 1's neighbours are 6 (camp 2) and 2 (its own); camp 2 in alliance hides 6 from the rival filters.
    struct CityCase {
        int filter;
        bool allied;
        std::vector<int> cities;
    };
    const CityCase cityCases[] = {
        {0, false, {6, 2}}, {1, false, {6}}, {3, false, {2}}, {6, false, {6}}, {6, true, {}},
        {2, false, {6}},    {2, true, {}},   {7, false, {}},  {8, false, {}},
    };
    for (const CityCase& c : cityCases) {
        // Set anew for each row, to 12 months or to 0, so a row does not inherit the alliance of
        // the row before it.
        CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(2), c.allied ? 12 : 0);
        std::vector<CCity*> list;
        aiListNeighbourCities(city(1), c.filter, list);
        std::vector<int> ids;
        for (const CCity* near : list)
            ids.push_back(near->getId());
        EXPECT_EQ(ids, c.cities) << "filter " << c.filter << (c.allied ? " allied" : "");
    }
    // Filter 7 found nothing in the table above. Moving city 2 to another sub-camp than city 1 is
    // the one change that makes it appear.
    city(2)->setSubcampId(2);
    std::vector<CCity*> list;
    EXPECT_EQ(aiListNeighbourCities(city(1), 7, list), 1) << "an own neighbour of another sub-camp";
}

// Every ranking code orders by its own criterion, highest first, equals in input order.
TEST_F(AiInterface, RankingCodesOrderByTheirCriterionAndKeepTies)
{
    std::vector<CGeneral*> input;
    for (int id = 31; id <= 36; ++id) {
        CGeneral* g = fresh(id);
        // The remainder scatters the values so that the input order is not the ranked order. For
        // ability 0, generals 31 to 35 get 57, 64, 71, 78 and 25, and with 36 copying 33 the
        // expected order is 34, 33, 36, 32, 31, 35.
        for (int a = 0; a < GeneralInfo::kAbilities; ++a)
            g->setAbilityTotal(a, 20 + (id * 7 + a * 13) % 60);
        // Ids three apart get equal levels, since 3 * 3 is a multiple of 9. For skill 0 the levels
        // of 31 to 35 are 3, 6, 0, 3, 6, so 31 ties with 34 and 32 with 35, besides the copied
        // pair.
        for (int s = 0; s < GeneralInfo::kSkills; ++s)
            g->setSkillLevel(s, (id * 3 + s * 5) % 9);
        input.push_back(g);
    }
    // 36 is a copy of 33, placed after it: every code ties them.
    for (int a = 0; a < GeneralInfo::kAbilities; ++a)
        byId(36)->setAbilityTotal(a, byId(33)->getAbility(a));
    for (int s = 0; s < GeneralInfo::kSkills; ++s)
        byId(36)->setSkillLevel(s, byId(33)->getSkillLevel(s));

    using Value = std::function<int(const CGeneral*)>;
    // The highest of the first three ability weights, cut to int before comparing, so weights that
    // differ only in their fraction count as a tie.
    auto command = [](const CGeneral* g) {
        return std::max({static_cast<int>(g->getAiAbilityWeight(0)), static_cast<int>(g->getAiAbilityWeight(1)),
                         static_cast<int>(g->getAiAbilityWeight(2))});
    };
    // Restates the criterion of each code independently of the ranking under test. Codes 0 to 29
    // are abilities and 30 to 48 are skills, so code 37 reads skill 7; the codes the switch does
    // not name fall to the command value.
    auto valueOf = [&](int code) -> Value {
        if (code < 30)
            return [code](const CGeneral* g) { return g->getAbility(code); };
        if (code < 49)
            return [code](const CGeneral* g) { return g->getSkillLevel(code - 30); };
        switch (code) {
        case 49:
            return [](const CGeneral* g) { return g->getMilitaryAptitude(); };
        case 50:
            return [](const CGeneral* g) { return g->getMartialAptitude(); };
        case 51:
        case 54:
            return [](const CGeneral* g) { return g->getStrategyAptitude(); };
        case 52:
            return [](const CGeneral* g) { return g->getAdministrationAptitude(); };
        case 53:
            return [](const CGeneral* g) { return g->getDiplomacyAptitude(); };
        default:
            return command;
        }
    };
    int reordered = 0;
    for (int code = 0; code < kRankCodeCount; ++code) {
        // Code 55 puts leaders ahead of the values, so a plain sort cannot predict it; it has its
        // own check below.
        if (code == 55)
            continue;
        const Value value = valueOf(code);
        std::vector<CGeneral*> expected = input;
        // The strict comparison gives highest first, and the stable sort leaves equal generals in
        // input order, which is the tie rule the ranking must match.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const CGeneral* a, const CGeneral* b) { return value(a) > value(b); });
        std::vector<CGeneral*> out;
        ASSERT_TRUE(aiRankGenerals(input, code, out)) << code;
        EXPECT_EQ(idsOf(out), idsOf(expected)) << "code " << code;
        const auto at33 = std::find(out.begin(), out.end(), byId(33));
        EXPECT_TRUE(at33 < std::find(out.begin(), out.end(), byId(36))) << "code " << code << " broke a tie";
        // Adds one when the ranking changed the input order. The total guards against a ranking
        // that just copies its input and would agree with any expected list that happens to be
        // unsorted.
        reordered += out != input;
    }
    EXPECT_GT(reordered, 45) << "the fixture's values order the generals differently per code";
    // Code 55: leaders first (the camp leader 1), then the rest highest first.
    std::vector<CGeneral*> withLeader = input;
    // The leader goes in last, so it can reach the front only by the leaders-first rule or by its
    // value, not by keeping its place.
    withLeader.push_back(leader(0));
    std::vector<CGeneral*> out;
    ASSERT_TRUE(aiRankGenerals(withLeader, 55, out));
    EXPECT_EQ(out.front(), leader(0));
    // Starts at 2 because out[0] is the leader, whose aptitude may be lower than that of the
    // general behind it.
    for (std::size_t k = 2; k < out.size(); ++k)
        EXPECT_GE(out[k - 1]->getMilitaryAptitude(), out[k]->getMilitaryAptitude());
    // An unknown code writes nothing.
    std::vector<CGeneral*> untouched{leader(1)};
    // A refused code must leave the caller's vector as it was, not emptied, so the caller has to
    // look at the returned flag before using the list.
    EXPECT_FALSE(aiRankGenerals(input, 57, untouched));
    EXPECT_EQ(untouched, std::vector<CGeneral*>{leader(1)});
}

TEST_F(AiInterface, RankThroughTheTableWritesNothingForCode57OrABadHandle)
{
    // Arguments of call 35 are the input block, the count, the ranking code and the output block.
    // It answers 0 for a completed ranking too, so the 77 in the output is what shows a refusal.
    const std::int32_t a = handle(HandleKind::General, byId(21)), b = handle(HandleKind::General, byId(22));
    m.putCell(kIn, a);
    m.putCell(kIn + 4, b);
    m.putCell(kOut, 77);
    m.putCell(kOut + 4, 77);
    EXPECT_EQ(m.call(35, {kIn, 2, 57, kOut}), 0);
    EXPECT_EQ(m.cellAt(kOut), 77);
    // The handle is live but names a city. One such entry refuses the whole ranking, and the valid
    // general before it is not written either.
    m.putCell(kIn + 4, handle(HandleKind::City, city(1)));
    EXPECT_EQ(m.call(35, {kIn, 2, 0, kOut}), 0);
    EXPECT_EQ(m.cellAt(kOut), 77) << "a city among the generals";
    m.putCell(kIn + 4, b);
    // Equal values (all abilities 0) keep their input order.
    EXPECT_EQ(m.call(35, {kIn, 2, 0, kOut}), 0);
    EXPECT_EQ(m.cellAt(kOut), a);
    EXPECT_EQ(m.cellAt(kOut + 4), b);
}

TEST_F(AiInterface, ListsThroughTheTableStopAtTheirCapacityAndLeaveFlagZero)
{
    const std::int32_t c1 = handle(HandleKind::City, city(1));
    // City 2: its officer 12 and four more, all idle.
    for (int id = 41; id <= 44; ++id)
        city(2)->addOfficer(fresh(id));
    // Marks the third cell, just past the room for two, to catch a write beyond the capacity.
    m.putCell(kOut + 8, 77);
    // The answer is the number written, not the five that match. Officers come in the city's
    // order, so 12 and 41 are the two kept.
    EXPECT_EQ(m.call(69, {handle(HandleKind::City, city(2)), 1, 2, kOut}), 2) << "five idle officers, room for two";
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kOut), HandleKind::General), officer(2));
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kOut + 4), HandleKind::General), byId(41));
    EXPECT_EQ(m.cellAt(kOut + 8), 77);
    // A list with no capacity stops at the block's end.
    const auto end = static_cast<std::int32_t>(SystemCallMachine::kSize - 4);
    // The block begins at the last cell of memory, so one entry fits. City 1 has two neighbours
    // and seven officers, yet both calls answer 1.
    EXPECT_EQ(m.call(74, {c1, 0, end}), 1);
    EXPECT_EQ(m.call(69, {c1, 0, 100, end}), 1);

    m.putCell(kOut, 77);
    const int recruitable = m.call(77, {c1, kOut});
    int ones = 0;
    // Counts from type 1 because cell 0 still holds the marker 77. The sum equals the answer only
    // if the call wrote each of the other 31 flags as 0 or 1.
    for (int type = 1; type < 32; ++type)
        ones += m.cellAt(kOut + 4 * type);
    EXPECT_EQ(recruitable, ones);
    EXPECT_EQ(m.cellAt(kOut + 4 * 2), 0) << "no technology, no special troops of type 2";
    EXPECT_EQ(m.cellAt(kOut), 77) << "flag 0 is the program's";
    EXPECT_EQ(m.call(77, {c1, end}), 0) << "32 flag cells do not fit";
    EXPECT_EQ(m.call(70, {c1, 32, kOut}), 0) << "no garrison slot 32";
    EXPECT_EQ(m.call(70, {c1, -1, kOut}), 0);
    // Slot 31 is the last valid one and answers with the address of the record, where the slots
    // just outside the range answer 0.
    EXPECT_EQ(m.call(70, {c1, 31, kOut}), kOut);
}

TEST_F(AiInterface, RecordsFillADisabledCityKeepSettingsCell20AndNeverListTheCampAsItsAlly)
{
    // A disabled city must still fill its record with handle, id and camp. Call 66 takes the
    // city's id, not a handle.
    city(3)->enabled = false;
    EXPECT_EQ(m.call(66, {3, kRecord}), kRecord);
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kRecord), HandleKind::City), city(3));
    EXPECT_EQ(m.cellAt(kRecord + 4), 3);
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kRecord + 8), HandleKind::Camp), camp(1));
    city(3)->enabled = true;

    setSetting(5, 3);
    // Cell 20 is at byte 80 of the record. The call fills cells on both sides of it, 11 and 26,
    // but must leave this one to the program.
    m.putCell(kRecord + 20 * 4, 4242);
    EXPECT_EQ(m.call(89, {kRecord}), 0);
    EXPECT_EQ(m.cellAt(kRecord + 20 * 4), 4242);
    EXPECT_EQ(m.cellAt(kRecord + 26 * 4), 3) << "the attack factors read the development speed";
    // Cells hold raw 32-bit values, so the float is compared by its bit pattern and not as the
    // integer 3.
    EXPECT_EQ(m.cellAt(kRecord + 11 * 4), SystemCallMachine::bits(3.0f));

    // Set once for the pair and read from both sides: the native list of camp 0 gives camp 1, and
    // call 86 for camp 1 gives camp 0. A count of 1 also shows that neither camp lists itself.
    CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), 12);
    std::vector<CCamp*> allies;
    EXPECT_EQ(aiListAlliedCamps(camp(0), 10, allies), 1);
    EXPECT_EQ(allies, std::vector<CCamp*>{camp(1)});
    EXPECT_EQ(m.call(86, {handle(HandleKind::Camp, camp(1)), kOut, 10}), 1);
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kOut), HandleKind::Camp), camp(0));
    // The query does not exclude the camp itself, so camp 0 counts as open to camp 0, while its
    // ally does not.
    EXPECT_TRUE(aiIsOpenWarTarget(camp(0), camp(0)));
    EXPECT_FALSE(aiIsOpenWarTarget(camp(0), camp(1)));
}

// A stale handle, one of the wrong kind, and an invented number: each answers 0 and leaves the block and the
// world as they were.
TEST_F(AiInterface, BadHandlesAnswerZeroAndTouchNothing)
{
    const std::int32_t campHandle = handle(HandleKind::Camp, camp(1));
    // Frees the slot so that the next camp handle takes it over and the old number becomes stale.
    m.vm.handles.forget(camp(1));
    const std::int32_t reused = handle(HandleKind::Camp, camp(2));
    // The low 16 bits are the slot, and they must match here. Otherwise the stale handle would
    // point at an empty slot and the case of a reused one would go untested.
    ASSERT_EQ(reused & 0xffff, campHandle & 0xffff);
    const std::int32_t cityHandle = handle(HandleKind::City, city(3));
    const int areasWas = camp(1)->camppolicy;
    // Non-zero input for call 88, so that a wrongly accepted handle would have something to store
    // in the camp's policy.
    for (int k = 0; k < 7; ++k)
        m.putCell(kOut + 4 * k, 1);
    const std::int32_t bad[] = {campHandle, cityHandle, 0x30001234, -1};
    for (std::int32_t h : bad) {
        // Taken again for each handle, so a failure names the handle that caused the change.
        const auto before = m.snapshot();
        EXPECT_EQ(m.call(88, {h, kOut}), 0);
        EXPECT_EQ(m.call(82, {h, kRecord}), 0);
        EXPECT_EQ(m.call(85, {h, kRecord, 10}), 0);
        EXPECT_EQ(m.call(27, {h, kRecord}), 0);
        // This call reports its refusal as 5, not 0, and must leave the memory alone like the
        // others.
        EXPECT_EQ(m.call(50, {h}), 5) << "a city action on no city is refused";
        EXPECT_TRUE(m.snapshot() == before) << h;
        EXPECT_EQ(camp(1)->camppolicy, areasWas) << h;
    }
    // The counterpart to the refusals: the same slot with its current handle works, so the calls
    // above failed because of the handle and not the arguments.
    EXPECT_EQ(m.call(82, {reused, kRecord}), kRecord) << "the new holder of the slot";
    EXPECT_EQ(m.vm.handles.lookup(m.cellAt(kRecord), HandleKind::Camp), camp(2));
}

TEST_F(AiInterface, CampQueriesOfTheNativeModules)
{
    // Camp 0 holds cities 1 and 2; their foreign neighbours are 3 and 6.
    std::vector<CCity*> border;
    // The return value can exceed the size of the list: 2 cities match but one is written. A
    // caller must not use it as an index bound.
    EXPECT_EQ(aiListBorderCities(camp(0), 1, border), 2) << "the full count";
    EXPECT_EQ(border, std::vector<CCity*>{city(3)}) << "at most the capacity written";

    // The null entry is dropped and the other two keep their order.
    aiSetPolicyCities(camp(0), {city(3), nullptr, city(5)});
    EXPECT_EQ(camp(0)->policyTargetCities, (std::vector<CCity*>{city(3), city(5)}));
    EXPECT_TRUE(aiCampHasPolicyCity(camp(0), city(5)));
    EXPECT_FALSE(aiCampHasPolicyCity(camp(0), city(4)));
    camp(0)->policyTargetCities.clear();

    camp(0)->setTeacher(2, byId(21));
    GeneralInfo teachers[7];
    // A marker in a field the fill does not own. Callers cannot expect the rest of the record to
    // be filled or reset.
    teachers[2].id = 99;
    aiGetCampTeachers(camp(0), teachers);
    EXPECT_EQ(teachers[2].general, byId(21));
    EXPECT_EQ(teachers[2].id, 99) << "only the general field is written";
    EXPECT_EQ(teachers[0].general, nullptr);
    camp(0)->clearTeachers();
}

TEST_F(AiInterface, CopyFromHostGivesTheRecordAndNoMore)
{
    const std::int32_t g = handle(HandleKind::General, byId(21));
    // The exact size of a general's record, the largest length the copy accepts.
    const std::int32_t bytes = static_cast<std::int32_t>(kGeneralInfoCells * kCellBytes);
    EXPECT_EQ(m.call(19, {kRecord, g, bytes}), kRecord);
    EXPECT_EQ(m.cellAt(kRecord), g);
    EXPECT_EQ(m.cellAt(kRecord + 4), 21);
    const auto before = m.snapshot();
    // A length one byte too long is refused outright, not cut to the record's size, and the output
    // block stays untouched.
    EXPECT_EQ(m.call(19, {kOut, g, bytes + 1}), 0);
    EXPECT_EQ(m.call(19, {kOut, g, -1}), 0);
    EXPECT_EQ(m.call(19, {kOut, 0x20000999, 4}), 0);
    EXPECT_EQ(m.call(18, {g, kRecord, 4}), 0) << "no host record takes program bytes";
    EXPECT_TRUE(m.snapshot() == before);
}

// The fight exchange's read of a force holds the same units, camp and generals as the whole read, and of the
// generals their skills and class abilities (0, 1, 2, 8, 10, 11) with every bonus; the rest stays cleared.
TEST_F(AiInterface, AForcesFightReadHoldsWhatTheExchangeReadsOfTheWholeRead)
{
    CGeneral* main = byId(22);
    CGeneral* vice = byId(23);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i) {
        // The values rise for one general and fall for the other, so ability 10 is set to 60 for
        // the main general and 70 for the vice. A mixed-up role or index would show.
        main->setAbilityTotal(i, 30 + i * 3);
        vice->setAbilityTotal(i, 90 - i * 2);
    }
    main->setSkillLevel(4, 60);
    vice->setSkillLevel(10, 55);
    CWork* work = main->getWork();
    // The work keeps its troops between uses, so they are emptied before the one unit is added.
    // Its type is still the 6 from SetUp, which makes it a march.
    work->troops.reset();
    work->troops.leader = main;
    CArmyUnit unit;
    unit.armyType = 13;
    unit.general = main;
    unit.viceGeneral = vice;
    unit.soldiers = 4200;
    unit.exp = 300;
    unit.morale = 80;
    work->troops.addArmy(unit);
    TroopsInfo whole;
    TroopsInfo fight;
    ASSERT_NE(aiGetTroopsInfo(work, &whole), nullptr);
    ASSERT_NE(aiGetTroopsInfo(work, &fight, TroopsDetail::FightFigures), nullptr);
    EXPECT_EQ(fight.type, whole.type);
    EXPECT_EQ(fight.camp, whole.camp);
    // Compares the fight read (f) with the whole read (w). Ability 3 of the main general, set to
    // 39, must be 0 in the fight read, and the name must stay empty.
    const auto sameGeneral = [](const GeneralInfo& f, const GeneralInfo& w) {
        EXPECT_EQ(f.general, w.general);
        EXPECT_EQ(f.id, w.id);
        for (int k = 0; k < GeneralInfo::kSkills; ++k)
            EXPECT_EQ(f.skills[k], w.skills[k]) << "skill " << k;
        for (int k = 0; k < GeneralInfo::kAbilities; ++k) {
            const bool classAbility = k <= 2 || k == 8 || k == 10 || k == 11;
            EXPECT_EQ(f.abilities[k], classAbility ? w.abilities[k] : 0) << "ability " << k;
        }
        EXPECT_EQ(f.name[0], '\0');
    };
    // Runs over the empty slots too, where both reads have to agree that nothing is there.
    for (int slot = 0; slot < TroopsInfo::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(fight.slotFilled[slot], whole.slotFilled[slot]);
        EXPECT_EQ(fight.units[slot].unit, whole.units[slot].unit);
        EXPECT_EQ(fight.units[slot].soldiers, whole.units[slot].soldiers);
        EXPECT_EQ(fight.units[slot].experience, whole.units[slot].experience);
        sameGeneral(fight.mainGenerals[slot], whole.mainGenerals[slot]);
        sameGeneral(fight.viceGenerals[slot], whole.viceGenerals[slot]);
    }
    // Two empty reads would agree in everything above, so these lines make sure that slot 0 was
    // filled with the generals' real figures.
    EXPECT_TRUE(fight.slotFilled[0]);
    EXPECT_EQ(fight.mainGenerals[0].abilities[10], main->getAbility(10));
    EXPECT_EQ(fight.viceGenerals[0].skills[10], vice->getSkillLevel(10));
    // With no troops and type 0 the work is no march, so the read answers null and callers must
    // check for it.
    work->troops.reset();
    work->type = 0;
    EXPECT_EQ(aiGetTroopsInfo(work, &fight, TroopsDetail::FightFigures), nullptr) << "no march, no force";
}

} // namespace
