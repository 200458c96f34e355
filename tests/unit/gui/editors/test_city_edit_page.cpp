// The city edit page over the small world: its screen file's nodes, values within the page's limits, the army
// panel's confirm, cancel (which takes back nothing confirmed before), change of type and delete, and a discard
// that restores every city shown since opening while a save marks the campaign as edited.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/CCityEditUI.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Opens the page over cities 1 and 2, whose people are set to known numbers. As in play, an army
// edit goes through the panel and reaches the city's slot of that type only with onArmyOk, while
// onValueEntered writes to the city at once.
class CityEditPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        setAchievementsOff(0);
        page = CCityEditUI::getInstance();
        ASSERT_NE(page, nullptr);
        // Both numbers are above the page's minimum of 10,000 and differ from each other, so a
        // discard that mixed up the two cities would be noticed.
        city(1)->setPeople(50000);
        city(2)->setPeople(40000);
    }
    void TearDown() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        CCityEditUI::destroyInstance();
        setAchievementsOff(0);
        PageTest::TearDown();
    }
    void open(CCity* current) { page->openCity({city(1), city(2)}, current); }
    // A new army of that type and soldiers, confirmed in the panel.
    void addArmy(int type, int soldiers)
    {
        // The order matters: a new army has no type, and until one is chosen the soldiers button
        // is off. The confirm comes last and puts the army into the slot numbered by its type.
        page->openNewArmy();
        page->chooseArmyType(type);
        page->onArmyNumberEntered(CCityEditUI::kSoldiersTag, soldiers);
        page->onArmyOk();
    }
    bool enabled(int tag) const { return page->armyButton(tag)->isEnabled(); }
    const CArmyUnit& slot(int cityId, int type) const { return city(cityId)->getArmySlot(type); }

    CCityEditUI* page = nullptr;
};

TEST_F(CityEditPage, TheScreenFileHoldsEveryNodeThePageNeeds)
{
    std::vector<std::vector<int>> paths = {{1000}, {2000, 3563}, {2000, 1, 0}, {2000, 1, 4}, {2000, 1, 466, 1},
                                           {2000, 1, 651}, {2000, 1, 2}, {2000, 1, 3}, {2000, 1, 7}, {2000, 1, 10},
                                           {2000, 2}, {2000, 3}, {2000, 4}, {2000, 5}, {2000, 6}, {2000, 11},
                                           {2000, 12}, {2000, 10, 51}, {2000, 453, 469, 1}, {2000, 453, 0}};
    // Adds the paths 2000, 10, 0 to 2000, 10, 9; the next loop does the same for the tags 20 to
    // 29.
    for (int tag = 0; tag <= 9; ++tag)
        paths.push_back({2000, 10, tag});
    for (int tag = 20; tag <= 29; ++tag)
        paths.push_back({2000, 10, tag});
    for (int tag : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 472, 473, 474})
        paths.push_back({2000, 453, tag});
    for (int tag : {11, 5, 13, 14, 15, 16, 17, 18, 4186})
        paths.push_back({2000, 1, tag});
    // Comparing with an empty list makes a failure print all missing paths together instead of
    // stopping at the first.
    EXPECT_EQ(pagetest::missingScreenPaths(CCityEditUI::kScreenFile, paths), std::vector<std::string>{});
}

// The nearest text ending left of the value on its line that the page does not fill itself, or null.
cocos2d::ui::Text* captionBefore(cocos2d::Node* value)
{
    // Tags of texts that hold values. Without this list the number to the left of a value could
    // pass for its caption; the tags 20 to 29 are left out further down for the same reason.
    const std::vector<int> filled = {651, 2, 3, 5, 7, 11, 12, 13, 14, 15, 16, 17, 18, 4186, 21, 51};
    const cocos2d::Rect box = value->getBoundingBox();
    cocos2d::ui::Text* nearest = nullptr;
    // Only siblings are looked at, because a bounding box is given in the parent's coordinates and
    // the boxes can be compared directly only under one parent.
    for (cocos2d::Node* sibling : value->getParent()->getChildren()) {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(sibling);
        if (text == nullptr || !text->isVisible() || text->getString().empty() ||
            std::find(filled.begin(), filled.end(), text->getTag()) != filled.end() ||
            (text->getTag() >= 20 && text->getTag() <= 29))
            continue;
        const cocos2d::Rect other = text->getBoundingBox();
        // On the same line means that the centres are at most half the value's height apart: a
        // value 20 high centred at y 100 accepts centres from 90 to 110. A text that reaches past
        // the value's left edge is no caption either.
        if (std::abs(other.getMidY() - box.getMidY()) > box.size.height / 2 || other.getMaxX() > box.getMinX())
            continue;
        // The rightmost end wins: of two texts ending at x 40 and x 90 before a value that starts
        // at 120, the one ending at 90 is kept.
        if (nearest == nullptr || other.getMaxX() > nearest->getBoundingBox().getMaxX())
            nearest = text;
    }
    return nearest;
}

