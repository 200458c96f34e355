// The academy teacher page: the teachers are picked among the capital's officers, one slot each, and only
// a confirm writes them into the camp; stars count the teaching value by the slot's step.
#include "../PageFixture.h"

#include "gui/framework/CPublicLayer.h"

#include "ai/CampMonthDecisions.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/buildings/CAcademyUI.h"
#include "gui/pages/PageWidgets.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// Each test starts with officers 20 and 21 in city 1, general 11 teaching in slot 1 and the other
// slots empty. The experience setting belongs to the manager and not to the page, so its old value
// is kept in m_rate and put back at the end.
class AcademyTeacherPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        m_rate = CCampManager::getInstance()->getSetting(kPlayerGetCollegeExp);
        CCampManager::getInstance()->setSetting(kPlayerGetCollegeExp, 2);
        for (int id : {20, 21})
            city(1)->addOfficer(general(id));
        camp(0)->clearTeachers();
        camp(0)->setTeacher(1, byId(11));
        CAcademyUI::registerPage();
        page = CAcademyUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->open();
    }
    void TearDown() override
    {
        camp(0)->clearTeachers();
        CCampManager::getInstance()->setSetting(kPlayerGetCollegeExp, m_rate);
        CAcademyUI::unregisterPage();
        CAcademyUI::destroyInstance();
        PageTest::TearDown();
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Clicks the slot's portrait and returns the generals in the table this opens. The result is
    // empty both for a table that stays shut and for one without rows, so a test that must tell
    // them apart also asks isOpen(). An open table is left open for the caller to confirm or
    // cancel.
    std::vector<void*> offered(int slot)
    {
        page->onHeadClicked(page->slot(slot).head);
        std::vector<void*> rows;
        CGameElementList* table = CGameElementList::getMain();
        if (table && table->isOpen())
            table->getInnerList()->getAllItems(rows);
        return rows;
    }
    // Opens the slot's table, picks the general (none for null) and confirms the table.
    void pick(int slot, const CGeneral* chosen)
    {
        // Called to open the table; the rows it returns are not needed here.
        offered(slot);
        pickInTable(chosen);
    }
    // Counts the star images that are visible, which is what the player sees, and not the number
    // starsFor() gives.
    int starsShown(int slot) const
    {
        const auto& stars = page->slot(slot).stars;
        return static_cast<int>(std::count_if(stars.begin(), stars.end(), [](auto* s) { return s->isVisible(); }));
    }
    CAcademyUI* page = nullptr;
    int m_rate = 0;
};

TEST_F(AcademyTeacherPage, StarsStepBy19ForTheHeadTeacherAnd27ForTheOthers)
{
    const float f = getSettingFactor(28, 1);
    ASSERT_GT(f, 0.f);
    // steps is the number of whole star steps the value is built from, below is what is then taken
    // off it.
    struct Case {
        int slot;
        int steps;
        int below;
        int stars;
    };
    // With a factor of 1, {1, 2, 0, 2} gives 2 x 27 = 54 and two stars, while {6, 3, 1, 2} gives
    // 81 - 1 = 80, one short of the third star. The first element names the type; the braces after
    // it follow.
    for (const Case& c : {Case{0, 1, 1, 0}, {0, 1, 0, 1}, {0, 4, 0, 4}, {1, 1, 1, 0}, {1, 2, 0, 2}, {6, 3, 1, 2}}) {
        const int step = c.slot == 0 ? 19 : 27;
        // The factor can make the product fractional, so it is rounded up to the first whole value
        // that reaches the step.
        const int value =
            static_cast<int>(std::ceil(static_cast<float>(c.steps) * f * static_cast<float>(step))) - c.below;
        EXPECT_EQ(CAcademyUI::starsFor(c.slot, value), c.stars) << c.slot << " " << value;
    }
    // A teacher shows his stars, at most five.
    pick(0, byId(20));
    // starsFor() itself has no upper limit; the limit of five belongs to the display, so the
    // expected number is cut here.
    const int expected = std::min(5, CAcademyUI::starsFor(0, campdecisions::teachingValue(byId(20), 0)));
    EXPECT_EQ(starsShown(0), expected);
    EXPECT_EQ(CAcademyUI::starsFor(0, 1000), 1000 / static_cast<int>(19 * f)) << "counted past five";
    EXPECT_LE(starsShown(0), 5);
    EXPECT_EQ(page->slot(0).name->getString(), pagetext::fullName(byId(20)));
    // A setting outside the level table makes the step 0: no star shows rather than dividing by it.
    CCampManager::getInstance()->setSetting(kPlayerGetCollegeExp, 9);
    // Checks that 9 really gives a zero factor, as the next two checks would otherwise prove
    // nothing.
    ASSERT_EQ(getSettingFactor(28, 1), 0.f);
    EXPECT_EQ(CAcademyUI::starsFor(0, 50), 0);
    // A new pick makes the page work out the stars again under the changed setting.
    pick(0, byId(21));
    EXPECT_EQ(starsShown(0), 0);
}

