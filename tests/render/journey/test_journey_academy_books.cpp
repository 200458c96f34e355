// The academy's book page as a player reaches it: the academy plate's fifth tab (open while a scholar stays in
// the capital), the writer chosen through his head and the pick table, a material through its slot and the
// item table, and the frame's confirm writing the book for one piece of each material; the book is the camp's
// after the month, on the desk's "Items" and in the report log.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/buildings/CWriteBookUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kBrush = 199;
constexpr int kPaper = 201;
// The report log's kind of the book's line, on its own tab.
constexpr int kBookReportKind = 6;

std::vector<const CGameItem*> storedItems(const CCamp* camp)
{
    std::vector<const CGameItem*> items;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.count > 0)
            items.push_back(entry.item);
    return items;
}

} // namespace

TEST(Journey, TheAcademysFifthTabWritesABookWithAScholar)
{
    journey::Journey j("academy_books");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // No NPC shows himself in the campaign's first month.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    // The sample world seats a scholar in the capital, and its storehouse keeps a brush and three sheets of paper.
    CNpcInfo* scholar = CNpcInfoManager::getInstance()->getNpc(7);
    ASSERT_TRUE(scholar && scholar->getGeneral());
    ASSERT_EQ(scholar->city, camp->getCapital()) << "the scholar left the capital in the first month";
    EXPECT_EQ(camp->getItemCount(kBrush), 1);
    ASSERT_EQ(camp->getItemCount(kPaper), 3);

    ASSERT_TRUE(j.pressPath("plate2005", "academy plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(frame->tab(4)->isEnabled()) << "the book tab is closed with a scholar at home";
    ASSERT_TRUE(j.press(frame->tab(4), "book tab"));
    CWriteBookUI* page = CWriteBookUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->scholar(), scholar);
    EXPECT_EQ(page->writer(), nullptr);
    EXPECT_FALSE(getFrameButton(0)->isEnabled());

    ASSERT_TRUE(j.press(page->writerHead(), "writer head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), 1);
    auto* first = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(journey::fullNameOf(first), table), "writer " + journey::fullNameOf(first)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(page->writer(), first);

    ASSERT_TRUE(j.press(page->slotIcon(1), "paper slot"));
    CGameElementList* items = CGameElementList::getEquipList();
    ASSERT_TRUE(items && items->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(journey::itemNameOf(kPaper), items), "choose the paper"));
    ASSERT_TRUE(j.press(items->getConfirmButton(), "item table OK"));
    EXPECT_EQ(page->slotItem(1), kPaper);
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(page->categoryButton(2), "next category"));
    EXPECT_EQ(page->category(), 1);
    j.shot("book page with a writer and paper");

    const std::vector<const CGameItem*> storedBefore = storedItems(camp);
    ASSERT_TRUE(j.press(getFrameButton(0), "write"));
    ASSERT_EQ(page->logLines().size(), 1u);
    EXPECT_EQ(camp->getItemCount(kPaper), 2);
    EXPECT_EQ(page->slotItem(1), kPaper) << "paper is left";
    // The writing gives the storehouse one book and tells of it, naming the writer and the book.
    std::vector<const CGameItem*> books;
    for (const CGameItem* item : storedItems(camp))
        if (std::find(storedBefore.begin(), storedBefore.end(), item) == storedBefore.end())
            books.push_back(item);
    ASSERT_EQ(books.size(), 1u) << "no book came of the writing: " << page->logLines()[0];
    const CGameItem* book = books[0];
    const std::string told = page->logLines()[0];
    EXPECT_NE(told.find(journey::fullNameOf(first)), std::string::npos) << told;
    EXPECT_NE(told.find(journey::itemNameOf(book->id)), std::string::npos) << told;
    j.shot("book written");

    // The book is the camp's after the month: still in the storehouse, listed on the desk's "Items", and the
    // report log keeps the writing's line.
    journey::backToTheDesk(j, "leave the academy");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the writing"));
    EXPECT_GE(camp->getItemCountOf(book), 1) << journey::itemNameOf(book->id) << " left the storehouse";
    ASSERT_TRUE(j.pressText("Items", "camp items"));
    CGameElementList* stored = CGameElementList::getEquipList();
    ASSERT_TRUE(stored && stored->isOpen()) << "top " << j.topScreenName();
    EXPECT_TRUE(journey::storehouseRowInView(j, stored, book)) << "the items list shows no " << journey::itemNameOf(book->id);
    j.shot("the book among the items");
    journey::backToTheDesk(j, "close the items");
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, told, kBookReportKind, "after the writing"))
        << "the report log does not keep \"" << told << "\"";
    EXPECT_EQ(j.missingTexts(), 0u);
}
