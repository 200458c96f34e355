/*
 * Checks how a sub-camp's policy is saved, loaded, turned into city targets and judged complete.
 * The persistence tests write a record into a text buffer, parse that text again and compare the
 * two records, or feed hand-written XML through the same loader. The tests of running policies
 * build a sub-camp under camp 1 of the fixture's world, apply a preset or a plan, and read the
 * begin and end figures this leaves in the cities. There the cities are prepared first, because
 * the targets are worked out from what the cities hold when the policy is applied.
 */
#include "WorldFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include <climits>
#include <sstream>
#include <vector>
#include <string>

namespace {

// Four empty officer posts for sub-camps that need nobody in them; the empty braces make every
// pointer null.
CGeneral* const kNoOfficers[4] = {};

class SubcampPolicyTest : public WorldFixture {
protected:
    static std::string written(const CSubcamp& record)
    {
        CTextBuffer buffer;
        record.save(buffer);
        // Built from pointer and length, so the text does not depend on a closing null, and the
        // copy outlives the local buffer.
        return std::string(buffer.data(), buffer.size());
    }
    // Reads the text's first `subcamp` element into a new record of the element's id.
    static CSubcamp readBack(const std::string& text)
    {
        CXMLDocment doc(text.c_str(), 0);
        const CXMLNode element = doc.firstElement("subcamp");
        // The id goes in through the constructor, before load runs; an element without an id gives
        // record 0.
        CSubcamp record(element.attributeInt("id", 0));
        record.load(element);
        return record;
    }
};

} // namespace

TEST_F(SubcampPolicyTest, AWrittenRecordReadsBackFieldByFieldWithItsLeadingBlanks)
{
    CSubcamp record(3);
    record.setSeat(city(4));
    record.setSubcampOfficer(0, officer(4));
    record.setSubcampOfficer(2, leader(1));
    record.updated = 1;
    // Every field a value of its own, so a field read into the wrong place shows.
    for (int n = 0; n < CSubcampPolicy::kFieldCount; ++n)
        record.policy.field(n) = 100 + n;
    // A negative number has to survive the round trip as well.
    record.policy.selectattackcampid = -1;

    const std::string text = written(record);
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // Exactly three blanks open each line. An empty line fails here too, since the search then
        // finds nothing and returns npos.
        EXPECT_EQ(line.find_first_not_of(' '), 3u) << line;
    }
    EXPECT_EQ(count, 4);

    const CSubcamp back = readBack(text);
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.getSeat(), city(4));
    EXPECT_EQ(back.getSubcampOfficer(0), officer(4));
    EXPECT_EQ(back.getSubcampOfficer(1), nullptr);
    EXPECT_EQ(back.getSubcampOfficer(2), leader(1));
    EXPECT_EQ(back.updated, 1);
    for (int n = 0; n < CSubcampPolicy::kFieldCount; ++n)
        EXPECT_EQ(back.policy.field(n), record.policy.field(n)) << CSubcampPolicy::fieldName(n);
    // Writing the loaded record again covers what the checks above leave out, such as officer post
    // 3 and the layout of the text.
    EXPECT_EQ(written(back), text);
}