// Each number the header shows from the city's columns, and the garrison's army count and soldiers beside the
// add button, stands after a caption of its own on its line; the column with nothing to show for a city is not
// shown at all.
TEST_F(CityEditPage, EveryNumberOfTheHeaderAndTheGarrisonReadsAfterItsCaption)
{
    open(city(1));
    cocos2d::Node* info = page->getPanel()->getChildByTag(1);
    ASSERT_NE(info, nullptr);
    std::vector<cocos2d::Node*> values;
    for (int tag : {13, 14, 15, 16, 17, 4186})
        values.push_back(info->getChildByTag(tag));
    for (int tag : {21, 51})
        values.push_back(page->getValuesPage()->getChildByTag(tag));
    std::vector<cocos2d::ui::Text*> captions;
    for (cocos2d::Node* value : values) {
        ASSERT_NE(value, nullptr);
        cocos2d::ui::Text* caption = captionBefore(value);
        ASSERT_NE(caption, nullptr) << "no caption before the value of tag " << value->getTag();
        // Each caption may serve one value only. Two numbers side by side behind a single caption
        // would both find it, and the second is caught here.
        EXPECT_EQ(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption->getString();
        captions.push_back(caption);
    }
    EXPECT_FALSE(info->getChildByTag(18)->isVisible());
}

TEST_F(CityEditPage, AValueTakesOnlyWhatTheDialogAllowsAndOnlyAChangeCounts)
{
    open(city(1));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getCurrentCity(), city(1));
    // Only the opening of the dialog is tested through the button. The pad is then hidden without
    // an answer, and the entries below go straight to the handler that receives its result.
    page->onValueButton(0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getValue(), 50000) << "the dialog starts at the city's people";
    EXPECT_TRUE(pad->hasResultDelegate());
    pad->hide();

    page->onValueEntered(0, 50000);
    EXPECT_FALSE(page->valuesChanged()) << "the same value changes nothing";
    // A number out of range is refused and not pulled to the limit: the people stay at 50,000 and
    // do not become 10,000. The change mark is checked after each refusal, before the first
    // accepted entry sets it for good.
    page->onValueEntered(0, 5000);
    EXPECT_EQ(city(1)->getPeople(), 50000) << "people 5,000 is below the minimum of 10,000";
    EXPECT_FALSE(page->valuesChanged());
    page->onValueEntered(0, 20000);
    EXPECT_EQ(city(1)->getPeople(), 20000);
    EXPECT_TRUE(page->valuesChanged());
    page->onValueEntered(2, 99999999);
    EXPECT_EQ(city(1)->getMoney(), 99999999);
    // One above the limit is refused as a whole, so the support keeps its 0 and does not rise to
    // 1,000.
    page->onValueEntered(7, 1001);
    EXPECT_EQ(city(1)->getSupport(), 0) << "support stops at 1,000";
    auto* people = dynamic_cast<cocos2d::ui::Text*>(page->getValuesPage()->getChildByTag(20));
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(people->getString(), "20000");
    auto* headerPeople = dynamic_cast<cocos2d::ui::Text*>(page->getPanel()->getChildByTag(1)->getChildByTag(4186));
    ASSERT_NE(headerPeople, nullptr);
    EXPECT_EQ(headerPeople->getString(), "20000") << "the header's people follow the edit";
}

