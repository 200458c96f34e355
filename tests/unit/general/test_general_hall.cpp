#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "../common/CommonTestFiles.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "world/CCampManager.h"

#include "platform/CCFileUtils.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Content bit for the hall; SetUp clears the other bits first, so the hall is the one content
// switched on.
constexpr int kHallSwitch = 5;

// Gives the text that the general's own save routine produces. Expected files are built from it,
// so a test pins the framing and order around a record, not the record's fields.
std::string saveText(CGeneral* g)
{
    CTextBuffer out;
    g->save(out);
    return std::string(out.data(), out.size());
}

std::string itemText(const CGameItem* item)
{
    CTextBuffer out;
    item->saveNewItem(out);
    return std::string(out.data(), out.size());
}

// Starts each test with an empty hall. Generals come from the shared pool and items go into the
// shared map, so TearDown must know the ids in use: generals 3000 to 3002 through its fixed list,
// items through madeItems. A test that uses another id has to extend these.
class GeneralHall : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCampManager::getInstance(); // it installs the world's links when made: before the stand-ins
        links.emplace();
        m_files = cocos2d::FileUtils::getInstance();
        // saveHall writes below the writable path, so that path is moved to the temporary folder
        // and the former one kept for TearDown.
        m_previousWritable = m_files->getWritablePath();
        m_files->setWritablePath(folder.path() + "/");
        m_previousDlc = CCampManager::getInstance()->dlcinfo;
        CCampManager::getInstance()->dlcinfo = 0;
        CCampManager::getInstance()->setDlcBit(kHallSwitch, true);
        campaignInPlay().campaignStartYear = 190;
        used().clear();
        manager()->getLfgGenerals().fill(nullptr);
    }
    void TearDown() override
    {
        manager()->getLfgGenerals().fill(nullptr);
        // These records belong to the pool and outlive the test; without this clean-up the next
        // test would find them still in play and equipped.
        for (CGeneral* g : {pooled(3000), pooled(3001), pooled(3002)}) {
            // The held items are plain pointers. They are dropped before the loop below deletes
            // the items, so no pooled record is left pointing at a deleted one.
            for (CGameItem*& held : g->item)
                held = nullptr;
            manager()->getSlots()[static_cast<size_t>(g->id)] = nullptr;
            g->resetCreated();
        }
        // Items are looked up again by id because a test may have deleted its item, or let a load
        // enter a new instance under the same id.
        for (int id : madeItems)
            if (CGameItem* item = CGameItemManager::getInstance()->findItem(id))
                CGameItemManager::getInstance()->deleteItem(item);
        used().clear();
        CCampManager::getInstance()->dlcinfo = m_previousDlc;
        campaignInPlay().campaignStartYear = 0;
        m_files->setWritablePath(m_previousWritable);
        links.reset();
    }

    static CGeneralManager* manager() { return CGeneralManager::getInstance(); }
    static CGeneral* pooled(int id) { return manager()->getPooledGeneral(id); }
    static std::map<int32_t, std::vector<int32_t>>& used()
    {
        return CSpecialSkillManager::getInstance()->getUsedSuccessors();
    }

    // A hall child in seat `seat` (1..12), in play.
    CGeneral* seated(int id, int seat, int skill)
    {
        CGeneral* g = pooled(id);
        g->resetCreated();
        // Filling the slot is what puts the record in play: from here getGeneral(id) finds it,
        // while getPooledGeneral(id) returns it in either case.
        manager()->getSlots()[static_cast<size_t>(id)] = g;
        g->personalstate = CGeneral::kChild;
        g->sex = 1;
        g->strsurname = "Orwen";
        g->strname = "Tamsk";
        g->birth = 170;
        g->loyalty = 40;
        g->prestige = 900;
        g->specialskill = skill;
        // The seat is held twice and both must agree: counted from 1 in the record and from 0 in
        // the hall array. Seat 3 gives lilianeinfo[5] == 3 and entry 2.
        g->lilianeinfo[5] = seat;
        manager()->getLfgGenerals()[static_cast<size_t>(seat - 1)] = g;
        return g;
    }

    // A tempered item of the children's kind held by g in his first tempering entry.
    CGameItem* temperedItemOf(CGeneral* g)
    {
        TItemTemplate t;
        // The template carries id 0; the id in use is read back from the created item below.
        t.id = 0;
        t.namestr = "Ashen Band";
        t.type = 43;
        t.level = 2;
        CGameItem* item = CGameItemManager::getInstance()->createImportedItem(t);
        // The link runs both ways: the item names its general, and the general's first tempering
        // entry names the item.
        item->liliangeneral = g->id;
        g->lilianequipid[0] = item->id;
        madeItems.push_back(item->id);
        return item;
    }

    std::string hallFile() const { return folder.path("longfenggeinfo.xml"); }

    TempFolder folder{"general-hall"};
    std::optional<gentest::Links> links;
    std::vector<int> madeItems;

