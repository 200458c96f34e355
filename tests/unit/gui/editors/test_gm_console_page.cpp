// The console over the small world: a leader found by name (spaces and case aside) and a camp without a
// leader passed over, an item id past the game items' range refused and not stored, a command file with CRLF
// lines read from the writable folder, and every typed command appended to the log.
#include "../PageFixture.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/editors/CQeltGMUI.h"
#include "platform/CCFileUtils.h"
#include "world/CCamp.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class GMConsolePage : public pagetest::PageTest {
protected:
    // The base fixture is set up first. The log is then removed because the console appends to it,
    // and blocks left by an earlier run would be counted with this test's.
    void SetUp() override
    {
        PageTest::SetUp();
        console = CQeltGMUI::getInstance();
        ASSERT_NE(console, nullptr);
        folder = cocos2d::FileUtils::getInstance()->getWritablePath();
        std::remove((folder + gm::kLogFileName).c_str());
    }
    // The files go first, then the console singleton, and the base fixture last, so each test
    // starts with a new console and no log.
    void TearDown() override
    {
        std::remove((folder + gm::kLogFileName).c_str());
        std::remove((folder + "gm_cmds.txt").c_str());
        CQeltGMUI::destroyInstance();
        PageTest::TearDown();
    }
    std::string log() const
    {
        std::ifstream in(folder + gm::kLogFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Gives the name as a string of its own, because the returned pointer may lead into the local
    // buffer, which ends with this call. A null result becomes an empty string.
    std::string leaderName(int index) const
    {
        char name[256] = "";
        const char* full = leader(index)->getFullName(name, sizeof name);
        return full ? full : "";
    }

    CQeltGMUI* console = nullptr;
    std::string folder;
};

TEST_F(GMConsolePage, QueryCampIdMatchesALeadersNameAndPassesOverACampWithoutALeader)
{
    ASSERT_FALSE(leaderName(1).empty());
    std::string typed;
    // The cast to unsigned char is needed because toupper is undefined for a negative char, which
    // a name outside ASCII can hold.
    for (char c : leaderName(1))
        typed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    console->onCommandEntered("QueryCampId," + typed);
    EXPECT_EQ(console->interpreter().errorId, 0);
    EXPECT_EQ(console->interpreter().message, "CampID = " + std::to_string(camp(1)->id));

    // Camp 0 loses its leader for one query, so the search has to get past it to reach camp 1. The
    // leader is put back before the next query.
    CGeneral* kept = camp(0)->getLeader();
    camp(0)->setLeader(nullptr);
    console->onCommandEntered("QueryCampId," + leaderName(1));
    EXPECT_EQ(console->interpreter().errorId, 0) << "a leaderless camp before it is passed over";
    camp(0)->setLeader(kept);

    console->onCommandEntered("QueryCampId,nobody");
    EXPECT_EQ(console->interpreter().message, " error camp name");
    EXPECT_EQ(console->interpreter().resultText(), "Command Failed:  error camp name");
}

TEST_F(GMConsolePage, AnItemPastTheGameItemsIsRefusedAndNotStored)
{
    TItemTemplate custom;
    CGameItem* item = CGameItemManager::getInstance()->createImportedItem(custom);
    ASSERT_NE(item, nullptr);
    // The test rests on this: an imported item gets an id at or past the limit, so the command
    // must be refused for its range and not for an unknown id.
    ASSERT_GE(item->id, CQeltGMUI::kMaxGameItemId);
    console->onCommandEntered("AddCampItem," + std::to_string(camp(0)->id) + "," + std::to_string(item->id) + ",3");
    EXPECT_EQ(console->interpreter().errorId, -1);
    EXPECT_EQ(console->interpreter().message, " MINGAMEITEMID<= itemId ");
    EXPECT_EQ(camp(0)->getItemCountOf(item), 0) << "reported failed and not added";
    // The other refusal: no camp has this id, so the message names the camp or item and not the
    // range.
    console->onCommandEntered("AddCampItem,424242,1,3");
    EXPECT_EQ(console->interpreter().message, " campID error or  itemID error");
    CGameItemManager::getInstance()->deleteItem(item);
}

TEST_F(GMConsolePage, AFileOfTheWritableFolderRunsAndEachCommandIsAppendedToTheLog)
{
    {
        // Binary mode keeps each \r\n as written on every platform. The enclosing block closes the
        // file, and so flushes it, before the console reads it.
        std::ofstream file(folder + "gm_cmds.txt", std::ios::binary);
        file << "QueryCampId,nobody\r\n\r\nQueryCampId," << leaderName(1) << "\r\n";
    }
    console->onCommandEntered("RunFile,gm_cmds.txt");
    // A failure in any line stays in errorId, while message is that of the last line: here -1
    // stands beside the camp id the third line found.
    EXPECT_EQ(console->interpreter().errorId, -1) << "the first and the blank line failed";
    EXPECT_EQ(console->interpreter().message, "CampID = " + std::to_string(camp(1)->id));
    // The same file name behind a parent folder step is refused as a file error and runs nothing.
    console->onCommandEntered("RunFile,../gm_cmds.txt");
    EXPECT_EQ(console->interpreter().message, "file error");
    console->onCommandEntered("");

    const std::string text = log();
    EXPECT_NE(text.find("QueryCampId,nobody ---->  error camp name ,errorID = -1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RunFile,../gm_cmds.txt ----> file error ,errorID = -1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "the file's line ends are not carried";
    int blocks = 0;
    // Three commands were typed: two RunFile and one empty. The lines run from the file get no
    // block of their own, so three separators are expected.
    for (std::size_t at = text.find("-------------------------------\n \n"); at != std::string::npos;
         at = text.find("-------------------------------\n \n", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 3) << "one block a typed command, appended";
    // The tail is 37 characters long: 3 for the bracket, colon and line end, 31 hyphens, and 3 for
    // the line end, space and line end. Finding it exactly there shows that nothing follows the
    // last block.
    EXPECT_EQ(text.rfind("]:\n-------------------------------\n \n"), text.size() - 37)
        << "the empty command: only its stamp, the hyphens and the space line";
}

} // namespace