TEST_F(CityEditPage, CancellingTheArmyPanelKeepsArmiesConfirmedEarlier)
{
    open(city(1));
    addArmy(3, 4000);
    EXPECT_TRUE(page->armiesChanged());
    EXPECT_EQ(slot(1, 3).soldiers, 4000);
    // A second confirmed army in another slot shows that cancelling the panel of type 3 leaves the
    // rest of the garrison alone.
    addArmy(5, 2000);

    page->openArmy(3);
    EXPECT_TRUE(page->getArmyPanel()->isVisible());
    EXPECT_FALSE(enabled(CCityEditUI::kArmyOkTag)) << "nothing edited yet";
    EXPECT_TRUE(enabled(CCityEditUI::kArmyDeleteTag));
    // The panel works on its own copy of the army. The 9,000 exists only there until onArmyOk,
    // which is why the cancel has nothing to undo in the city.
    page->onArmyNumberEntered(CCityEditUI::kSoldiersTag, 9000);
    EXPECT_TRUE(enabled(CCityEditUI::kArmyOkTag));
    page->onArmyCancel();
    EXPECT_FALSE(page->getArmyPanel()->isVisible());
    EXPECT_EQ(slot(1, 3).soldiers, 4000) << "the panel's edit never reached the city";
    EXPECT_EQ(slot(1, 5).soldiers, 2000) << "an army confirmed earlier stays";
}

TEST_F(CityEditPage, AChangeOfTypeMovesTheArmyAndDeletingEmptiesItsSlot)
{
    open(city(1));
    addArmy(3, 4000);
    page->openArmy(3);
    // The refused type leaves the edited army at 3, so the next choice still counts as a change
    // from 3 to 6.
    page->chooseArmyType(10);
    EXPECT_EQ(page->getEditedArmy().armyType, 3) << "a special type is never taken";
    page->chooseArmyType(6);
    EXPECT_FALSE(enabled(CCityEditUI::kArmyDeleteTag)) << "delete is off once the type changed";
    page->onArmyOk();
    EXPECT_EQ(slot(1, 6).soldiers, 4000);
    EXPECT_EQ(slot(1, 3).soldiers, 0);
    // A slot left by a change of type is not all zeros: it has no soldiers, but 30 in both exp and
    // morale. A deleted army, checked below, leaves 0 in all of these fields.
    EXPECT_EQ(slot(1, 3).exp, 30);
    EXPECT_EQ(slot(1, 3).morale, 30);

    page->openArmy(6);
    page->onArmyDelete();
    EXPECT_EQ(slot(1, 6).soldiers + slot(1, 6).wounded + slot(1, 6).exp + slot(1, 6).morale, 0);

    // A new army starts with nothing to confirm, delete or count, so cancel is the way out until a
    // type is chosen.
    page->openNewArmy();
    EXPECT_FALSE(enabled(CCityEditUI::kSoldiersTag)) << "no type chosen yet";
    EXPECT_FALSE(enabled(CCityEditUI::kArmyOkTag));
    EXPECT_FALSE(enabled(CCityEditUI::kArmyDeleteTag));
    EXPECT_TRUE(enabled(CCityEditUI::kArmyCancelTag));
}

TEST_F(CityEditPage, DiscardRestoresEveryCityShownSinceOpeningAndSaveMarksTheCampaign)
{
    open(city(1));
    page->onCloseRequest();
    EXPECT_FALSE(page->isVisible()) << "closing without an edit closes at once";

    open(city(1));
    page->onValueEntered(0, 20000);
    addArmy(3, 4000);
    // Switching cities neither asks nor drops the edits made so far. The page has to remember the
    // first city's people and armies as they were at opening to restore them later.
    page->setCurrentCity(city(2));
    page->onValueEntered(0, 30000);
    page->onCloseRequest();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "an edit asks first";
    // The page's handler is called directly: 0 must leave page and edits in place, and only 1
    // discards them. Both answers can be tried in one run because the first changes nothing.
    page->onDiscardAnswer(0);
    EXPECT_TRUE(page->isVisible()) << "another answer keeps the page";
    page->onDiscardAnswer(1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(city(1)->getPeople(), 50000) << "the city edited before the current one too";
    EXPECT_EQ(slot(1, 3).soldiers, 0);
    EXPECT_EQ(city(2)->getPeople(), 40000);
    EXPECT_EQ(achievementsOff(), 0) << "a discard marks nothing";

    // Nothing is edited in this round, so the mark of 1 comes from onSave itself and does not
    // depend on valuesChanged or armiesChanged.
    open(city(2));
    page->onSave();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(achievementsOff(), 1) << "a save marks the campaign even without an edit";
}

} // namespace
