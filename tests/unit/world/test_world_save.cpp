/*
 * Checks that the world's camps, cities, relations and player settings survive being written as
 * save text and read back, and that stage and save text with missing, oversized or broken values
 * is read within limits. The tests set fields on the shared managers, let the fixture write them
 * all into one document, reset the world, load that document and compare fields or whole texts.
 * Because the managers are single instances that outlive a test, tables such as the outbreak
 * counts are cleared by hand where they matter. The last part replays a month twice from one save
 * and one random seed and expects the same world and the same reports.
 */
#include "FakeStoreItems.h"
#include "WorldFixture.h"

#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "game/CDisasters.h"
#include "launch/StageWorld.h"

#include <string>

namespace {

std::string textOf(const CTextBuffer& buffer)
{
    // The length comes from the buffer and not from a closing zero, so the comparisons see every
    // byte that was written.
    return std::string(buffer.data(), buffer.size());
}

class WorldSaveTest : public WorldFixture {
protected:
    // Held by the fixture so that the made-up items last as long as the test: camps' item lists
    // point at them, and a reload has to find them again by id.
    FakeStoreItems fakes;

    void SetUp() override
    {
        // The base fixture goes first; the counters are reset after it because the manager is
        // shared by the whole process, and numbers left by one test would otherwise turn up in the
        // next one's save text.
        WorldFixture::SetUp();
        CCampManager::getInstance()->counters.reset();
    }

    // The world's blocks in the save's order, wrapped so that one document holds them.
    std::string writeWorld()
    {
        // Camps and cities write bare elements, so their campinfo and cityinfo wrappers are added
        // here. The player's configuration and the relations bring their own outer elements, which
        // readWorld looks up directly under the root.
        CTextBuffer buffer;
        CCampManager* camps = CCampManager::getInstance();
        buffer.appendText("<save>\n<campinfo>\n");
        for (const auto& c : camps->getCamps())
            c->save(buffer);
        buffer.appendText("</campinfo>\n<cityinfo>\n");
        for (int id = 1; id <= kCityCount; ++id)
            city(id)->save(buffer);
        buffer.appendText("</cityinfo>\n");
        camps->savePlayerConfig(buffer);
        CCampRelationManager::getInstance()->save(buffer);
        buffer.appendText("</save>\n");
        return textOf(buffer);
    }