TEST_F(SubcampPolicyTest, MissingAttributesTakeTheNewRecordsDefaults)
{
    // The transported food and its quota come first; employ and foodLevel are the expected
    // isopenemploy and armsvalue0.
    struct Case {
        const char* text;
        int transported;
        int quota;
        int employ;
        int foodLevel;
        int updated;
    };
    // The attributes follow one another without a blank, so the parser has to accept a name
    // directly after a closing quote.
    const Case cases[] = {
        // An older save: no transport amounts at all.
        {"<subcamp id=\"2\"cityid=\"1\"generalid0=\"0\"generalid1=\"0\"generalid2=\"0\"generalid3=\"0\">"
         "<subcamppolicyinfo subcamppolicytype=\"1\"isopenattack=\"0\"selectattackcampid=\"-1\"armsvalue0=\"3\""
         "isopenemploy=\"0\"subcampmaxtransportfood=\"700\"/></subcamp>",
         0, 0, 0, 3, 0},
        // Attributes left out keep the defaults of the policy table (employ on, food level 1).
        {"<subcamp id=\"2\"isupdated=\"1\"><subcamppolicyinfo subcamphavetransportfood=\"5\""
         "subcampmaxtransportfood=\"9\"/></subcamp>",
         5, 9, 1, 1, 1},
        // No policy element: the whole default policy.
        {"<subcamp id=\"2\"/>", 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const CSubcamp back = readBack(c.text);
        EXPECT_EQ(back.getTransported(0), c.transported) << c.text;
        EXPECT_EQ(back.policy.subcampmaxtransportfood, c.quota) << c.text;
        // No row sets the money quota or affirsvalue3, so 0 and 2 are defaults in all of them. The
        // first row spells out -1 for selectattackcampid, the others rely on it as the default.
        EXPECT_EQ(back.policy.subcampmaxtransportmoney, 0) << c.text;
        EXPECT_EQ(back.policy.isopenemploy, c.employ) << c.text;
        EXPECT_EQ(back.policy.armsvalue0, c.foodLevel) << c.text;
        EXPECT_EQ(back.policy.affirsvalue3, 2) << c.text;
        EXPECT_EQ(back.policy.selectattackcampid, -1) << c.text;
        EXPECT_EQ(back.updated, c.updated) << c.text;
    }
}

TEST_F(SubcampPolicyTest, ASeatlessRecordReadsBackSeatless)
{
    // setSeat is not called, so whatever is written for the missing seat must load as null and not
    // as some city.
    CSubcamp record(4);
    const CSubcamp back = readBack(written(record));
    EXPECT_EQ(back.getSeat(), nullptr);
    // A seat number of no city, or of a city of another id, is no seat either.
    EXPECT_EQ(readBack("<subcamp id=\"4\"cityid=\"777\"/>").getSeat(), nullptr);
    EXPECT_EQ(readBack("<subcamp id=\"4\"cityid=\"-3\"/>").getSeat(), nullptr);
}

TEST_F(SubcampPolicyTest, KindOneArmsTheCitiesAndLeavesTheirDevelopment)
{
    CCity* target = city(4);
    target->addSlotSoldiers(1, 2000);
    target->agri = 100;
    CSubcamp* record = camp(1)->createSubcamp(kNoOfficers, {target});
    ASSERT_NE(record, nullptr);
    // Taken before the policy is set, because this strength is the starting point the targets are
    // measured from.
    const int soldiers = target->getTotalTroops();
    record->setSubcampPolicy(1);
    EXPECT_EQ(record->updated, 1);
    // The target lies 0.3 of the way from the present strength to 100,000: with 2,000 soldiers it
    // would be 98,000 x 0.3 + 2,000 = 31,400. The float arithmetic and the cut to int are spelled
    // out so that the expected value rounds as the policy's own does.
    EXPECT_EQ(target->subcampEndStore[2], static_cast<int>(static_cast<float>(100000 - soldiers) * 0.3f + soldiers));
    EXPECT_EQ(target->subcampBeginStore[2], soldiers);
    for (int i = 0; i < CSubcamp::kDevelopmentKinds; ++i)
        EXPECT_EQ(target->subcampEnd[i], target->subcampBegin[i]) << i;
    // Index 0 carries the agri value set above, which shows that the equal pairs in the loop are
    // not merely untouched zeros.
    EXPECT_EQ(target->subcampEnd[0], 100);
    // Kind 1 switches this off, although a new record has it on.
    EXPECT_EQ(record->policy.isopenemploy, 0);
    EXPECT_EQ(record->policy.armsvalue2, 2);
}

TEST_F(SubcampPolicyTest, AMinorSiteStoresNoMoreThanItsCap)
{
    CCity site;
    site.id = 60;
    site.setFood(25000);
    CSubcampPolicy policy;
    CSubcamp::applyPolicyPreset(policy, 0);
    // Level 4 asks for the full cap, so the targets below show the cap itself.
    policy.armsvalue0 = 4;
    const CSubcampTarget food = CSubcamp::storeTarget(site, policy, 0);
    // The 25,000 in store count as only 20,000. The site therefore stands exactly at its target
    // and the gain is 0, not -5,000.
    EXPECT_EQ(food.current, 20000);
    EXPECT_EQ(food.target, 20000);
    EXPECT_EQ(food.gain, 0);
    site.id = 20; // a city: the cap is 300,000
    EXPECT_EQ(CSubcamp::storeTarget(site, policy, 0).target, 300000);
}

TEST_F(SubcampPolicyTest, AnOpenAttackOnAValidCampNeverCompletes)
{
    CSubcamp* record = camp(1)->createSubcamp(kNoOfficers, {city(4)});
    ASSERT_NE(record, nullptr);
    CSubcampPolicy plan;
    CSubcamp::applyPolicyPreset(plan, 3);
    // The fields from 3 on are the development levels. With these and the three store levels at 0
    // the plan asks nothing of the city, so only the attack can keep it from completing.
    for (int i = 0; i < CSubcamp::kDevelopmentKinds; ++i)
        plan.field(3 + i) = 0;
    plan.armsvalue0 = plan.armsvalue1 = plan.armsvalue2 = 0;
    record->applyPolicy(plan);
    EXPECT_TRUE(record->areTargetsReached()) << "nothing to do, no attack";
    // Set on the record's own policy after applyPolicy, so the targets already reached stay as
    // they are and the attack is the one thing that changes.
    record->policy.isopenattack = 1;
    record->policy.selectattackcampid = camp(2)->id;
    record->policy.subcamppolicytype = 3;
    EXPECT_FALSE(record->areTargetsReached());
    record->monthStep();
    EXPECT_EQ(record->getSubcampPolicy(), 3) << "the attack keeps the policy";
    camp(2)->active = 0; // the target camp is gone: nothing holds the policy
    EXPECT_TRUE(record->areTargetsReached());
    // Camp 2 is valid again, so it is the switched-off attack, not a missing target, that lets the
    // month step complete the policy.
    camp(2)->active = 1;
    record->policy.isopenattack = 0;
    record->monthStep();
    EXPECT_EQ(record->getSubcampPolicy(), 0) << "reached: back to kind 0";
}

TEST_F(SubcampPolicyTest, ATransportQuotaHoldsThePolicyUntilItIsSent)
{
    CSubcamp* record = camp(1)->createSubcamp(kNoOfficers, {city(4)});
    ASSERT_NE(record, nullptr);
    CSubcampPolicy plan;
    CSubcamp::applyPolicyPreset(plan, 2);
    for (int i = 0; i < CSubcamp::kDevelopmentKinds; ++i)
        plan.field(3 + i) = 0;
    plan.armsvalue0 = plan.armsvalue1 = plan.armsvalue2 = 0;
    plan.transportvalue0 = 1;
    record->applyPolicy(plan);
    // Applying the plan turned transport level 1 into a quota of 30,000 food. The goal worked out
    // from the same plan must agree with it.
    EXPECT_EQ(record->policy.subcampmaxtransportfood, 30000);
    EXPECT_EQ(CSubcamp::getTransportGoal(0, record->id, plan, camp(1), false), 30000);
    EXPECT_FALSE(record->areTargetsReached());
    // The first amount is food. It equals the quota exactly, and that already counts as reached.
    record->addTransported(30000, 0);
    EXPECT_TRUE(record->areTargetsReached());
}

// Every city's start and target within a save's bounds, at their ends: the sub-camp's sums over a dozen
// cities hold at an int's ends rather than wrap.
TEST_F(SubcampPolicyTest, SumsOverManyCitiesAtTheStoresEndsHoldAtAnIntsEnds)
{
    std::vector<CCity*> cities;
    for (int i = 0; i < 12; ++i) {
        CCity* extra = addExtraCity(20 + i, 1 + i, 7);
        // The link between camp and city is set in both directions: the camp lists the city, and
        // the city names its camp.
        camp(1)->addCity(extra);
        extra->setCamp(camp(1));
        cities.push_back(extra);
    }
    CSubcamp* record = camp(1)->createSubcamp(kNoOfficers, cities);
    ASSERT_NE(record, nullptr);
    // The first three are figures for each city, the last two the sums expected for the sub-camp.
    struct Case {
        int begin, end, money, goal, gain;
    };
    // The goal sums end minus begin, the gain sums present money minus begin. In the first row
    // twelve full ranges pass INT_MAX and are held there. In the third, end equals begin, so the
    // goal is 0, while the money lies a full range below its start and the gain is held at
    // INT_MIN.
    const Case cases[] = {
        {CCity::kMinStore, CCity::kMaxStore, CCity::kMaxStore, INT_MAX, INT_MAX},
        {CCity::kMinStore, CCity::kMinStore, CCity::kMinStore, 0, 0},
        {CCity::kMaxStore, CCity::kMaxStore, CCity::kMinStore, 0, INT_MIN},
    };
    CSubcampPolicy given;
    for (const Case& c : cases) {
        for (CCity* city : cities) {
            // Store kind 1 is money. The figures are written after the sub-camp is made, so that
            // its creation cannot replace them.
            city->subcampBeginStore[1] = c.begin;
            city->subcampEndStore[1] = c.end;
            city->setMoney(c.money);
        }
        EXPECT_EQ(CSubcamp::getStoreGoal(1, record->id, given, camp(1), false), c.goal) << c.begin << " " << c.end;
        EXPECT_EQ(record->getStoreGain(1), c.gain) << c.begin << " " << c.money;
    }
}

TEST_F(SubcampPolicyTest, SubcampColours)
{
    // Numbers 2 to 6 have colours of their own. The numbers just outside, 0 and 7, fall back to
    // white, which is also the colour of number 1.
    const std::pair<int, unsigned> cases[] = {{1, 0xFFFFFF}, {2, 0xFF0000}, {3, 0xFFFF00}, {4, 0x0000FF},
                                              {5, 0x00FF00}, {6, 0x00FFFF}, {7, 0xFFFFFF}, {0, 0xFFFFFF}};
    for (const auto& [number, colour] : cases)
        EXPECT_EQ(CSubcamp::getSubcampColor(number), colour) << number;
}