private:
    cocos2d::FileUtils* m_files = nullptr;
    std::string m_previousWritable;
    int m_previousDlc = 0;
};

TEST_F(GeneralHall, WritesTheThreeSectionsExactly)
{
    CGeneral* first = seated(3000, 1, 11);
    CGeneral* second = seated(3001, 3, 11);
    CGameItem* item = temperedItemOf(first);
    // The hall file does not copy this list. It names the matching skill once for each seated
    // child who has it: both children have 11, so {11, 12} is written as "11,11", and 12, which
    // neither has, is left out.
    used()[5] = {11, 12};
    used()[7] = {13}; // handed to nobody in the hall: written with an empty list

    ASSERT_TRUE(manager()->saveHall());

    // The three sections have no common root element, and tabs, spaces and line breaks count,
    // because the whole file is compared as one string.
    const std::string expected = "<skillstate>\n"
                                 "   <skillinfo id=\"5\">\n"
                                 "\t\t\t<useskill>11,11</useskill>\n"
                                 "   </skillinfo>\n"
                                 "   <skillinfo id=\"7\">\n"
                                 "\t\t\t<useskill></useskill>\n"
                                 "   </skillinfo>\n"
                                 "</skillstate>\n"
                                 "<childreninfo>\n" +
                                 saveText(first) + saveText(second) +
                                 "</childreninfo>\n"
                                 "<equipinfo>\n" +
                                 itemText(item) + "</equipinfo>\n";
    EXPECT_EQ(TempFolder::read(hallFile()), expected);
}

TEST_F(GeneralHall, NewCampaignSeatsTheChildrenAfreshAndKeepsTheirItem)
{
    CGeneral* child = seated(3000, 2, 11);
    CGameItem* item = temperedItemOf(child);
    const int oldId = item->id;
    used()[5] = {11};
    ASSERT_TRUE(manager()->saveHall());

    // A new campaign: the record is out of play; the item map still holds another instance under the old id.
    manager()->getLfgGenerals().fill(nullptr);
    manager()->getSlots()[3000] = nullptr;
    child->resetCreated();
    // Emptied so that the list checked below can come from the file alone.
    used().clear();

    ASSERT_EQ(manager()->readHallFile(hallFile(), false), 1);

    CGeneral* back = manager()->getGeneral(3000);
    ASSERT_EQ(back, child);
    EXPECT_EQ(manager()->getLfgGenerals()[1], child);
    EXPECT_EQ(child->strname, "Tamsk");
    // The dates follow the start year 190, not the saved birth year 170: 190 - 17 = 173 for birth,
    // and 173 + 99 = 272 for death. Loyalty and prestige were saved as 40 and 900 and are set anew
    // to 100 and 0.
    EXPECT_EQ(child->birth, 173);
    EXPECT_EQ(child->getEntryYear(), 190);
    EXPECT_EQ(child->debutyear, 190);
    EXPECT_EQ(child->deathyear, 272);
    EXPECT_EQ(child->getLoyalty(), 100);
    EXPECT_EQ(child->getPrestige(), 0);
    EXPECT_EQ(used().at(5), std::vector<int32_t>{11});

    // The hall's own instance is kept under a fresh id that the child's tempering record follows.
    const int freshId = child->lilianequipid[0];
    EXPECT_NE(freshId, oldId);
    EXPECT_EQ(CGameItemManager::getInstance()->findItem(oldId), item);
    CGameItem* fresh = CGameItemManager::getInstance()->findItem(freshId);
    ASSERT_NE(fresh, nullptr);
    // This id was given out during the load, so TearDown learns of it only here.
    madeItems.push_back(freshId);
    EXPECT_EQ(fresh->namestr, "Ashen Band");
    // An item of type 43 lands in equipment slot 3, so the load has equipped the child as well as
    // restored his tempering entry.
    EXPECT_EQ(child->getEquippedItem(3), fresh);
}