    // Resets the world and reads it back: camps, their registration, relations, cities, the player's camp and
    // the player's configuration.
    void readWorld(const std::string& text, int playerCampId)
    {
        // Names and descriptions are set aside before the reset and put back by index id - 1,
        // since city ids start at 1. The load is not relied on for them, and without this a second
        // writeWorld could differ from the first.
        std::vector<std::pair<std::string, std::string>> names;
        for (int id = 1; id <= kCityCount; ++id)
            names.emplace_back(city(id)->strname, city(id)->desc);
        CCampManager* camps = CCampManager::getInstance();
        // Camps are cleared and created again further down, so a CCamp pointer taken before this
        // call must be fetched anew. CCity pointers stay in use across it: the cities are reset in
        // place and then loaded.
        camps->clearAll();
        CCampRelationManager::getInstance()->clear();
        CCityManager::getInstance()->resetAllCities();
        for (int id = 1; id <= kCityCount; ++id) // the stage gives the names back
            std::tie(city(id)->strname, city(id)->desc) = names[id - 1];

        CXMLDocment document(text.c_str());
        // A failed ASSERT leaves only this helper. The calling test runs on, with the world
        // already emptied, so its later failures may just follow from this one.
        ASSERT_TRUE(document.loaded());
        const CXMLNode root = document.rootElement();
        for (CXMLNode node = root.firstChild("campinfo").firstChild("camp"); node; node = node.nextSiblingNamed("camp"))
            camps->createCamp(node.attributeInt("id", 0))->load(node);
        // Registration waits until every camp of the block is loaded, and comes before the
        // relations, which name their two camps by id. The policy areas are reset for active camps
        // only.
        for (const auto& c : camps->getCamps()) {
            camps->registerCamp(c.get());
            if (c->active)
                c->resetPolicyAreas();
        }
        CCampRelationManager::getInstance()->loadRelations(root.firstChild("camprelationship"));
        CCampRelationManager::getInstance()->loadArmistice(root.firstChild("camparmistice"));
        for (CXMLNode node = root.firstChild("cityinfo").firstChild("city"); node; node = node.nextSiblingNamed("city"))
            if (CCity* c = city(node.attributeInt("id", 0)))
                c->load(node);
        // The player's camp is chosen before the player's configuration is read, so that the block
        // is loaded with that camp already in place.
        camps->setPlayerCamp(playerCampId, false);
        camps->loadPlayerConfig(root.firstChild("playerconfiginfo"));
    }
};

TEST_F(WorldSaveTest, CampBlockGoldenText)
{
    // The camp is built field by field with values that differ from a new camp's, so each one can
    // be recognised in the expected text; what is not set here shows the writer's output for a new
    // camp.
    CCamp* c = CCampManager::getInstance()->createCamp(7);
    c->active = 1;
    c->color = 4;
    c->intel = 12;
    c->campStart = 1;
    // Two lists in one field: each number is followed by a comma and a minus sign parts the lists,
    // so {3, 7} and {12} become "3,7,-12,". The minus is a separator here, not a sign.
    c->camppolicyinfo = {{3, 7}, {12}};
    // Adding the only city is enough for the text to name it twice, in the list of cities and as
    // capital 5, though the capital is not set here.
    c->addCity(city(5));
    c->inheritorder[0] = 11;
    c->extitem[14] = 2;
    c->campbuff[1] = 0.5f;
    c->aiMarks.recruited = true;
    c->aiMarks.triedGenerals = {12, 14};
    CTextBuffer buffer;
    c->save(buffer);
    // Compared byte for byte: most attributes follow each other without a blank, campStart has
    // blanks around its equals sign, and subcampinfo has two blanks after its name. Tidying the
    // writer's spacing breaks this test even though the document would mean the same.
    const std::string expected =
        "   <camp id=\"7\"active=\"1\"color=\"4\"leader=\"0\"ds=\"0\"im=\"0\"gov=\"0\"capital=\"5\"intel=\"12\""
        "techschedule=\"0\"camppolicy=\"-1\"technologyorderType=\"0\"uniontargetid=\"-1\"contryid=\"0\""
        "campStart = \"1\"strengthensize=\"0\"protectunioncount=\"0\">\n"
        "       <citys>5</citys>\n"
        "       <techs>0</techs>\n"
        "       <items>\n"
        "       </items>\n"
        "       <inheritorder>11,0,0,0,0</inheritorder>\n"
        "       <teacher>0,0,0,0,0,0,0</teacher>\n"
        "       <extitem>0,0,0,0,0,0,0,0,0,0,0,0,0,0,2</extitem>\n"
        "       <camppolicyinfo>3,7,-12,</camppolicyinfo>\n"
        "       <campbuff>0.000000,0.500000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000</campbuff>\n"
        "       <aimarks recruited=\"1\"lured=\"0\"incited=\"0\">\n"
        "           <tried>12,14</tried>\n"
        "           <incitedgenerals></incitedgenerals>\n"
        "       </aimarks>\n"
        "       <subcampinfo  subcampcount=\"0\" ownupdated=\"0\">\n"
        "       </subcampinfo>\n"
        "   </camp>\n";
    EXPECT_EQ(textOf(buffer), expected) << "a camp made since the month's check marks its own sub-camp unapplied";
}

TEST_F(WorldSaveTest, SubcampAndRelationGoldenText)
{
    // A sub-camp that belongs to no camp is enough, as only its own writer is tested. The officer
    // in post 0 appears by id, officer(4) as 14, and an empty post is written as 0.
    CSubcamp subcamp(3);
    subcamp.setSeat(city(4));
    subcamp.setSubcampOfficer(0, officer(4));
    CTextBuffer buffer;
    subcamp.save(buffer);
    EXPECT_EQ(textOf(buffer),
              "   <subcamp id=\"3\"cityid=\"4\"generalid0=\"14\"generalid1=\"0\"generalid2=\"0\""
              "generalid3=\"0\"isupdated=\"0\">\n"
              "   <subcamppolicyinfo subcamppolicytype=\"0\"isopenattack=\"1\"selectattackcampid=\"-1\""
              "affirsvalue0=\"2\"affirsvalue1=\"2\"affirsvalue2=\"2\"affirsvalue3=\"2\"affirsvalue4=\"2\""
              "isautoupcity=\"1\"armsvalue0=\"1\"armsvalue1=\"1\"armsvalue2=\"0\"firstseniorsoldier=\"1\""
              "firstspecialsoldier=\"0\"transportvalue0=\"0\"transportvalue1=\"0\"isarmstransport=\"0\""
              "transportsubcampId=\"0\"isopenemploy=\"1\"subcamphavetransportfood=\"0\""
              "subcampmaxtransportfood=\"0\"subcamphavetransportmoney=\"0\"subcampmaxtransportmoney=\"0\">\n"
              "   </subcamppolicyinfo>\n"
              "   </subcamp>\n");
    // The buffer is emptied so that the searches below see the relations' text alone.
    buffer.clear();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(0), camp(1), 40);
    relations->setArmisticeMonths(camp(1), camp(2), 6);
    relations->save(buffer);
    const std::string text = textOf(buffer);
    // Only single lines are looked for, so other pairs of camps may stand in the block. The
    // armistice has its own item1 line with other attribute names; the month of this item line
    // belongs to another pair and stays 0.
    EXPECT_NE(text.find("\t<item campId1=\"0\" campId2=\"1\" month=\"0\" value=\"40\" tempvalue = \"0\" />\n"),
              std::string::npos);
    EXPECT_NE(text.find("\t<item1 campId3=\"1\" campId4=\"2\" month1=\"6\" />\n"), std::string::npos);
}

TEST_F(WorldSaveTest, CityTextsAreEscapedAndLongDescriptionsKeepTheirClosingTag)
{
    CCity* c = city(2);
    c->strname = "Ford \"Old\" <East> & Co";
    // Long text with the characters that need escaping at its very end: 5003 characters grow to
    // 5013, as the last three become 4, 5 and 4. A writer that cut the text short would lose them
    // or the closing tag checked below.
    c->desc = std::string(5000, 'd') + "<&>";
    c->grain = 1.5f;
    c->armies[3].soldiers = 700;
    // Put in to show what a load does with a field the text lacks: the same city object is loaded
    // again, and the 99 has to be gone afterwards.
    c->monthStats[37] = 99;
    CTextBuffer buffer;
    buffer.appendText("<r>");
    c->save(buffer);
    buffer.appendText("</r>");
    const std::string text = textOf(buffer);
    EXPECT_NE(text.find("strname=\"Ford &quot;Old&quot; &lt;East&gt; &amp; Co\""), std::string::npos);
    EXPECT_NE(text.find("grain=\"1.50\""), std::string::npos);
    EXPECT_NE(text.find("subcampendagriculture = \"0\"subcampendbusiness"), std::string::npos);
    // The type attribute is the slot's index, 3. Energy 50 is what a slot holds when nobody has
    // touched it, while the soldiers are the 700 set above.
    EXPECT_NE(
        text.find("           <army type=\"3\"number=\"700\"energy=\"50\"morale=\"0\"exp=\"0\"woundedNumber=\"0\"/>\n"),
        std::string::npos);
    EXPECT_NE(text.find("ddd&lt;&amp;&gt;</desc>\n"), std::string::npos);
    CXMLDocment document(text.c_str());
    ASSERT_TRUE(document.loaded());
    const CXMLNode node = document.rootElement().firstChild("city");
    EXPECT_STREQ(node.attribute("strname"), c->strname.c_str());
    // The writer starts the description on a new line, so the raw child text has one line break in
    // front of it. The parser has already turned the escapes back into plain characters.
    EXPECT_EQ(std::string(node.childText("desc")), "\n" + c->desc);
    c->load(node);
    EXPECT_FLOAT_EQ(c->grain, 1.5f);
    EXPECT_EQ(c->armies[3].soldiers, 700);
    EXPECT_EQ(c->armies[4].soldiers, 0);
    EXPECT_EQ(c->monthStats[37], 0); // never saved
}

