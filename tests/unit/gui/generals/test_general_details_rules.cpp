/*
 * Checks the rules behind the general details screen with small inputs: grade frames, the clan
 * generation walk, family order, equipment rows, row groups, portrait choice and the stop on a
 * missing screen node. The clan walk is tested twice, first over a map of plain records through a
 * lookup callback, then over pooled CGeneral objects whose numbers are read back with
 * getGeneralListValue. Pooled generals outlive a test, so the tests that fill them reset them
 * afterwards. The portrait chain runs against a temporary folder tree through an injected exists
 * callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../../common/FatalStopCapture.h"
#include "WorldFixture.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/LargePortrait.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/generals/ClanGenerations.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/generals/GernalDetailsRules.h"
#include "gui/framework/RequiredNodes.h"

#include "2d/CCNode.h"

namespace {

namespace fs = std::filesystem;

// Index order is not value order: 79 maps to index 5 while the higher 85 maps to index 2, so the
// frame table can't be sorted by threshold without breaking the index form.
TEST(GradeFrames, LevelFrameImageFollowsTheGradeTableOrder)
{
    const char* expected[] = {"public_29_5", "public_29_4", "public_29_2", "public_29_1", "public_29", "public_29_3"};
    // The longest path, such as elements/a1/public_29_5.png, takes 27 characters and a terminator,
    // so 32 bytes hold it.
    char buffer[32];
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(std::string(getLevelFrameImage(index, buffer, sizeof buffer)),
                  std::string("elements/a1/") + expected[index] + ".png")
            << index;
    // The value form and the index form agree on each band.
    const std::pair<int, int> bands[] = {{59, 0}, {60, 1}, {79, 5}, {85, 2}, {95, 3}, {150, 4}};
    for (auto [value, index] : bands)
        EXPECT_STREQ(getAbilityGradePicture(value, buffer, sizeof buffer),
                     getLevelFrameImage(index, buffer, sizeof buffer));
}

// The clan of the fixture: founder 1; his son 2 and daughter 3; 2's son 4 and daughter 5; 3 married out, so
// her child 6 is not walked; 5 too married out with a child 7. Member 8 is of the clan but nobody's child.
std::map<int, clan::TWalkPerson> fixtureClan()
{
    // The flag says whether the walk goes on to a person's children. Person 3 has it false, so 3
    // still gets generation 1 but 6 gets no number.
    return {{1, {true, {2, 3}}}, {2, {true, {4, 5}}}, {3, {false, {6}}}, {4, {true, {}}},
            {5, {false, {7}}},   {6, {true, {}}},     {7, {true, {}}},   {8, {true, {}}}};
}

std::map<int, int> walk(const std::map<int, clan::TWalkPerson>& people, int founder)
{
    // An id without a record yields nullptr. The returned pointer refers into the map, which the
    // caller keeps alive and unchanged for the whole walk.
    return clan::walkGenerations(founder, [&](int id) -> const clan::TWalkPerson* {
        auto it = people.find(id);
        return it != people.end() ? &it->second : nullptr;
    });
}

TEST(ClanWalk, GenerationsOfTheFixtureClan)
{
    // People the walk doesn't reach are absent from the result instead of carrying a marker value,
    // so 6, 7 and 8 must not appear here.
    const std::map<int, int> expected = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    EXPECT_EQ(walk(fixtureClan(), 1), expected);
}

TEST(ClanWalk, AGeneralReachedInSeveralPassesKeepsTheLastAndACycleEnds)
{
    // 4 is a child of 1 and of 2: the later pass wins.
    std::map<int, clan::TWalkPerson> people = {{1, {true, {2, 4}}}, {2, {true, {4}}}, {4, {true, {}}}};
    // The pass over 1's children gives 2 and 4 generation 1; the next pass comes through 2 and
    // raises 4 to generation 2.
    EXPECT_EQ(walk(people, 1).at(4), 2);
    // A child link back to the founder, a self link and links named twice all end.
    const std::vector<std::map<int, clan::TWalkPerson>> cycles = {
        {{1, {true, {2}}}, {2, {true, {1}}}},
        {{1, {true, {1, 1}}}},
        {{1, {true, {2, 3, 2}}}, {2, {true, {3, 1}}}, {3, {true, {2, 1, 3}}}},
    };
    // Which number a member of a cycle ends up with is left open. Pinned are that the walk
    // returns, that it numbers everyone in the map, and that no number exceeds the head count plus
    // one, so 3 for the two-person cycle.
    for (const auto& cycle : cycles) {
        const std::map<int, int> g = walk(cycle, 1);
        EXPECT_EQ(g.size(), cycle.size());
        for (const auto& [id, generation] : g)
            EXPECT_LE(generation, int(cycle.size()) + 1) << id;
    }
}

// Rebuilds the fixture clan with real records, shifted down by one: people[0] is the founder and
// people[7] the member who is nobody's child. Here membership follows from the ancestors pointer,
// not from a flag.
class ClanRecordsTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        for (int k = 0; k < 8; ++k) {
            // The ids 9500 to 9507, and 9520 for the outside founder, are this fixture's own range
            // in the shared pool. Resetting first drops whatever an earlier test left in them.
            CGeneral* g = general(kFirst + k);
            g->reset();
            g->personalstate = CGeneral::kServing;
            g->sex = 1;
            people.push_back(g);
        }
        for (CGeneral* g : people)
            g->ancestors = people[0];
        people[0]->ancestors = people[0];
        link(0, {1, 2});
        link(1, {3, 4});
        link(2, {5});
        people[2]->sex = 0;
        people[4]->sex = 0;
        // The daughters who married out take their husbands' clan; 5 is her child there.
        CGeneral* outside = general(kFirst + 20);
        outside->reset();
        // A different founder is what stops the walk at a daughter: people[2] keeps her own
        // generation, but her child people[5] is not followed.
        people[2]->ancestors = outside;
        people[4]->ancestors = outside;
        people[5]->ancestors = outside;
    }
    void TearDown() override
    {
        // Clears the founder pointers along with the records, so that no pooled general keeps
        // pointing at another one after the test.
        for (CGeneral* g : people) {
            g->reset();
            g->ancestors = nullptr;
        }
        general(kFirst + 20)->reset();
        WorldFixture::TearDown();
    }
    // Sets both directions, child list and father, so the records agree whichever way they are
    // read. It appends, so linking the same pair twice would list the child twice.
    void link(int parent, std::vector<int> children)
    {
        for (int c : children) {
            people[std::size_t(parent)]->child.push_back(people[std::size_t(c)]);
            people[std::size_t(c)]->father = people[std::size_t(parent)];
        }
    }
    static constexpr int kFirst = 9500;
    std::vector<CGeneral*> people;
};

TEST_F(ClanRecordsTest, TheWalkNumbersTheClanAndMarksTheUnreached)
{
    clan::assignClanGenerations(people[0]);
    // Founder 0, son 1 (generation 1), grandson 3 (generation 2); member 6 and 7 were never reached.
    EXPECT_EQ(getGeneralListValue(people[0]), 0);
    EXPECT_EQ(getGeneralListValue(people[1]), 1);
    EXPECT_EQ(getGeneralListValue(people[3]), 2);
    // Unlike the map form, the record form leaves a number on those it did not reach, and that
    // number is kUnreached.
    EXPECT_EQ(getGeneralListValue(people[6]), clan::kUnreached);
    EXPECT_EQ(getGeneralListValue(people[7]), clan::kUnreached);
    // A child link back to the founder still ends, every number within the bound.
    people[3]->child.push_back(people[0]);
    // Numbering again over the same records must replace the earlier numbers, now with the cycle
    // 0, 1, 3, 0 in the links.
    clan::assignClanGenerations(people[0]);
    for (CGeneral* g : people)
        EXPECT_LE(getGeneralListValue(g), clan::kUnreached);
    // Eight is the number of people in the fixture clan, so the cycle may not push the grandson's
    // number past it.
    EXPECT_LE(getGeneralListValue(people[3]), 8);
    people[3]->child.clear();
}

// Spouses and children share one order, serving, free, child, dead, but differ on kNotInPlay: it
// is left out among spouses and comes first among children.
TEST(DetailsFamily, SpousesInStateOrderWithoutTheRemovedAndTheUnborn)
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    std::vector<CGeneral*> g;
    const int states[] = {CGeneral::kDead,    CGeneral::kChild, CGeneral::kNotInPlay,
                          CGeneral::kServing, CGeneral::kFree,  CGeneral::kServing};
    for (int k = 0; k < 6; ++k) {
        CGeneral* s = manager->getPooledGeneral(9600 + k);
        s->reset();
        s->personalstate = states[k];
        s->birth = 180;
        g.push_back(s);
    }
    g[5]->birth = 220; // not born by year 200
    CGeneral* husband = manager->getPooledGeneral(9610);
    husband->reset();
    husband->wife = g;
    // The input order is dead, child, not in play, serving, free, unborn. Sorted by state this
    // gives g[3], g[4], g[1], g[0]; g[2] drops out for its state and g[5] for its birth in 220.
    const std::vector<CGeneral*> spouses = gernaldetails::shownSpouses(*husband, 200);
    EXPECT_EQ(spouses, (std::vector<CGeneral*>{g[3], g[4], g[1], g[0]}));
    husband->child = g;
    const std::vector<CGeneral*> children = gernaldetails::shownChildren(*husband, 200);
    EXPECT_EQ(children, (std::vector<CGeneral*>{g[2], g[3], g[4], g[1], g[0]}));
    EXPECT_FALSE(gernaldetails::isShownChild(g[5], 200));
    for (CGeneral* s : g)
        s->reset();
    husband->reset();
}

TEST(DetailsEquipment, SlotPicturesMarkersAndLitRows)
{
    EXPECT_EQ(gernaldetails::emptySlotPicture(0, 4), "itemicon/983.jpg");
    EXPECT_EQ(gernaldetails::emptySlotPicture(3, 4), "itemicon/998.jpg");
    EXPECT_EQ(gernaldetails::uniqueMarkerStyle(10), 73);
    EXPECT_EQ(gernaldetails::uniqueMarkerStyle(11), 72);
    EXPECT_EQ(gernaldetails::uniqueMarkerStyle(12), 202);
    struct SetCase {
        int pieces;
        bool first, second;
    };
    // The first bonus row needs two pieces and the second needs four, so three pieces light no
    // more than two do.
    for (SetCase c :
         {SetCase{1, false, false}, SetCase{2, true, false}, SetCase{3, true, false}, SetCase{4, true, true}}) {
        EXPECT_EQ(gernaldetails::setBonusRowLit(0, c.pieces), c.first) << c.pieces;
        EXPECT_EQ(gernaldetails::setBonusRowLit(1, c.pieces), c.second) << c.pieces;
    }
    struct LevelCase {
        int slotsAtLevel;
        bool allLevelled, lit;
    };
    // Both conditions count: three slots at the level fail even when allLevelled holds, and four
    // fail without it.
    for (LevelCase c :
         {LevelCase{4, true, true}, LevelCase{3, true, false}, LevelCase{4, false, false}, LevelCase{0, true, false}})
        EXPECT_EQ(gernaldetails::equipLevelRowLit(c.slotsAtLevel, c.allLevelled), c.lit) << c.slotsAtLevel;
}

TEST(DetailsRows, GroupsAndProfileColumns)
{
    // Group numbers past the last one give an empty list, so a caller can ask for group 6 without
    // a range check.
    EXPECT_EQ(gernaldetails::attributeGroup(0).size(), 12u);
    EXPECT_EQ(gernaldetails::attributeGroup(5), (std::vector<int>{18, 19, 20, 21, 22, 23}));
    EXPECT_TRUE(gernaldetails::attributeGroup(6).empty());
    EXPECT_EQ(gernaldetails::skillGroup(1).size(), 13u);
    EXPECT_EQ(gernaldetails::profileColumn(3), 22);
    EXPECT_EQ(gernaldetails::profileColumn(19), 46);
}

// Gives each test its own tree with w as the writable folder and res as the game's pictures, both
// under one temporary root. Nothing exists in it until touch creates it.
class PortraitTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("varkelm_portraits_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // Clears a tree left behind by an interrupted run with the same seed, since a stray
        // picture would change which step of the chain answers.
        fs::remove_all(root);
        context.officialStage = false;
        context.writablePath = (root / "w").string() + "/";
        context.storyName = "tale";
        context.exists = [this](const std::string& path) {
            // Game pictures are looked up under the tree's res folder, story pictures as they stand.
            const fs::path p = path.rfind("res/", 0) == 0 ? root / path : fs::path(path);
            return fs::exists(p);
        };
    }
    void TearDown() override { fs::remove_all(root); }
    void touch(const std::string& relative)
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }
    fs::path root;
    TPortraitContext context;
};

TEST_F(PortraitTreeTest, StoryThenResThenPictureZero)
{
    // The first argument is used as the picture number when it is 6500, whereas 4003 falls back to
    // the second argument, 12.
    EXPECT_EQ(largeportrait::standardPictureNumber(6500, 12), 6500);
    EXPECT_EQ(largeportrait::standardPictureNumber(4003, 12), 12);
    touch("w/tale/generalportrait/12.png");
    touch("res/generalportrait/12.png");
    EXPECT_EQ(largeportrait::pictureChain("generalportrait", "png", 12, context),
              context.writablePath + "tale/generalportrait/12.png");
    // Removing the files one at a time moves the answer down the chain: story folder, then res,
    // then 0.png, which is returned although the tree holds no such file.
    fs::remove(root / "w/tale/generalportrait/12.png");
    EXPECT_EQ(largeportrait::pictureChain("generalportrait", "png", 12, context), "res/generalportrait/12.png");
    fs::remove(root / "res/generalportrait/12.png");
    EXPECT_EQ(largeportrait::pictureChain("generalportrait", "png", 12, context), "res/generalportrait/0.png");
}

TEST_F(PortraitTreeTest, AFolderNameThatIsNoPlainNameNeverLeavesThePictureFolders)
{
    touch("x/generalportrait/12.png");
    touch("res/generalportrait/12.png");
    for (const char* name : {"../x", "..", "a/b", "", "/x"}) {
        context.storyName = name;
        context.writablePath = (root / "w").string() + "/";
        // With a story name that is not a plain folder name the story step is skipped altogether,
        // so the res picture answers and storyPictureExists says no.
        EXPECT_EQ(largeportrait::pictureChain("generalportrait", "png", 12, context), "res/generalportrait/12.png")
            << name;
        EXPECT_FALSE(largeportrait::storyPictureExists("generalportrait", "png", 12, context)) << name;
    }
}

TEST(UpgradedPortrait, VariantsOffsetsAndBoxes)
{
    TPortraitUpgrade record;
    record.background = 2;
    // The fields are picture, name picture, x offset and y offset; -1 means there is no picture.
    record.variants[0] = {500, 600, 0.f, 0.f};
    record.variants[1] = {501, -1, 5.f, 6.f};
    record.variants[2] = {-1, -1, 0.f, 0.f};
    record.variants[3] = {503, 603, 40.f, -12.f};
    largeportrait::TUpgradedChoice c = largeportrait::chooseUpgraded(&record, 3, 0, true);
    EXPECT_EQ(c.picture, 503);
    EXPECT_EQ(c.namePicture, 603);
    EXPECT_FLOAT_EQ(c.offsetX, 40.f);
    EXPECT_FLOAT_EQ(c.offsetY, -12.f);
    // Box visibility depends on the record and not on the chosen variant: 1 and 3 have pictures,
    // while 2 holds -1.
    EXPECT_TRUE(c.boxShown[1]);
    EXPECT_FALSE(c.boxShown[2]);
    EXPECT_TRUE(c.boxShown[3]);
    // A variant outside 0..3 shows picture 0 without a name picture or offset.
    c = largeportrait::chooseUpgraded(&record, 7, 0, true);
    EXPECT_EQ(c.picture, 0);
    EXPECT_EQ(c.namePicture, -1);
    EXPECT_FLOAT_EQ(c.offsetX, 0.f);
    // Variants without pictures show only box 0.
    for (int k = 1; k < 4; ++k)
        record.variants[k].portraitID = -1;
    c = largeportrait::chooseUpgraded(&record, 0, 0, true);
    EXPECT_FALSE(c.boxShown[1] || c.boxShown[2] || c.boxShown[3]);
    // Without a record: the generic picture at variant 0's place, never the previous general's variant.
    const std::pair<std::pair<int, bool>, int> generic[] = {
        {{0, true}, 10001}, {{0, false}, 10003}, {{1, true}, 10002}, {{1, false}, 10004}};
    // Variant 3 is passed in on purpose, to show that it is dropped to 0 when there is no record.
    for (auto [who, picture] : generic) {
        c = largeportrait::chooseUpgraded(nullptr, 3, who.first, who.second);
        EXPECT_EQ(c.picture, picture);
        EXPECT_EQ(c.variant, 0);
        EXPECT_FALSE(c.hasRecord);
        EXPECT_FLOAT_EQ(c.offsetX, 0.f);
    }
    // A background of -1 selects the file without a number.
    EXPECT_EQ(largeportrait::backgroundPath(2), "res/generalportrait_upgrade/Portraitbg2.qmx");
    EXPECT_EQ(largeportrait::backgroundPath(-1), "res/generalportrait_upgrade/Portraitbg.qmx");
}

TEST(RequiredScreenNodes, AMissingNodeStopsWithTheFileAndTheNode)
{
    cocos2d::Node* parent = cocos2d::Node::create();
    // The arguments after the node are the z-order, 0, and the tag, 5; child looks the node up by
    // that tag.
    parent->addChild(cocos2d::Node::create(), 0, 5);
    const RequiredNodes nodes("res/layers/some_screen.csb");
    EXPECT_EQ(nodes.child(parent, 5, "2000.5"), parent->getChildByTag(5));
    // Must exist before the failing lookup: it records the message box text while the stop arrives
    // as an exception the test can catch.
    FatalStopCapture capture;
    EXPECT_THROW(nodes.child(parent, 6, "2000.6"), FatalStop);
    EXPECT_EQ(capture.boxes, 1);
    EXPECT_NE(capture.text.find("res/layers/some_screen.csb"), std::string::npos) << capture.text;
    EXPECT_NE(capture.text.find("no node 2000.6"), std::string::npos) << capture.text;
}

} // namespace
