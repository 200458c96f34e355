// The appointment page's camp officers: replacing a holder is announced with a line per replaced office,
// clearing one only vacates it; the choices are picked in the pick table.
#include "../PageFixture.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/PageMarkup.h"
#include "gui/widgets/RichMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// Each test starts from the same camp 0: general 11 holds the office that slot 1 shows, generals
// 20 and 21 sit in city 1 as free candidates, and the page is open in the camp officer mode. A
// test changes choices on the page and then compares them with what the camp itself holds.
class AppointmentPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the cities, camp and generals used below are reached
        // through it.
        PageTest::SetUp();
        for (int id : {20, 21})
            city(1)->addOfficer(general(id));
        camp(0)->setIm(byId(11));
        page = CAppointmentUI::getInstance();
        // A fatal failure here ends SetUp and skips the test body, so no test runs with a null
        // page. TearDown still runs.
        ASSERT_NE(page, nullptr);
        CAppointmentUI::registerPage();
        openMapFrameMenu(kRow, city(1), 0);
        page->open(CAppointmentUI::kCampOfficerMode);
    }
    void TearDown() override
    {
        CAppointmentUI::unregisterPage();
        CAppointmentUI::destroyInstance();
        PageTest::TearDown();
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Opens the slot's pick table, picks the general (none for null) and confirms.
    void pick(int slot, const CGeneral* chosen)
    {
        // Slot 1 is read back from the camp with getIm and slot 0 with getDs.
        page->onOfficeHeadClicked(page->head(slot));
        pickInTable(chosen);
    }
    // Flattens caption markup to plain text with a '|' for each line break, so a test can search
    // for names and count lines. Markup that does not parse gives a text with no '|' and no name
    // in it, which makes those checks fail visibly.
    static std::string words(const std::string& markup)
    {
        std::vector<RichMarkupItem> items;
        if (!parseRichMarkup(markup.c_str(), RichRunStyle{}, items))
            return "<not markup>";
        std::string out;
        for (const RichMarkupItem& item : items)
            out += item.lineBreak ? "|" : item.run.text;
        return out;
    }

    // The single-page frame row of the appointment page.
    static constexpr int kRow = 19;
    CAppointmentUI* page = nullptr;
};

TEST_F(AppointmentPage, ReplacingTheImHolderIsAnnouncedWithOneLine)
{
    EXPECT_EQ(page->chosenHolder(1), byId(11));
    EXPECT_EQ(page->holderName(1)->getString(), pagetext::fullName(byId(11)));
    pick(1, byId(20));
    EXPECT_EQ(page->chosenHolder(1), byId(20));
    // A pick changes only the page's choice. The camp is written by confirmPage, so both states
    // are checked around that call.
    EXPECT_EQ(camp(0)->getIm(), byId(11)) << "nothing changes before the confirm";
    page->confirmPage(0);
    EXPECT_EQ(camp(0)->getIm(), byId(20));
    ASSERT_EQ(illustrations.shown, std::vector<int>{CAppointmentUI::kAnnouncement});
    // The fatal check stops the test before the next line indexes a caption that is not there.
    ASSERT_EQ(illustrations.captions[0].size(), 1u);
    const std::string caption = words(illustrations.captions[0][0]);
    EXPECT_NE(caption.find(pagetext::fullName(byId(20))), std::string::npos) << caption;
    // Each announced line carries one break, so counting '|' counts the replaced offices.
    EXPECT_EQ(std::count(caption.begin(), caption.end(), '|'), 1) << "one line: " << caption;
}

TEST_F(AppointmentPage, TwoOfficesReplacedGiveTwoLinesAndClearingOneGivesNone)
{
    pick(0, byId(21));
    pick(1, byId(20));
    page->confirmPage(0);
    // Both replacements share one illustration; only the number of lines in its caption grows.
    ASSERT_EQ(illustrations.shown.size(), 1u);
    const std::string caption = words(illustrations.captions[0][0]);
    EXPECT_EQ(std::count(caption.begin(), caption.end(), '|'), 2) << caption;

    // Only the list of shown illustrations is emptied, so the last check sees just what the second
    // confirm adds.
    illustrations.shown.clear();
    tap(page->clearButton(1));
    EXPECT_EQ(page->chosenHolder(1), nullptr);
    page->confirmPage(0);
    EXPECT_EQ(camp(0)->getIm(), nullptr) << "the office is vacated";
    // The second confirm leaves the other office with the holder from the first one.
    EXPECT_EQ(camp(0)->getDs(), byId(21));
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(AppointmentPage, AnOfficerChosenForOneOfficeIsNotOfferedForTheOthersNorIsTheLeader)
{
    // This choice is not confirmed, so general 20 must be left out because of the page's own
    // pending choice, not because of an office held in the camp.
    pick(0, byId(20));
    page->onOfficeHeadClicked(page->head(2));
    CGameListVertical3* rows = CGameElementList::getMain()->getInnerList();
    std::vector<void*> offered;
    rows->getAllItems(offered);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), byId(20)), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), byId(11)), 0) << "he holds im";
    EXPECT_EQ(std::count(offered.begin(), offered.end(), leader(0)), 0);
    // General 21 is free and must appear once. Without this check an empty table would pass the
    // three exclusions above.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), byId(21)), 1);
    CGameElementList::getMain()->cancel();
}

TEST_F(AppointmentPage, ANameWithMarkupCharactersShowsLiterallyInTheCaption)
{
    CGeneral* odd = byId(20);
    // These characters have a meaning in markup. Put in unescaped, they would be read as a tag or
    // break the parse, and the full name would not be found in the flattened caption.
    odd->strsurname = "A<b>&\"";
    odd->strname = "";
    pick(2, odd);
    page->confirmPage(0);
    ASSERT_EQ(illustrations.captions.size(), 1u);
    EXPECT_NE(words(illustrations.captions[0][0]).find(pagetext::fullName(odd)), std::string::npos);
}

TEST_F(AppointmentPage, TheFramesCreateThePageOfKind26)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* made2 = nullptr;
    createTabPage(CAppointmentUI::kPageKind, made, made2);
    // The factory must hand out the instance the fixture already holds, not a second page.
    EXPECT_EQ(made, page);
    for (int mode = 0; mode < CAppointmentUI::kModes; ++mode) {
        page->selectMode(mode, true);
        // Every mode's node is checked after each switch, so a node left visible from the previous
        // mode is caught too.
        for (int k = 0; k < CAppointmentUI::kModes; ++k)
            EXPECT_EQ(page->modeNode(k)->isVisible(), k == mode);
    }
}

} // namespace