TEST_F(WorldSaveTest, APlayersSubcampComesBackWithSeatPostsAndItsOwnPolicy)
{
    // As the sub-camp page forms one and sets its own orders.
    camp(1)->removeCity(city(3));
    // The city has just been removed from camp 1. It has to belong to camp 0 before that camp can
    // form a sub-camp around it.
    camp(0)->addCity(city(3));
    // Posts 0 and 2 are filled and 1 and 3 left empty, so a reader that packed the officers
    // together, and so lost which post each one holds, would be noticed.
    CGeneral* const holders[4] = {officer(3), nullptr, officer(1), nullptr};
    CSubcamp* made = camp(0)->createSubcamp(holders, {city(3)});
    ASSERT_NE(made, nullptr);
    camp(0)->assignSeatToSubcamp(made, city(3));
    CSubcampPolicy own;
    // The preset fills the whole policy and three fields are then changed by hand. Values that
    // differ from the preset show that the save keeps the sub-camp's own orders and not just the
    // number of a preset.
    CSubcamp::applyPolicyPreset(own, 2);
    own.subcamppolicytype = 4;
    own.affirsvalue1 = 4;
    own.isopenemploy = 0;
    made->applyPolicy(own);

    readWorld(writeWorld(), 0);
    // Looked up by id, because the pointer in made belonged to the camp that readWorld cleared.
    // The first sub-camp a camp creates gets id 2, and the city must carry the same number.
    CSubcamp* back = camp(0)->findSubcamp(2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSeat(), city(3));
    EXPECT_EQ(back->getSubcampOfficer(0), officer(3));
    EXPECT_EQ(back->getSubcampOfficer(2), officer(1));
    EXPECT_EQ(back->getSubcampOfficer(1), nullptr);
    EXPECT_EQ(back->getSubcampPolicy(), 4);
    EXPECT_EQ(back->policy.affirsvalue1, 4);
    EXPECT_EQ(back->policy.isopenemploy, 0);
    EXPECT_EQ(city(3)->subcampid, 2);
}

// A camp made in the month (a rebel's, a founder's) holds its own sub-camp unapplied until its first month's
// check plans its cities' targets: a game saved before that check plans them after the restore as it would have.
TEST_F(WorldSaveTest, ACampMadeSinceTheMonthsCheckPlansItsCitiesTargetsAfterARestore)
{
    // Gathers the begin and end targets and their stored copies, for cities 3 and 4 in a fixed
    // order, into one list, so that a single comparison covers all four arrays of both cities.
    auto targets = [this] {
        std::vector<int> all;
        for (int id : {3, 4}) {
            const CCity& c = *city(id);
            all.insert(all.end(), std::begin(c.subcampBegin), std::end(c.subcampBegin));
            all.insert(all.end(), std::begin(c.subcampEnd), std::end(c.subcampEnd));
            all.insert(all.end(), std::begin(c.subcampBeginStore), std::end(c.subcampBeginStore));
            all.insert(all.end(), std::begin(c.subcampEndStore), std::end(c.subcampEndStore));
        }
        return all;
    };
    city(3)->agri = 2500;
    city(4)->busi = 1800;
    // Taken before the month's check has run, so this text holds the unapplied state. The check is
    // then run on the live world to get the targets that the restored game has to reach as well.
    const std::string saved = writeWorld();
    EXPECT_NE(saved.find("subcampcount=\"0\" ownupdated=\"0\">"), std::string::npos);
    camp(1)->subcampMonthStep();
    const std::vector<int> straight = targets();
    // Guards the comparisons below: if the check planned nothing, lists of zeros would match each
    // other and the test would pass without proving anything.
    ASSERT_NE(city(3)->subcampEnd[0], 0) << "the check planned the camp's targets";
    const std::string checked = writeWorld();
    // No mark may stand before camp 2's block. If no mark is left at all, find gives npos, the
    // largest value, and the check passes too.
    EXPECT_GT(checked.find("ownupdated"), checked.find("<camp id=\"2\"")) << "a checked camp has no mark";

    readWorld(saved, 0);
    camp(1)->subcampMonthStep();
    EXPECT_EQ(targets(), straight);

    // Once applied, it reads back applied: the next check keeps the planned targets.
    readWorld(checked, 0);
    // Development is moved from 2500 to 2600 so that a check that wrongly planned again would
    // start from another number and give other targets. Unchanged targets therefore show that the
    // applied state was read back.
    city(3)->agri = 2600;
    camp(1)->subcampMonthStep();
    EXPECT_EQ(targets(), straight);
}

