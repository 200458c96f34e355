// The notice board and the notice client's reply: how many tabs the notices give, what a reply does while the
// board is open, a click on the selected tab, texts that are empty, long or not markup; and the replies that
// change nothing.
#include "../PageFixture.h"

#include "BuildPaths.h"
#include "LoopbackHttpServer.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/LanguageId.h"
#include "gui/flow/CGameNoticeUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/NoticeRequest.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The index doubles as the number in the name, caption and body, so a test can tell from any shown
// text which notice it came from. A count of 0 gives the empty list.
std::vector<TNoticeInfo> notices(int count)
{
    std::vector<TNoticeInfo> list;
    for (int i = 0; i < count; ++i)
        list.push_back({i, "Notice " + std::to_string(i), "Caption " + std::to_string(i),
                        "<codelist><code ts=\"2\">Body " + std::to_string(i) + "</code></codelist>"});
    return list;
}

// A fixture that cannot be opened gives an empty string here rather than an error. It then shows
// up in the test as a reply that onNoticeListReply refuses.
std::string sampleReply()
{
    std::ifstream in(std::string(VARKELM_SOURCE_DIR) + "/tests/unit/gui/flow/fixtures/notice_reply.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class NoticeBoard : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The notice list and the client outlive a single test, so both are emptied before the
        // board is fetched. Notices left by an earlier test would change the tab counts.
        setNoticeList({});
        resetNoticeClient();
        CGameNoticeUI::listenToNoticeReplies();
        board = CGameNoticeUI::getInstance();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override
    {
        // The listener goes first, so that nothing done after it can call into a board that is
        // about to be destroyed.
        setNoticeListListener(nullptr);
        setNoticeList({});
        resetNoticeClient();
        CGameNoticeUI::destroyInstance();
        PageTest::TearDown();
    }
    // Looks at every slot instead of stopping at the first hidden one, so a stray visible tab
    // behind a gap is counted too.
    int visibleTabs() const
    {
        int shown = 0;
        for (int i = 0; i < CGameNoticeUI::kTabs; ++i)
            shown += board->tab(i)->isVisible() ? 1 : 0;
        return shown;
    }

    // Borrowed from the singleton; it dangles once TearDown has called destroyInstance.
    CGameNoticeUI* board = nullptr;
};

TEST_F(NoticeBoard, EachNoticeUpToFiveGetsATab)
{
    // Six notices are cut to five tabs and five just fit. The counts fall from case to case on the
    // same board, so each show() must also hide what the last one left: going from 5 notices to 2
    // has to take tabs 2, 3 and 4 away.
    struct Case {
        int notices, tabs;
    } cases[] = {{6, 5}, {5, 5}, {2, 2}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notices);
        setNoticeList(notices(c.notices));
        board->show();
        EXPECT_EQ(visibleTabs(), c.tabs);
        for (int i = 0; i < c.tabs; ++i)
            EXPECT_TRUE(board->tab(i)->isVisible()) << "tab " << i;
        EXPECT_EQ(board->selectedTab(), 0);
        // With no notices the selection still reads 0, but the caption falls back to "---" instead
        // of reading a first notice that does not exist.
        EXPECT_EQ(board->captionText()->getString(), c.notices ? "Caption 0" : "---");
        if (c.tabs > 0) {
            EXPECT_EQ(board->tabText(0)->getString(), "Notice 0");
            EXPECT_TRUE(board->tabMark(0)->isVisible());
        }
        if (c.tabs > 1) {
            EXPECT_FALSE(board->tabMark(1)->isVisible());
        }
        board->onCloseClicked(nullptr);
        EXPECT_FALSE(board->isVisible());
    }
}