TEST_F(GeneralHall, NewCampaignEntersAnItemTheMapLacksUnderItsOwnId)
{
    CGeneral* child = seated(3000, 1, 0);
    CGameItem* item = temperedItemOf(child);
    const int id = item->id;
    ASSERT_TRUE(manager()->saveHall());
    // Removing the item frees its id, the opposite of the test above: with no clash the loaded
    // instance keeps the saved id. That id is already in madeItems, so TearDown deletes the new
    // instance too.
    CGameItemManager::getInstance()->deleteItem(item);
    manager()->getSlots()[3000] = nullptr;
    child->resetCreated();

    ASSERT_EQ(manager()->readHallFile(hallFile(), false), 1);
    CGameItem* entered = CGameItemManager::getInstance()->findItem(id);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(child->lilianequipid[0], id);
    EXPECT_EQ(child->getEquippedItem(3), entered);
}

TEST_F(GeneralHall, RestoredGameReusesRecordsAndInstancesAndSetsOnlyTheDates)
{
    CGeneral* child = seated(3000, 4, 11);
    CGameItem* item = temperedItemOf(child);
    used()[5] = {11};
    ASSERT_TRUE(manager()->saveHall());

    // What the restored save brought: the same record with its own values, and a stray seat.
    child->loyalty = 55;
    child->prestige = 700;
    // Seat 9 is not in the saved file; it shows that loading for a restored game replaces the
    // seating and does not merge with it.
    CGeneral* stray = seated(3002, 9, 0);
    used().clear();

    ASSERT_EQ(manager()->readHallFile(hallFile(), true), 1);
    EXPECT_EQ(manager()->getGeneral(3000), child);
    EXPECT_EQ(manager()->getLfgGenerals()[3], child);
    EXPECT_EQ(manager()->getLfgGenerals()[8], nullptr) << "the seats are emptied before reading";
    (void)stray;
    EXPECT_EQ(child->birth, 173);
    EXPECT_EQ(child->deathyear, 272);
    EXPECT_EQ(child->getLoyalty(), 40) << "the file's own value, not the new-campaign 100";
    EXPECT_TRUE(used().empty()) << "the save's own section carries the hand-out state";
    // With the restoring flag set, an id already in the map is taken as the same item, where a new
    // campaign would enter a second instance under a fresh id.
    EXPECT_EQ(CGameItemManager::getInstance()->findItem(item->id), item);
    EXPECT_EQ(child->lilianequipid[0], item->id);
}