TEST_F(AcademyTeacherPage, AnotherSlotsTeacherIsNotOfferedAndTheOwnIsPreselected)
{
    // General 11 already holds slot 1, so the list for slot 0 must leave him out, while the free
    // officer 20 and even the camp's leader are in it.
    const std::vector<void*> forHead = offered(0);
    EXPECT_EQ(std::count(forHead.begin(), forHead.end(), byId(11)), 0) << "teaches military";
    EXPECT_EQ(std::count(forHead.begin(), forHead.end(), byId(20)), 1);
    EXPECT_EQ(std::count(forHead.begin(), forHead.end(), leader(0)), 1) << "no other test is made";
    CGameElementList::getMain()->cancel();
    // The same general must be in the list of his own slot, or he could not be shown as the
    // current choice.
    const std::vector<void*> forMilitary = offered(1);
    EXPECT_EQ(std::count(forMilitary.begin(), forMilitary.end(), byId(11)), 1);
    EXPECT_EQ(CGameElementList::getMain()->getSelected(0), byId(11)) << "preselected";
    CGameElementList::getMain()->cancel();
    EXPECT_EQ(page->slot(1).general, byId(11)) << "a cancel keeps the slot";
}

TEST_F(AcademyTeacherPage, OnlyAConfirmWritesTheCampAndReopeningRestoresIt)
{
    // Both picks change the page alone. Opening it again reads the camp, where slot 1 still has
    // general 11 and slot 2 has nobody.
    pick(2, byId(21));
    pick(1, nullptr);
    EXPECT_EQ(page->slot(1).general, nullptr) << "nothing selected empties the slot";
    EXPECT_TRUE(page->hasChanges());
    page->open();
    EXPECT_EQ(page->slot(1).general, byId(11));
    EXPECT_EQ(page->slot(2).general, nullptr);
    EXPECT_EQ(page->slot(2).name->getString(), "---");
    EXPECT_EQ(richTextWords(page->slot(2).info), "") << "an empty slot shows one \"---\", not two";
    EXPECT_FALSE(page->hasChanges());

    pick(2, byId(21));
    // The button with tag 100 in the slot's panel empties the slot. Slot 1 is emptied this way and
    // slot 2 filled before a single confirm, which has to write both.
    tap(dynamic_cast<cocos2d::ui::Button*>(page->slot(1).panel->getChildByTag(100)));
    page->confirmPage(0);
    EXPECT_EQ(camp(0)->getTeacher(1), nullptr) << "an emptied slot writes null";
    EXPECT_EQ(camp(0)->getTeacher(2), byId(21));
    EXPECT_FALSE(page->hasChanges());
    // The camp is changed directly and the page opened afterwards, so the page agrees with the
    // camp and has no change to write.
    camp(0)->setTeacher(3, byId(20));
    page->open();
    page->confirmPage(0);
    EXPECT_EQ(camp(0)->getTeacher(3), byId(20)) << "a confirm without a change does nothing";
}

TEST_F(AcademyTeacherPage, WithoutACapitalAPortraitClickDoesNothing)
{
    // The capital is kept and set again at the end, because the fixture's teardown does not
    // restore it.
    CCity* capital = camp(0)->getCapital();
    camp(0)->setCapital(nullptr);
    EXPECT_TRUE(offered(0).empty());
    // An empty list alone could also come from an open table without rows, so the table is asked
    // as well.
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
    camp(0)->setCapital(capital);
}

TEST_F(AcademyTeacherPage, TheFramesCreateThePageOfKind7)
{
    // Both pointers start as null, so a creator that fills in nothing fails the test. They are two
    // views of one object, as a node and as a combo protocol.
    cocos2d::Node* made = nullptr;
    CComboProtocol* made2 = nullptr;
    createTabPage(CAcademyUI::kPageKind, made, made2);
    EXPECT_EQ(made, page);
    EXPECT_EQ(made2, page);
}

} // namespace

TEST_F(AcademyTeacherPage, TheTeacherTableOpensOverThePageInTheDialogLayer)
{
    // In the game the page stands in a frame of the dialog layer; here it stands there itself.
    CPublicLayer* dialogs = CPublicLayer::getInstance();
    // A cocos2d node can be added to a parent only while it has none.
    ASSERT_EQ(page->getParent(), nullptr);
    dialogs->addChild(page);
    page->open();
    offered(0);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    EXPECT_EQ(table->getParent(), dialogs) << "under the dialog layer the table is drawn behind the page";
    // Local z orders can be compared only between children of the same parent. The loop climbs
    // from the page to the node directly under the dialog layer; here that is the page itself, so
    // it stops at once.
    const cocos2d::Node* holder = page;
    while (holder->getParent() != nullptr && holder->getParent() != dialogs)
        holder = holder->getParent();
    ASSERT_EQ(holder->getParent(), dialogs);
    EXPECT_GT(table->getLocalZOrder(), holder->getLocalZOrder());
    table->cancel();
    // The page is taken out of the layer before the teardown destroys its instance.
    page->removeFromParent();
}
