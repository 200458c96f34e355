/*
 * Fills an NPC list with one or two records and reads back the cells of the shown rows: names,
 * loan and overdue marks, the right-hand text and the portrait. The fixture casts one pooled
 * general, whom a test links to an NPC through generalId. The NPC, general and camp managers are
 * singletons that outlive a test, so their state is reset both on the way in and on the way out.
 * The mode, the text provider and the records are set before showItems fills the rows, and the
 * cells are read after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ListTestSupport.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CNpcListVertical.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/widgets/MyRichText.h"
#include "story/CNpcInfoManager.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

// A few NPCs played by generals put in play for the test.
class NpcListTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CNpcInfoManager::getInstance()->reset();
        CCampManager* camps = CCampManager::getInstance();
        camps->lmc = 0;
        camps->lfc = 0;
        CGeneralManager* generals = CGeneralManager::getInstance();
        actor = generals->getPooledGeneral(kActorId);
        actor->reset();
        actor->strsurname = "Harrow";
        actor->strname = "Wend";
        // The slot entry is what puts the general in play; TearDown empties it again so that the
        // next test does not find him there.
        generals->getSlots()[kActorId] = actor;
    }
    void TearDown() override
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        actor->reset();
        generals->getSlots()[kActorId] = nullptr;
        CNpcInfoManager::getInstance()->reset();
        CCampManager::getInstance()->lmc = 0;
        CCampManager::getInstance()->lfc = 0;
        ListTest::TearDown();
    }
    static constexpr int kActorId = 1500;
    CGeneral* actor = nullptr;
};

TEST_F(NpcListTest, RowsNameTheGeneralWhoPlaysTheNpcAndShowHisLoanMark)
{
    CNpcListVertical* list = CNpcListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->mode, 0);
    CNpcInfo* lender = CNpcInfoManager::getInstance()->getNpc(3);
    CNpcInfo* stranger = CNpcInfoManager::getInstance()->getNpc(4);
    lender->generalId = kActorId;
    lender->loanFlag = 1;
    // The shipped table may cast a general for this NPC, and an earlier test may have left that general in play.
    stranger->generalId = 0;
    // Answers kind 0 with one segment and leaves the output empty for other kinds. It is set
    // before showItems so that the rows are filled with it in place.
    list->rowTextProvider = [](void*, int kind, std::vector<RichTextSegment>& out) {
        if (kind == 0)
            out.push_back(RichTextSegment{"owed"});
    };
    showItems(list, {lender, stranger});

    char name[256];
    EXPECT_EQ(getCellText(shownCell(list, 0, CNpcListVertical::kNameCell)), actor->getFullName(name, sizeof name));
    EXPECT_EQ(getCellText(shownCell(list, 1, CNpcListVertical::kNameCell)), "") << "no general plays him";
    EXPECT_TRUE(shownCell(list, 0, CNpcListVertical::kLoanMark)->isVisible());
    EXPECT_FALSE(shownCell(list, 1, CNpcListVertical::kLoanMark)->isVisible());

    Node* right = shownCell(list, 0, CNpcListVertical::kRightTextCell);
    // Right-aligned with a margin of 15: a cell 100 wide in the 744 wide list stands at 744 - 100
    // - 15 = 629.
    EXPECT_FLOAT_EQ(right->getPositionX(), 744.f - right->getContentSize().width - 15.f);
    auto* rich = dynamic_cast<MyRichText*>(right->getChildByTag(0));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->defaultColour, Color4B::BLACK);

    Node* portrait = shownCell(list, 0, CNpcListVertical::kPortraitCell);
    ASSERT_NE(portrait, nullptr);
    EXPECT_NE(cellContent<CGeneralHead>(portrait), nullptr);
    // Stays false when the portrait has no Sprite child, so the one check after the loop covers
    // both the sprite's presence and its place.
    bool centred = false;
    for (Node* child : portrait->getChildren()) {
        if (dynamic_cast<Sprite*>(child) != nullptr)
            centred = child->getPosition() ==
                      Vec2(portrait->getContentSize().width * 0.5f, portrait->getContentSize().height * 0.5f);
    }
    EXPECT_TRUE(centred) << "the portrait cell carries an empty sprite at its centre";
}

TEST_F(NpcListTest, TheOverdueMarkFollowsTheModeAndItsLoan)
{
    CNpcListVertical* list = CNpcListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(list);
    CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(0);
    CCampManager* camps = CCampManager::getInstance();
    // Mode 1 goes by lfc and mode 2 by lmc, where 0 shows the mark and -1 hides it. The other
    // field holds the opposite value, so reading the wrong one fails: in {1, 0, -1} the mark stays
    // hidden although lmc is 0. Modes 0 and 3 are tried with both at -1.
    const struct {
        int mode;
        int lmc;
        int lfc;
        bool shown;
    } cases[] = {{0, -1, -1, false}, {1, -1, 0, true},  {1, 0, -1, false},
                 {2, 0, -1, true},   {2, -1, 0, false}, {3, -1, -1, false}};
    for (const auto& c : cases) {
        list->mode = c.mode;
        camps->lmc = c.lmc;
        camps->lfc = c.lfc;
        showItems(list, {npc});
        EXPECT_EQ(shownCell(list, 0, CNpcListVertical::kOverdueMark)->isVisible(), c.shown)
            << "mode " << c.mode << " lmc " << c.lmc << " lfc " << c.lfc;
    }
}

} // namespace