TEST_F(GeneralHall, MalformedFilesChangeNothingOrSkipWhatTheyCannotPlace)
{
    // The result separates text that does not parse (0) from text that was read (1), even if
    // nothing in it could be placed. An empty file counts as read.
    struct Case {
        const char* name;
        std::string text;
        int result;
    };
    // The binary text is given its length, 4, because it begins with a zero byte, at which a plain
    // C string would end.
    const std::vector<Case> cases = {
        {"not xml", "<skillstate><skillinfo id=\"1\">", 0},
        {"binary", std::string("\x00\xff\x13<", 4), 0},
        {"general id 0", "<childreninfo><general id=\"0\"/></childreninfo>", 1},
        {"general id 10000", "<childreninfo><general id=\"10000\"/></childreninfo>", 1},
        {"negative id", "<childreninfo><general id=\"-3\"/></childreninfo>", 1},
        {"item without id", "<equipinfo><gameitem/></equipinfo>", 1},
        {"item of id -4", "<equipinfo><gameitem id=\"-4\"/></equipinfo>", 1},
        {"empty", "", 1},
    };
    // The seat, the skill list and the item count serve as witnesses: all three must be the same
    // after every case. The cases share one world, so a change made by one would also show in
    // those after it.
    CGeneral* keeper = seated(3000, 6, 3);
    used()[9] = {4};
    const int items = CGameItemManager::getInstance()->getItemCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("longfenggeinfo.xml", c.text);
        EXPECT_EQ(manager()->loadHallForNewGame(), c.result);
        EXPECT_EQ(manager()->getLfgGenerals()[5], keeper);
        EXPECT_EQ(used().at(9), std::vector<int32_t>{4});
        EXPECT_EQ(CGameItemManager::getInstance()->getItemCount(), items);
        EXPECT_EQ(manager()->getGeneral(10000 - 9999), nullptr);
    }
}

TEST_F(GeneralHall, SeatsOutsideTheHallAndOddSkillListsAreRefused)
{
    // A list entry that is not a number, or is empty, reads as 0, so "x,,7" gives 0, 0, 7. A
    // skillinfo with no useskill element creates no entry at all. The sixth lilianeinfo value is
    // the seat, and 13 is one past the last.
    folder.write("longfenggeinfo.xml", "<skillstate><skillinfo id=\"4\"><useskill>x,,7</useskill></skillinfo>"
                                       "<skillinfo id=\"6\"/></skillstate>"
                                       "<childreninfo><general id=\"3001\" sex=\"1\">"
                                       "<lilianeinfo>0,0,0,0,0,13</lilianeinfo></general></childreninfo>");
    ASSERT_EQ(manager()->loadHallForNewGame(), 1);
    EXPECT_EQ(used().at(4), (std::vector<int32_t>{0, 0, 7}));
    EXPECT_EQ(used().count(6), 0u);
    for (CGeneral* g : manager()->getLfgGenerals())
        EXPECT_EQ(g, nullptr);
}

TEST_F(GeneralHall, MissingFileReadsAsNothingToDo)
{
    CGeneral* keeper = seated(3000, 1, 0);
    EXPECT_EQ(manager()->loadHallForNewGame(), 1);
    // A missing file returns 1 and leaves the seats alone, even on the path for a saved game.
    EXPECT_EQ(manager()->loadHallForSavedGame(), 1);
    EXPECT_EQ(manager()->getLfgGenerals()[0], keeper);
}

TEST_F(GeneralHall, AFailedWriteIsReportedAndALongFolderWorks)
{
    seated(3000, 1, 0);
    // The parent folders do not exist, so the file cannot be opened, and the failure must come
    // back as false.
    EXPECT_FALSE(manager()->writeHallFile(folder.path("no/such/folder/longfenggeinfo.xml")));

    std::string deep = folder.path();
    // Twelve levels add 554 characters, so the base folder has to supply at least 47 more for the
    // length check below to hold.
    for (int i = 0; i < 12; ++i)
        deep += "/a-rather-long-folder-name-for-the-hall-file-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    cocos2d::FileUtils::getInstance()->setWritablePath(deep + "/");
    ASSERT_GT(deep.size(), 600u);
    ASSERT_TRUE(manager()->saveHall());
    EXPECT_NE(TempFolder::read(deep + "/longfenggeinfo.xml").find("<childreninfo>"), std::string::npos);
    manager()->getSlots()[3000] = nullptr;
    EXPECT_EQ(manager()->loadHallForNewGame(), 1);
    EXPECT_EQ(manager()->getGeneral(3000), pooled(3000));
}