TEST_F(WorldSaveTest, RoundTripGivesTheSameText)
{
    FakeItem& made = fakes.make(100001, 1, 7);
    camp(1)->addItem(FakeStoreItems::as(made), 3);
    // The live stock is 3, yet the text is expected to say 1 and the reloaded list to hold 1: for
    // this item the save does not carry the number in the list.
    camp(1)->getItemList().back().count = 3;
    CGeneral* const holders[4] = {officer(4), nullptr, nullptr, nullptr};
    CSubcamp* sub = camp(1)->createSubcamp(holders, {city(4)});
    camp(1)->assignSeatToSubcamp(sub, city(4));
    CCamp* player = camp(0);
    for (int i = 0; i < 5; ++i)
        player->inheritorder[i] = i + 1;
    CCampManager* camps = CCampManager::getInstance();
    for (int i = 0; i < 5; ++i)
        camps->inheritorder[i] = 0;
    // The states are saved as a list of the indices that are set, so these two become "2,17". An
    // index that is not in the list reads back as -1, as checked for 3 further down.
    camps->calltokenstate[2] = 1;
    camps->calltokenstate[17] = 1;
    camps->lmr = 1.5f;
    camps->lfr = 0;
    CCampRelationManager::getInstance()->setArmisticeMonths(camp(0), camp(2), 4);
    // readWorld does the same to active camps after loading. Doing it before the first write lets
    // both texts start from the same state, so that a difference between them comes from saving or
    // loading.
    for (const auto& c : camps->getCamps())
        c->resetPolicyAreas();
    // Two decimals are written, so 1.25 comes back exactly. A value with more decimals would be
    // rounded in the text.
    city(3)->grain = 1.25f;
    city(3)->satrap = officer(3);
    city(5)->pestilence = 1;
    camp(2)->techschedule = 7;
    camp(0)->aiMarks.incited = true;
    camp(0)->aiMarks.incitedGenerals = {11};
    // An emptied garrison slot keeps numbers that soldiers coming into it take up.
    city(3)->getArmySlot(5).energy = 0;
    // Neither slot has soldiers, so a writer that skipped empty slots would lose these numbers,
    // and the slots would come back with a new unit's values. Slot 7 is left alone to show that
    // case.
    city(3)->getArmySlot(6).morale = 30;
    // The year's outbreaks raise the rest of the year's disaster rates.
    CDisasterManager* disasters = CDisasterManager::getInstance();
    // The table is shared by the process, so it is emptied before two cells are set. Otherwise
    // counts from an earlier test would mix with the ones expected here.
    disasters->resetOutbreaks();
    disasters->areaOutbreaks[2][4] = 3;
    disasters->areaOutbreaks[5][0] = 1;

    const std::string first = writeWorld();
    EXPECT_NE(first.find("<inheritorder>1,2,3,4,0</inheritorder>"), std::string::npos);
    EXPECT_NE(first.find("<calltokenstate>2,17</calltokenstate>"), std::string::npos);
    EXPECT_NE(first.find("lmr=\"1.50\""), std::string::npos);
    EXPECT_NE(first.find("<item id=\"100001\"count=\"1\"/>"), std::string::npos);
    readWorld(first, 0);
    const std::string second = writeWorld();
    // Equal texts show up a field that is written but not read back, as long as it was set to
    // something other than its default. They cannot show a field that is never written, hence the
    // direct checks below.
    EXPECT_EQ(first, second);
    EXPECT_EQ(camp(1)->subcamps.size(), 1u);
    EXPECT_EQ(camp(1)->getItemList().at(0).count, 1);
    EXPECT_EQ(CCampRelationManager::getInstance()->getArmisticeMonths(camp(0), camp(2)), 4);
    EXPECT_EQ(camps->calltokenstate[3], -1);
    EXPECT_EQ(camp(2)->techschedule, 7) << "a restored camp goes on with its research";
    EXPECT_TRUE(camp(0)->aiMarks.incited) << "the camp AI's marks come back with the camp";
    EXPECT_EQ(camp(0)->aiMarks.incitedGenerals, std::vector<int>{11});
    EXPECT_EQ(city(3)->getArmySlot(5).energy, 0);
    EXPECT_EQ(city(3)->getArmySlot(6).morale, 30);
    EXPECT_EQ(city(3)->getArmySlot(7).energy, CArmyUnit{}.energy) << "an untouched slot stays as a fresh one";
    EXPECT_EQ(disasters->areaOutbreaks[2][4], 3);
    EXPECT_EQ(disasters->areaOutbreaks[5][0], 1);
    EXPECT_EQ(disasters->areaOutbreaks[0][0], 0);
    // Leaves the shared table empty for the tests that follow.
    disasters->resetOutbreaks();
}

// Free generals who found a camp multiply its city's development past every level's maximum: the save keeps
// that as it is, and a hostile number stops at the far limit the founding keeps too.
TEST_F(WorldSaveTest, DevelopmentAboveTheLevelsMaximumComesBackAndAHostileOneStopsAtTheFarLimit)
{
    city(3)->agri = 20069;
    city(3)->safety = 1808;
    city(3)->support = 4000;
    // Still fits in an int, so it is written as it stands and has to be cut when it is read. The
    // three values of city 3 must pass through unchanged, so the limit may not be lower than the
    // largest of them, 20069.
    city(4)->safety = 2000000000;
    readWorld(writeWorld(), 0);
    EXPECT_EQ(city(3)->agri, 20069);
    EXPECT_EQ(city(3)->safety, 1808);
    EXPECT_EQ(city(3)->support, 4000);
    EXPECT_EQ(city(4)->safety, CCity::kMaxFoundedDevelopment);
}

// Every garrison slot of the city holds that many soldiers and as many wounded.
void fillGarrisonSlots(CCity& c, int value)
{
    // Slot 0 is skipped: the garrison's slots run from 1 to kSlotCount - 1, and each slot's army
    // type is its own index.
    for (int n = 1; n < CCity::kSlotCount; ++n) {
        c.getArmySlot(n).armyType = n;
        c.getArmySlot(n).soldiers = value;
        c.getArmySlot(n).wounded = value;
    }
}