TEST_F(NoticeBoard, AnEmptyListAsksTheNoticeClientAgainOnOpening)
{
    testing_net::LoopbackHttpServer server([](const testing_net::LoopbackHttpServer::Request&) {
        testing_net::LoopbackHttpServer::Reply reply;
        reply.body = R"({"0": [{"name": "Asked", "caption": "C", "desc": "D"}]})";
        return reply;
    });
    // The address and the language have to hold only while show() runs. Both are put back before
    // the reply is awaited, and the server still sees /notice/st/jp.txt, so the request target is
    // settled when the board opens.
    theSetInfo().noticeServer = server.url("");
    setLanguageId(10);
    board->show();
    setLanguageId(0);
    theSetInfo().noticeServer.clear();
    EXPECT_TRUE(noticeRequestPending());
    EXPECT_EQ(board->body()->lines().lineCount(), 0);
    // The reply comes over a real socket, so the scheduler is stepped by hand with a short sleep
    // between steps. The limit of 1000 rounds, at least 5 seconds of sleeping, turns a lost reply
    // into a failed check instead of a hang.
    for (int i = 0; i < 1000 && noticeRequestPending(); ++i) {
        cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/notice/st/jp.txt");
    ASSERT_EQ(noticeList().size(), 1u);
    EXPECT_EQ(board->tabText(0)->getString(), "Asked");
}

TEST_F(NoticeBoard, AReplyWhileOpenSelectsTheFirstNoticeAgain)
{
    setNoticeList(notices(2));
    board->show();
    // Moving to tab 1 first makes the later return to 0 mean something; without it the check on
    // the selection would pass even if the reply left the board alone.
    board->onTabClicked(board->tab(1));
    EXPECT_EQ(board->selectedTab(), 1);
    EXPECT_EQ(board->captionText()->getString(), "Caption 1");
    ASSERT_TRUE(onNoticeListReply(true, sampleReply()));
    ASSERT_EQ(noticeList().size(), 3u);
    EXPECT_EQ(board->selectedTab(), 0);
    EXPECT_EQ(visibleTabs(), 3);
    EXPECT_EQ(board->tabText(2)->getString(), "Known faults");
    EXPECT_EQ(board->captionText()->getString(), "The spring update is here");
    EXPECT_GT(board->body()->lines().lineCount(), 0);
    EXPECT_TRUE(board->isVisible());
}

TEST_F(NoticeBoard, ClickingTheSelectedTabChangesNothing)
{
    setNoticeList(notices(3));
    board->show();
    board->onTabClicked(board->tab(2));
    // Taken after the first click. If a second click on the same tab appended the body again, the
    // line count would grow past this value.
    const int lines = board->body()->lines().lineCount();
    board->onTabClicked(board->tab(2));
    EXPECT_EQ(board->selectedTab(), 2);
    EXPECT_EQ(board->captionText()->getString(), "Caption 2");
    EXPECT_EQ(board->body()->lines().lineCount(), lines) << "the body was not filled again";
}

TEST_F(NoticeBoard, EmptyLongAndBrokenTextsShow)
{
    const std::string longText(20000, 'x');
    // A word longer than any row overflows uncut; the words after it wrap.
    std::string longBody = longText;
    for (int i = 0; i < 200; ++i)
        longBody += " word";
    // Four kinds of text: all empty, 20000 characters in name and caption as well as body, markup
    // that is never closed, and a body with no markup. The main demand is that selecting each one
    // runs through.
    setNoticeList({{0, "", "", ""},
                   {1, longText, longText, "<codelist><code ts=\"2\">" + longBody + "</code></codelist>"},
                   {2, "Broken", "Broken", "<codelist><code ts=\"2\">unclosed"},
                   {3, "Plain", "Plain", "no markup at all"}});
    board->show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        board->selectTab(i);
        EXPECT_TRUE(board->tab(i)->isVisible());
    }
    // The loop ended on notice 3, so the long one is selected again. Its first word stays on one
    // row, hence a count above 1 must come from the 200 short words after it.
    board->selectTab(1);
    EXPECT_GT(board->body()->lines().lineCount(), 1) << "a long body wraps";
}

TEST_F(NoticeBoard, RepliesThatFailOrCarryNoNoticesChangeNothing)
{
    setNoticeList(notices(2));
    board->show();
    // In order: nothing, JSON cut short, no JSON, an object without the "0" member, and a top
    // level that is an array. Each must be refused before the two stored notices are touched.
    const std::string replies[] = {"", "{\"0\"", "not json at all", "{\"1\": [{\"name\": \"x\"}]}", "[1, 2, 3]"};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        EXPECT_FALSE(onNoticeListReply(true, reply));
        EXPECT_EQ(noticeList().size(), 2u);
    }
    // A false first argument refuses the reply even though its body is the good sample.
    EXPECT_FALSE(onNoticeListReply(false, sampleReply()));
    EXPECT_EQ(noticeList().size(), 2u);
    // Elements that are not objects, or whose three members are not all texts, keep their place in the count
    // but give no notice.
    ASSERT_TRUE(onNoticeListReply(
        true, R"({"0": [1, {"name": "Only", "caption": "C", "desc": "D"}, {"name": "x", "caption": 5, "desc": "d"},
                        {"name": "y", "caption": "c"}]})"));
    ASSERT_EQ(noticeList().size(), 1u);
    // The index is the place in the array, not among the accepted notices: the number 1 at place 0
    // is skipped but counted. Place 2 falls out for its numeric caption and place 3 for its
    // missing desc.
    EXPECT_EQ(noticeList()[0].index, 1);
    EXPECT_EQ(noticeList()[0].name, "Only");
    EXPECT_EQ(noticeList()[0].caption, "C");
}

} // namespace