TEST_F(GeneralHall, SaveSectionListsEverySuccessorAndReadsBack)
{
    // Unlike the hall file, this section lists the successors as stored, whether or not a seated
    // child has the skill; no general is seated here.
    used()[3] = {21, 22};
    used()[8] = {};
    CTextBuffer out;
    manager()->writeLfgSkillInfo(out);
    const std::string text(out.data(), out.size());
    EXPECT_EQ(text, "<lfg_skillinfo>\n"
                    "   <skillinfo id=\"3\"> \t\t\t<useskill>21,22</useskill></skillinfo>\n"
                    "   <skillinfo id=\"8\"> \t\t\t<useskill></useskill></skillinfo>\n"
                    "</lfg_skillinfo>\n");

    used().clear();
    // A leftover entry that the text does not name; reading has to drop it, so the section
    // replaces the map. The empty list under 8 survives as an entry with no values.
    used()[99] = {1};
    CXMLDocment document(text.c_str());
    manager()->readLfgSkillInfo(document.firstElement("lfg_skillinfo"));
    EXPECT_EQ(used().count(99), 0u);
    EXPECT_EQ(used().at(3), (std::vector<int32_t>{21, 22}));
    EXPECT_TRUE(used().at(8).empty());
}

} // namespace

namespace {

// Runs the story loader against files in a temporary folder, which goes to the front of the search
// paths so that its files are found first. The story name, search paths and content bits are
// shared state and are put back afterwards.
class DlcGeneralStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCampManager::getInstance();
        links.emplace();
        m_paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath(folder.path() + "/", true);
        m_previousDlc = CCampManager::getInstance()->dlcinfo;
        CCampManager::getInstance()->dlcinfo = 0;
        CCampManager::getInstance()->setDlcBit(3, true);
        m_story = stageInPlay().name;
    }
    void TearDown() override
    {
        for (int id : {12, 13})
            CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(id)] = nullptr;
        stageInPlay().name = m_story;
        CCampManager::getInstance()->dlcinfo = m_previousDlc;
        cocos2d::FileUtils::getInstance()->setSearchPaths(m_paths);
        links.reset();
    }

    TempFolder folder{"dlc-states"};
    std::optional<gentest::Links> links;

private:
    std::vector<std::string> m_paths;
    std::string m_story;
    int m_previousDlc = 0;
};

TEST_F(DlcGeneralStates, PlacesEveryGeneralOfTheStoryFileAndRefusesOddNames)
{
    // Ids 0 and 10000 cannot be placed and are skipped; 13 stands after them to show that reading
    // goes on.
    folder.write("dlc/oshmere/tale/generalstate.xml",
                 "<kestrumgqeltstage><header/><generalinfo><general a0=\"12\"/><general a0=\"0\"/>"
                 "<general a0=\"10000\"/><general a0=\"13\"/></generalinfo></kestrumgqeltstage>");
    // A decoy one folder up. Put into the path as they are, "tale/..", the empty name and
    // "../oshmere" would all lead to this file and bring general 12 into play.
    folder.write("dlc/oshmere/generalstate.xml", "<kestrumgqeltstage><generalinfo><general a0=\"12\"/>"
                                                 "</generalinfo></kestrumgqeltstage>");
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (const char* refused : {"..", "tale/..", "", "../oshmere"}) {
        SCOPED_TRACE(refused);
        stageInPlay().name = refused;
        manager->loadDlcGeneralStates();
        EXPECT_EQ(manager->getGeneral(12), nullptr);
    }
    stageInPlay().name = "tale";
    CCampManager::getInstance()->setDlcBit(3, false);
    manager->loadDlcGeneralStates();
    EXPECT_EQ(manager->getGeneral(12), nullptr) << "the content switch is off";
    CCampManager::getInstance()->setDlcBit(3, true);
    manager->loadDlcGeneralStates();
    EXPECT_EQ(manager->getGeneral(12), manager->getPooledGeneral(12));
    EXPECT_EQ(manager->getGeneral(13), manager->getPooledGeneral(13));
    folder.write("dlc/oshmere/tale/generalstate.xml", "<kestrumgqeltstage><generalinfo><general a0=");
    // Taken out of play by hand, since the successful load above placed him; only then does an
    // empty slot prove that the broken file did nothing.
    manager->getSlots()[12] = nullptr;
    manager->loadDlcGeneralStates();
    EXPECT_EQ(manager->getGeneral(12), nullptr) << "a file that does not parse is ignored";
}

} // namespace