// Each number of a city the reader bounds and a rule sums: a save holding an int's limit reads it back at the
// rules' own limit, and the sums over it (a store's bookings, a garrison's or a camp's totals) stop at their limits
// instead of wrapping.
TEST_F(WorldSaveTest, BoundedCityNumbersAtTheirLimitsTakeTheRulesSumsWithoutWrapping)
{
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int: the literal would take a
    // wider type before the minus sign applied.
    constexpr int kMin = -kMax - 1;
    // The columns are plain function pointers, so the lambdas below may capture nothing. They can
    // still use kMax and kMin because those are compile-time constants.
    struct Case {
        const char* what;
        void (*saved)(CCity&);
        int (*read)(CCity&);
        int loaded;
        int (*summed)(CCity&); // the rule's sum, read after it
        int afterRule;
    };
    // Two kinds of limit appear. Money, food and people stop at the city's own bounds, while troop
    // totals may go on to an int's top: each slot loads as kMaxStore, and the sum over the slots
    // has to stop at kMax instead of turning negative.
    const Case cases[] = {
        {"money at the top", [](CCity& c) { c.money = kMax; }, [](CCity& c) { return c.money; },
         CCity::kMaxStore, [](CCity& c) { c.addCityMoney(kMax, 0); return c.money; }, CCity::kMaxStore},
        {"money at the bottom", [](CCity& c) { c.money = kMin; }, [](CCity& c) { return c.money; },
         CCity::kMinStore, [](CCity& c) { c.addCityMoney(kMin, 0); return c.money; }, CCity::kMinStore},
        {"food at the top", [](CCity& c) { c.food = kMax; }, [](CCity& c) { return c.food; },
         CCity::kMaxStore, [](CCity& c) { c.addCityFood(kMax, 1); return c.food; }, CCity::kMaxStore},
        {"food at the bottom", [](CCity& c) { c.food = kMin; }, [](CCity& c) { return c.food; },
         CCity::kMinStore, [](CCity& c) { c.addCityFood(kMin, 0); return c.food; }, CCity::kMinStore},
        {"what the city owes its capital, at the top", [](CCity& c) { c.royalmoney = kMax; },
         [](CCity& c) { return c.royalmoney; }, CCity::kMaxStore,
         [](CCity& c) { c.addCityMoney(c.royalmoney, 0); return c.money; }, CCity::kMaxStore},
        {"the food the city owes its capital, at the bottom", [](CCity& c) { c.royalfood = kMin; },
         [](CCity& c) { return c.royalfood; }, CCity::kMinStore,
         [](CCity& c) { c.addCityFood(c.royalfood, 0); return c.food; }, CCity::kMinStore},
        {"people at the top", [](CCity& c) { c.people = kMax; }, [](CCity& c) { return c.people; },
         CCity::kMaxPeople, [](CCity& c) { c.addPeople(kMax); return c.people; }, CCity::kMaxPeople},
        {"every garrison slot at the top: the city's troops", [](CCity& c) { fillGarrisonSlots(c, kMax); },
         [](CCity& c) { return c.getSlotSoldiers(CCity::kSlotCount - 1); }, CCity::kMaxStore,
         [](CCity& c) { return c.getTotalTroops(); }, kMax},
        {"every garrison slot at the top: troops and wounded", [](CCity& c) { fillGarrisonSlots(c, kMax); },
         [](CCity& c) { return c.getArmySlot(1).wounded; }, CCity::kMaxStore,
         [](CCity& c) { return c.getTroopsAndWounded(); }, kMax},
        {"every garrison slot at the top: the camp's troops", [](CCity& c) { fillGarrisonSlots(c, kMax); },
         [](CCity& c) { return c.getSlotSoldiers(1); }, CCity::kMaxStore,
         [](CCity& c) { return c.camp->getTotalTroops(); }, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCity* held = city(3);
        c.saved(*held);
        readWorld(writeWorld(), 0);
        // The last case reads the troops through the city's camp, so a city that came back without
        // one has to end the test before that pointer is used.
        ASSERT_NE(held->camp, nullptr);
        EXPECT_EQ(c.read(*held), c.loaded);
        // Order matters: the loaded value is checked first, because the rule run here changes the
        // same city.
        EXPECT_EQ(c.summed(*held), c.afterRule);
        // The next case writes the whole world again, so stores and garrison left at their limits
        // would be added into its sums.
        held->money = held->food = held->royalmoney = held->royalfood = 0;
        fillGarrisonSlots(*held, 0);
    }
    // The strength of a garrison at the top is a sum too, as is every slot's under a strong general.
    fillGarrisonSlots(*city(3), kMax);
    readWorld(writeWorld(), 0);
    EXPECT_GT(city(3)->getGarrisonStrength(), 0);
}

// A camp's counts that a save holds at an int's limit read back at the camp's limit, and the additions to them
// (a year's strengthening, an item handed in) stop there instead of wrapping.
TEST_F(WorldSaveTest, BoundedCampCountsAtTheirLimitsTakeTheRulesAdditionsWithoutWrapping)
{
    constexpr int kMax = 2147483647;
    constexpr int kMin = -kMax - 1;
    FakeItem& medicine = fakes.make(61);
    struct Case {
        const char* what;
        int saved;
        void (*add)(CCamp&, CGameItem*, int); // the rule; the save holds what it made of an empty camp
        int (*read)(const CCamp&);
        int loaded;
        int added;
    };
    const auto strengthen = [](CCamp& c, CGameItem*, int n) { c.addStrengthenSize(n); };
    const auto handIn = [](CCamp& c, CGameItem* item, int n) { c.addItem(item, n); };
    const auto allowance = [](const CCamp& c) { return c.getStrengthenSize(); };
    // An empty list counts as 0, as front must not be called on an empty vector.
    const auto stock = [](const CCamp& c) { return c.getItemList().empty() ? 0 : c.getItemList().front().count; };
    const Case cases[] = {
        {"the strengthening allowance at the top", kMax, strengthen, allowance, CCamp::kMaxCount, kMax},
        {"the strengthening allowance at the bottom", kMin, strengthen, allowance, -CCamp::kMaxCount, kMin},
        {"an item's stock at the top", kMax, handIn, stock, CCamp::kMaxCount, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCamp* held = camp(1);
        held->getItemList().clear();
        held->setStrengthenSize(0);
        // The function pointer tells the two kinds of case apart. The extreme value is put
        // straight into the list or the setter, so the rule under test only comes into play after
        // the reload.
        if (c.add == handIn)
            held->getItemList().push_back({FakeStoreItems::as(medicine), c.saved});
        else
            held->setStrengthenSize(c.saved);
        readWorld(writeWorld(), 0);
        // Fetched again, since the reload replaced the camp that held points to.
        CCamp* loaded = camp(1);
        EXPECT_EQ(c.read(*loaded), c.loaded);
        c.add(*loaded, FakeStoreItems::as(medicine), c.added);
        // The expected value is the same as before the addition: a count already at its limit
        // stays there, at the top and at the negative end alike.
        EXPECT_EQ(c.read(*loaded), c.loaded);
    }
}

TEST_F(WorldSaveTest, MissingAttributesTakeTheirDefaults)
{
    const char* text = "<r><camp id=\"4\"active=\"1\"color=\"2\"intel=\"0\"/>"
                       "<city id=\"2\"/>"
                       "<playerconfiginfo/></r>";
    CXMLDocment document(text);
    ASSERT_TRUE(document.loaded());
    const CXMLNode root = document.rootElement();
    CCamp* c = CCampManager::getInstance()->createCamp(4);
    // Set before the load because this attribute is the exception: when it is missing the camp
    // keeps what it had, here 9, instead of taking a default.
    c->technologyorderType = 9;
    c->load(root.firstChild("camp"));
    city(2)->load(root.firstChild("city"));
    CCampManager* camps = CCampManager::getInstance();
    CDisasterManager::getInstance()->areaOutbreaks[1][1] = 2; // an older save has no outbreaks: none are left over
    camps->loadPlayerConfig(root.firstChild("playerconfiginfo"));
    struct Case {
        const char* what;
        int value;
        int expected;
    };
    // The values are copied when this table is built, so it has to come after all three loads.
    // Note that the defaults differ: some fields fall back to 0, others to 1 or -1.
    const Case cases[] = {
        {"campStart", c->campStart, 1},
        {"uniontargetid", c->uniontargetid, -1},
        {"technologyorderType kept", c->technologyorderType, 9},
        {"subcampid", city(2)->subcampid, 1},
        {"isnull", city(2)->isnull, 1},
        {"pestilence", city(2)->pestilence, 0},
        {"depute", city(2)->policy.depute, 0},
        {"dlcinfo", camps->dlcinfo, -1},
        {"unionmonth", camps->unionmonth, -1},
        {"pestilencetime", camps->counters.pestilencetime, -1},
        {"isopentournament", camps->counters.isopentournament, 0},
        {"yimingzucofon_off", camps->yimingzucofon_off[6], 1},
        {"horse namefrontid", camps->counters.horses[3].namefrontid, -1},
        {"gameissave", camps->getSetting(kGameIsSave), 1},
        {"outbreaks", CDisasterManager::getInstance()->areaOutbreaks[1][1], 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.value, k.expected) << k.what;
}

TEST_F(WorldSaveTest, MalformedBlocksLoadWithoutHarm)
{
    // A run of 100000 digits, far more than any integer type holds and longer than a fixed buffer
    // would expect. It is used both as a single number and as a list entry.
    const std::string huge = std::string(100000, '7');
    const std::string cases[] = {
        // indices outside their tables
        "<camp id=\"4\"active=\"1\"color=\"900\"intel=\"0\"leader=\"99999\"ds=\"-4\"capital=\"5000\">"
        "<techs>0,81,82,-1,999999999999</techs><citys>0,-3,131,99999</citys>"
        "<teacher>-1,20000,1</teacher><inheritorder>a,b</inheritorder><extitem>1,2</extitem>"
        "<subcampinfo><subcamp id=\"1\"/><subcamp id=\"9\"/><subcamp id=\"2\"cityid=\"777\"generalid0=\"-9\"/>"
        "<subcamp id=\"2\"/></subcampinfo></camp>",
        "<city id=\"1\"buildcitymonth=\"99999\"><armyinfo><army type=\"0\"number=\"5\"/><army type=\"32\"/>"
        "<army type=\"-7\"/></armyinfo><policy><armytype>(1,2);((;)</armytype><armytype1>;;;</armytype1></policy>"
        "<citycostinfo>" +
            huge + "," + huge + "</citycostinfo><disaster>1,2,3,4,5,6,7,8,9,10,11,12,13</disaster></city>",
        "<playerconfiginfo><calltokenstate>-1,30,31,2000000000,5</calltokenstate>"
        "<troopstorageinfo><troops index=\"10\"/><troops index=\"-1\"/><troops index=\"3\"><army index=\"6\"/>"
        "<army index=\"-1\"/><army index=\"2\"generalid0=\"50000\"/></troops></troopstorageinfo>"
        "<horsebreedinfo><horseInfo/><horseInfo/><horseInfo/><horseInfo/><horseInfo modeid=\"9\"/></horsebreedinfo>"
        "<itemsshop><item>424242,1,2</item></itemsshop><official_enemy><campid>77,-5</campid></official_enemy>"
        "<calltype><number>1,2,3,4,5,6,7,8,9</number></calltype>"
        "<extitemgetstate><item>" +
            huge +
            "</item></extitemgetstate>"
            "<functiondispatch><dispatch_area0task><task>1,2,3,4,5,6,7,8,9,10,11,12</task></dispatch_area0task>"
            "</functiondispatch><lockoffices><lockId>-1,99999</lockId></lockoffices>"
            "<disasteroutbreaks><count>-4,x,9," +
            huge + "</count></disasteroutbreaks></playerconfiginfo>",
        "<camp id=\"5\"active=\"1\"color=\"1\"intel=\"0\"><items><item id=\"5\"count=\"x\"/></items><camppolicyinfo>"
        "---,,,-" +
            huge + "</camppolicyinfo><campbuff>" + huge + ",1e99,nan</campbuff></camp>",
        "<camp id=\"6\"active=\"1\"", // truncated
    };
    CCampManager* camps = CCampManager::getInstance();
    for (const std::string& text : cases) {
        // There is no check that the document loaded, because the truncated case is meant to fail
        // and then gives an empty root node.
        CXMLDocment document(text.c_str());
        const CXMLNode node = document.rootElement();
        if (!node)
            continue; // the truncated text is refused whole
        if (std::string(node.name()) == "camp") {
            CCamp* c = camps->createCamp(node.attributeInt("id", 0));
            c->load(node);
            EXPECT_GE(c->color, 0);
            EXPECT_LT(c->color, CCamp::kColourCount);
            // The first camp lists sub-camps 1, 9, 2 and 2 again. At most one may remain, so the
            // repeated id must not make a second one.
            EXPECT_LE(c->subcamps.size(), 1u);
            // City ids such as 0, -3 and 99999 have no city. They have to be dropped, not stored
            // as null entries that later loops over the camp's cities would follow.
            for (const CCity* owned : c->getCities())
                EXPECT_NE(owned, nullptr);
        } else if (std::string(node.name()) == "city") {
            // Nothing is compared afterwards; the case passes if the load gets through the bad
            // slot types, broken brackets and overlong numbers.
            city(1)->load(node);
        } else {
            camps->loadPlayerConfig(node);
            // Of the list -1, 30, 31, 2000000000, 5 the last entry must still be taken: a bad
            // index is skipped and does not end the reading.
            EXPECT_EQ(camps->calltokenstate[5], 1);
            EXPECT_TRUE(camps->counters.shopItems.empty());
            EXPECT_TRUE(camps->getOfficialEnemies().empty());
            // The text has five horseInfo entries and only the fifth has modeid 9, so that one
            // must not end up in the fourth horse's place.
            EXPECT_EQ(camps->counters.horses[3].modeid, 0);
            for (const auto& area : CDisasterManager::getInstance()->areaOutbreaks)
                for (int count : area)
                    EXPECT_GE(count, 0) << "no outbreak count below zero";
            CDisasterManager::getInstance()->resetOutbreaks();
        }
    }
}

TEST_F(WorldSaveTest, StageEntriesFillCampsAndCities)
{
    const char* text = "<r><camp a0=\"8\"a2=\"3\"a3=\"6\"a4=\"2\"a5=\"1\"a11=\"4,90,7\"a12=\"3012,3050,0,3077\""
                       "a13=\"2\"a14=\"5\"/>"
                       "<camp a0=\"9\"a12=\"1,2,3,4,5,6,7\"/>"
                       "<city a0=\"4\"a1=\"1\"a3=\"Tm9ydGhmb3Jk\"a5=\"2\"a17=\"900\"a20=\"8\"/></r>";
    CXMLDocment document(text);
    ASSERT_TRUE(document.loaded());
    CXMLNode node = document.rootElement().firstChild("camp");
    CCamp* c = CCampManager::getInstance()->createCamp(8);
    c->loadFromStage(node);
    EXPECT_EQ(c->campStart, 3);
    EXPECT_EQ(c->color, 6);
    EXPECT_EQ(c->getLeader(), leader(0));
    EXPECT_EQ(c->hasTech(4), 1);
    EXPECT_EQ(c->hasTech(7), 1);
    // The text lists 3012, 3050, 0, 3077: reading stops at the 0, so 3077 is not taken and the
    // rest stays 0. The other camp lists seven heirs, of which the first five fit.
    EXPECT_EQ(std::vector<int>(c->inheritorder, c->inheritorder + 5), (std::vector<int>{3012, 3050, 0, 0, 0}));
    EXPECT_EQ(c->startVisitorCount, 2);
    EXPECT_EQ(c->startItemType, 5);
    CCamp* d = CCampManager::getInstance()->createCamp(9);
    d->loadFromStage(node.nextSiblingNamed("camp"));
    EXPECT_EQ(std::vector<int>(d->inheritorder, d->inheritorder + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d->startVisitorCount, 0) << "a stage camp without summons gives none";
    EXPECT_EQ(d->startItemType, 0);
    CCity* c4 = city(4);
    c4->readStageElement(document.rootElement().firstChild("city"));
    EXPECT_EQ(c4->strname, "Northford");
    EXPECT_EQ(c4->dim, 2);
    EXPECT_EQ(c4->money, 900);
    // The link works because camp 8 was created before the city's element was read.
    EXPECT_EQ(c4->camp, c);
}

// A stage's camp, city and garrison numbers at an int's ends are read within the limits a save's reader keeps,
// and the saved ones that were not yet bounded (a city's level, base values and knowledge, a camp's research
// months and produce marks, the summons in hand) are kept the same way; the month's sums of them stay whole.
TEST_F(WorldSaveTest, StageAndSaveNumbersAtAnIntsEndsAreReadWithinTheirLimits)
{
    // Kept as text because the numbers are pasted into attributes, which lets the reader's own
    // conversion meet them.
    constexpr const char* kMax = "2147483647";
    constexpr const char* kMin = "-2147483648";
    struct CityCase {
        std::string attributes;
        int (*read)(const CCity&);
        int expected;
    };
    // Each case gives the city one extreme attribute. The lower bound depends on the field:
    // levels, base values and defence stop at 0, while money may go down to the negative
    // kMinStore.
    const CityCase stageCities[] = {
        {std::string("a5=\"") + kMax + "\"", [](const CCity& c) { return c.dim; }, CCityLevelTable::kMaxCityLevels},
        {std::string("a6=\"") + kMin + "\"", [](const CCity& c) { return c.maxdim; }, 0},
        {std::string("a7=\"") + kMax + "\"", [](const CCity& c) { return c.foodbv; }, CCity::kMaxFoundedDevelopment},
        {std::string("a8=\"") + kMin + "\"", [](const CCity& c) { return c.moneybv; }, 0},
        {std::string("a9=\"") + kMax + "\"", [](const CCity& c) { return c.soldiers; }, CCity::kMaxStore},
        {std::string("a10=\"") + kMax + "\"", [](const CCity& c) { return c.people; }, CCity::kMaxPeople},
        {std::string("a11=\"") + kMin + "\"", [](const CCity& c) { return c.defence; }, 0},
        {std::string("a16=\"") + kMax + "\"", [](const CCity& c) { return c.support; }, CCity::kMaxFoundedDevelopment},
        {std::string("a17=\"") + kMin + "\"", [](const CCity& c) { return c.money; }, CCity::kMinStore},
        {std::string("a18=\"") + kMax + "\"", [](const CCity& c) { return c.food; }, CCity::kMaxStore},
    };
    for (const CityCase& c : stageCities) {
        SCOPED_TRACE(c.attributes);
        const std::string text = "<city a0=\"4\" " + c.attributes + "/>";
        CXMLDocment document(text.c_str());
        ASSERT_TRUE(document.loaded());
        city(4)->readStageElement(document.rootElement());
        EXPECT_EQ(c.read(*city(4)), c.expected);
        // Adds a full limit on top of the value just read, so a sum that is not held back would go
        // past the bound checked below.
        city(4)->addPeople(CCity::kMaxPeople);
        city(4)->addCityMoney(CCity::kMaxStore, 0);
        EXPECT_LE(city(4)->people, CCity::kMaxPeople);
    }

    const std::string garrison = std::string("<r><cityarmy a1=\"3\" a2=\"2\" a3=\"") + kMax + "\" a4=\"" + kMax +
                                 "\" a5=\"" + kMax + "\" a6=\"" + kMin + "\"/></r>";
    CXMLDocment garrisons(garrison.c_str());
    ASSERT_TRUE(garrisons.loaded());
    readStageGarrisons(garrisons.rootElement());
    // The slot is picked by the element's first two numbers, city 3 and slot 2.
    CArmyUnit& slot = city(3)->getArmySlot(2);
    EXPECT_EQ(slot.soldiers, CArmyUnit::kMaxSoldiers);
    EXPECT_EQ(slot.exp, CArmyUnit::kMaxExp);
    EXPECT_EQ(slot.morale, CArmyUnit::kMaxSavedMorale);
    EXPECT_EQ(slot.energy, 0);
    slot.addMorale(1);
    slot.addExp(1);
    EXPECT_LE(slot.morale, CArmyUnit::kMaxSavedMorale);

    const std::string stageCamp = std::string("<camp a0=\"9\" a10=\"") + kMax + "\"/>";
    CXMLDocment camps(stageCamp.c_str());
    ASSERT_TRUE(camps.loaded());
    CCamp* staged = CCampManager::getInstance()->createCamp(9);
    staged->loadFromStage(camps.rootElement());
    EXPECT_EQ(staged->techschedule, CCamp::kMaxResearchMonths);

    // The save: each number at the top and the bottom of an int, read back within its limits.
    CCity* saved = city(2);
    // The fields are set directly, past the rules, so that the save text holds the raw extremes
    // and the limits are tested on reading.
    saved->dim = saved->maxdim = 2147483647;
    saved->foodbv = saved->moneybv = -2147483647 - 1;
    saved->intellige = 2147483647;
    camp(1)->techschedule = 2147483647;
    camp(1)->extitem[3] = -2147483647 - 1;
    CCampManager::getInstance()->calltype[0] = 2147483647;
    readWorld(writeWorld(), 0);
    EXPECT_EQ(city(2)->dim, CCityLevelTable::kMaxCityLevels);
    EXPECT_EQ(city(2)->maxdim, CCityLevelTable::kMaxCityLevels);
    EXPECT_EQ(city(2)->foodbv, 0);
    EXPECT_EQ(city(2)->moneybv, 0);
    EXPECT_EQ(city(2)->intellige, CCity::kMaxIntelligence);
    EXPECT_EQ(camp(1)->techschedule, CCamp::kMaxResearchMonths);
    // The lower limit here is negative, unlike the base values above, which stop at 0.
    EXPECT_EQ(camp(1)->extitem[3], -CCamp::kMaxCount);
    EXPECT_EQ(CCampManager::getInstance()->calltype[0], CCampManager::kMaxCallCount);
    EXPECT_EQ(CCampManager::getInstance()->addCallTypeCount(0, 2147483647), CCampManager::kMaxCallCount);
}

} // namespace

#include "common/GameRandom.h"
#include "common/ReportLog.h"

namespace {

// One month of the pieces the camps and cities run themselves, in the turn loop's order.
void runMonth()
{
    CCityManager* cities = CCityManager::getInstance();
    // Rewards pooled earlier are dropped first, so that the share at the end of the month covers
    // only what this month pools.
    for (int id = 1; id <= 6; ++id)
        cities->findCity(id)->clearPooledRewards();
    CCity::planDevelopmentWorks();
    CDisasterManager* disasters = CDisasterManager::getInstance();
    disasters->monthlyRoll();
    // Applies each disaster standing in a city after the roll, kind by kind. Kind 5 is left out,
    // so a city marked with it gets no effect from this loop.
    for (int kind = 0; kind < CDisasterManager::kKinds; ++kind)
        for (int id = 1; id <= 6; ++id)
            if (kind != 5 && cities->findCity(id)->disaster[kind])
                disasters->applyToCity(cities->findCity(id), kind);
    // -1 means that no plague time is set, the value a save without the attribute reads back as,
    // and then no city's plague is applied.
    if (CCampManager::getInstance()->counters.pestilencetime != -1)
        for (int id = 1; id <= 6; ++id)
            if (cities->findCity(id)->pestilence)
                cities->findCity(id)->applyPlague();
    for (const auto& camp : CCampManager::getInstance()->getCamps())
        camp->subcampMonthStep();
    for (int id = 1; id <= 6; ++id) {
        cities->findCity(id)->poolReward(300, 20);
        cities->findCity(id)->shareRewards();
    }
    CCampRelationManager::getInstance()->monthlyUpdate();
}

std::string reportLines()
{
    // Kind and text of each report, one per line and in the log's order, so a report that is
    // missing, moved or of another kind makes the two runs differ.
    std::string text;
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        text += std::to_string(line.kind) + ":" + line.text + "\n";
    return text;
}

TEST_F(WorldSaveTest, SameSaveAndSeedReplayTheSameMonth)
{
    CCampManager::getInstance()->setSetting(kDisasterRate, 5);
    for (int id = 1; id <= kCityCount; ++id) {
        city(id)->safety = 100;
        city(id)->support = 200;
        city(id)->people = 200000;
        city(id)->disaster[0] = 1;
        // One neighbour each: which neighbours refugees pick is shuffled outside the game generator.
        city(id)->neighbours.resize(1);
    }
    CCampRelationManager::getInstance()->setRelationValue(camp(1), camp(2), 30);
    // Written once and read by both runs, so the second one does not start from what the first
    // left behind.
    const std::string save = writeWorld();
    std::string results[2], reports[2];
    for (int run = 0; run < 2; ++run) {
        readWorld(save, 0);
        // The year's outbreaks are not saved: each run starts from none, whatever a test before left.
        CDisasterManager::getInstance()->resetOutbreaks();
        // Cleared after the reload, so the log compared below holds this run's month only.
        CReportLog::getInstance()->clear();
        // Seeded last, right before the month, so that random numbers drawn while the world is
        // read back cannot shift the ones the month draws.
        seedRandom(777);
        runMonth();
        results[run] = writeWorld();
        reports[run] = reportLines();
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_NE(results[0], save); // the month did change the world
}

} // namespace
