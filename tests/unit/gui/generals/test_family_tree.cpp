// The family tree on a small lineage of four generations: who is shown where, how the layout makes room for
// a cousin's family, folding, zoom and the tip, and a loop in the family links.
#include "../PageFixture.h"

#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/generals/CFamilyTreeUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/generals/FamilyTree.h"
#include "gui/generals/GeneralDetailsOpeners.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <algorithm>
#include <map>

namespace {

// The year is fixed so that ages are known: general 57, born in 292, is 8.
constexpr int kYear = 300;

// The lineage of founder 40. His wives 41 (70), 42 (dead, 75), 43 (60) and 44 (65); his children 45 (born
// 250), 46 and 47 (both 255) and his daughter 48 (260), who is married to 49 of another clan. 45 (wife 54 of
// another clan) has 50, 51 and 56; 47 has 52. 51 has 57, 58 and 59; 52 has 60.
class FamilyTree : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The campaign is shared with other tests, so its year is kept here and put back in
        // TearDown.
        m_year = campaignInPlay().year;
        campaignInPlay().year = kYear;
        const std::map<int, int> births = {{40, 220}, {41, 230}, {42, 225}, {43, 240}, {44, 235}, {45, 250}, {46, 255},
                                           {47, 255}, {48, 260}, {49, 258}, {50, 270}, {51, 272}, {52, 275}, {54, 252},
                                           {56, 274}, {57, 292}, {58, 293}, {59, 294}, {60, 295}, {61, 280}, {62, 230}};
        // The map runs through the ids upwards, so general(40) has been called before any later id
        // is pointed at byId(40).
        for (const auto& [id, birth] : births) {
            CGeneral* g = general(id);
            g->birth = birth;
            g->personalstate = 3;
            g->sex = 1;
            g->ancestors = byId(40);
            g->pedigreeancestors = byId(40);
            g->configancestors = byId(40);
        }
        // The loop above gave everyone sex 1; these are the women. General 49, the daughter's
        // husband, stays a man.
        for (int id : {41, 42, 43, 44, 48, 54})
            byId(id)->sex = 0;
        // State 6 with a death year marks the dead wife, against 3 for the living. She must not
        // appear among the spouses, and her tip shows both years.
        byId(42)->personalstate = 6;
        byId(42)->deathyear = 280;
        // The other clan has 62 as its ancestor, himself included. This needs its own pass, as 62
        // comes last in the map. Their configancestors still point to 40.
        for (int id : {49, 54, 61, 62}) {
            byId(id)->ancestors = byId(62);
            byId(id)->pedigreeancestors = nullptr;
        }
        // Links go one way only: 40 lists his wives, but they do not list him. The marriages of 48
        // with 49 and of 45 with 54 are entered from both sides.
        link(40, {41, 42, 43, 44}, {45, 46, 47, 48});
        link(48, {49}, {});
        link(49, {48}, {61});
        link(45, {54}, {50, 51, 56});
        // The mother lists the same three children as 45, so the tests can see that they are
        // placed once, under him.
        link(54, {45}, {50, 51, 56});
        link(47, {}, {52});
        link(51, {}, {57, 58, 59});
        link(52, {}, {60});
    }
    void TearDown() override
    {
        // The screen goes first, while the generals its tree points to are still there.
        CFamilyTreeUI::destroyInstance();
        campaignInPlay().year = m_year;
        PageTest::TearDown();
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Adds to the lists without clearing them, so a test can call it again to extend the lineage
    // of SetUp. Both ids must already exist, as the pointers are used unchecked.
    static void link(int id, std::vector<int> spouses, std::vector<int> children)
    {
        for (int s : spouses)
            byId(id)->wife.push_back(byId(s));
        for (int c : children)
            byId(id)->child.push_back(byId(c));
    }
    // Returns nullptr for a general who has no node of his own, as is the case for a wife from
    // outside.
    static const TFamilyNode* nodeOf(const TFamilyTree& tree, int id)
    {
        for (const auto& node : tree.nodes)
            if (node->general->id == id)
                return node.get();
        return nullptr;
    }
    static std::vector<int> idsOf(const std::vector<TFamilyNode*>& row)
    {
        std::vector<int> ids;
        for (const TFamilyNode* n : row)
            ids.push_back(n->general->id);
        return ids;
    }
    int m_year = 0;
};

TEST_F(FamilyTree, GenerationsSpousesAndChildrenInTheirOrder)
{
    // Asked for a member of the youngest generation, to show that the build climbs to the founder
    // first.
    const std::unique_ptr<TFamilyTree> tree = familytree::build(byId(57));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->root->general, byId(40)) << "the lineage's root, not the general asked for";
    ASSERT_EQ(tree->generations.size(), 4u);
    // Brothers of one birth year stand with the higher id first; the daughter's child by her husband of
    // another clan is nowhere, and 45's children stand under him, not under their mother.
    EXPECT_EQ(idsOf(tree->generations[1]), (std::vector<int>{45, 47, 46, 48}));
    // The row follows the order of the parents, then birth: 45's children of 270, 272 and 274 come
    // before 47's child 52.
    EXPECT_EQ(idsOf(tree->generations[2]), (std::vector<int>{50, 51, 56, 52}));
    EXPECT_EQ(idsOf(tree->generations[3]), (std::vector<int>{57, 58, 59, 60}));
    // Of four wives the three living show, oldest first.
    EXPECT_EQ(tree->root->spouses, (std::array<CGeneral*, 3>{byId(41), byId(44), byId(43)}));
    EXPECT_EQ(nodeOf(*tree, 48)->spouses[0], byId(49)) << "a daughter of the clan shows her husband";
    // Only her clan is changed, not her marriage, so the missing husband in the second tree comes
    // from the clan check.
    byId(48)->ancestors = byId(62);
    const std::unique_ptr<TFamilyTree> other = familytree::build(byId(40));
    EXPECT_EQ(nodeOf(*other, 48)->spouses[0], nullptr) << "a woman of another clan shows none";
}

TEST_F(FamilyTree, AParentMovesRightForACousinsFamilyAndHisFatherWithHim)
{
    std::unique_ptr<TFamilyTree> tree = familytree::build(byId(40));
    // Columns are set here, so it has to run before column or position() is read.
    familytree::layout(*tree);
    // A first child stands under its parent. 51's three children take columns 1 to 3, so 60 lands
    // on 4; his father 52 and grandfather 47 move there with him, and 46 and 48 follow on 5 and 6.
    const std::map<int, int> columns = {{40, 0}, {45, 0}, {47, 4}, {46, 5}, {48, 6}, {50, 0}, {51, 1},
                                        {56, 2}, {52, 4}, {57, 1}, {58, 2}, {59, 3}, {60, 4}};
    for (const auto& [id, column] : columns) {
        const TFamilyNode* n = nodeOf(*tree, id);
        ASSERT_NE(n, nullptr) << id;
        EXPECT_EQ(n->column, column) << id;
        const cocos2d::Vec2 at = familytree::position(*n);
        EXPECT_FLOAT_EQ(at.x, 155.f + 270.f * static_cast<float>(column)) << id;
        // Generations count from 1 and rows go downwards. 52, in column 4 of generation 3, stands
        // at x = 155 + 1080 = 1235 and y = -217.5 - 690 = -907.5.
        EXPECT_FLOAT_EQ(at.y, -217.5f - 345.f * static_cast<float>(n->generation - 1)) << id;
    }
}

TEST_F(FamilyTree, ALoopBackIntoTheLineageEndsTheBuild)
{
    // The youngest now lists the founder and 45 as children, and 56 gets a cousin as spouse and
    // his own brother as child; a build that did not remember whom it had placed would go round
    // without end or place people twice.
    link(60, {}, {40, 45});
    link(56, {52}, {51});
    const std::unique_ptr<TFamilyTree> tree = familytree::build(byId(40));
    ASSERT_TRUE(tree);
    // 1 + 4 + 4 + 4 over the four generations; spouses from outside are held by their partner's
    // node and add none.
    EXPECT_EQ(tree->nodes.size(), 13u) << "every general once";
    EXPECT_EQ(familytree::build(nullptr), nullptr);
}

TEST_F(FamilyTree, TheScreenFoldsZoomsAndTips)
{
    installGeneralDetailsOpeners();
    ASSERT_TRUE(CGernalDetailsUI::familyTreeOpener);
    CGernalDetailsUI::familyTreeOpener(byId(57));
    // The opener is a static hook, so it is taken out again once used and does not stay set for
    // other tests.
    removeGeneralDetailsOpeners();
    CFamilyTreeUI* screen = CFamilyTreeUI::getInstance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible()) << "the details screen's button opens the tree";
    EXPECT_EQ(screen->headerName()->getString(), pagetext::fullName(byId(40)));
    // Belongs to the screen and is gone after close(), so neither it nor its nodes may be used
    // past that call.
    const TFamilyTree& tree = *screen->tree();
    std::map<int, cocos2d::Vec2> before;
    for (const auto& node : tree.nodes) {
        cocos2d::Node* card = screen->cardOf(node.get());
        ASSERT_TRUE(card && card->isVisible()) << node->general->id;
        EXPECT_EQ(card->getPosition(), familytree::position(*node)) << node->general->id;
        before[node->general->id] = card->getPosition();
    }
    int spouses = 0;
    // Spouses are children of the card named "wife"; the dead one is left out, so three of four
    // are counted.
    for (cocos2d::Node* child : screen->cardOf(tree.root)->getChildren())
        spouses += child->getName() == "wife" ? 1 : 0;
    EXPECT_EQ(spouses, 3);
    const std::size_t buttons = screen->buttonLayer()->getChildrenCount();
    // The parents are 40, 45, 47, 51 and 52.
    EXPECT_EQ(buttons, 5u) << "one under each parent";

    // Folding 45 hides his descendants, their lines and buttons, and keeps his own button.
    const TFamilyNode* folded = nodeOf(tree, 45);
    cocos2d::ui::Button* fold = nullptr;
    // A button carries the node it folds as user data, which is how it is matched to 45.
    for (cocos2d::Node* b : screen->buttonLayer()->getChildren())
        if (b->getUserData() == folded)
            fold = dynamic_cast<cocos2d::ui::Button*>(b);
    ASSERT_NE(fold, nullptr);
    const int lines = screen->lineCount();
    screen->onFold(fold);
    for (int id : {50, 51, 56, 57, 58, 59})
        EXPECT_FALSE(screen->cardOf(nodeOf(tree, id))->isVisible()) << id;
    // Positions are compared as well, since folding hides cards without laying the tree out again.
    for (int id : {40, 45, 46, 47, 48, 52, 60}) {
        EXPECT_TRUE(screen->cardOf(nodeOf(tree, id))->isVisible()) << id;
        EXPECT_EQ(screen->cardOf(nodeOf(tree, id))->getPosition(), before[id]) << id;
    }
    EXPECT_EQ(screen->buttonLayer()->getChildrenCount(), buttons - 1) << "51's button goes, 45's stays";
    EXPECT_LT(screen->lineCount(), lines);
    // Looked up anew, because the set of buttons changed with the fold and the old pointer may no
    // longer be in the layer.
    for (cocos2d::Node* b : screen->buttonLayer()->getChildren())
        if (b->getUserData() == folded)
            fold = dynamic_cast<cocos2d::ui::Button*>(b);
    screen->onFold(fold);
    EXPECT_EQ(screen->lineCount(), lines);
    EXPECT_EQ(screen->buttonLayer()->getChildrenCount(), buttons);
    for (const auto& node : tree.nodes)
        EXPECT_TRUE(screen->cardOf(node.get())->isVisible());

    // The zoom stays between the minimum that shows the tree whole (never below 0.3) and 1.0.
    EXPECT_GE(screen->zoomMinimum(), CFamilyTreeUI::kZoomFloor);
    EXPECT_LE(screen->zoomMinimum(), 1.f);
    // Values outside the range are pulled to its nearer end: 4 becomes 1, and 0.01 becomes the
    // minimum.
    screen->setZoom(4.f);
    EXPECT_FLOAT_EQ(screen->zoom(), 1.f);
    screen->setZoom(0.01f);
    EXPECT_FLOAT_EQ(screen->zoom(), screen->zoomMinimum());

    // The tip: a dead wife's age at death and both years; a living person's current age and "?".
    CGeneralHead* dead = CGeneralHead::createHead(8);
    dead->setUserData(byId(42));
    screen->cardOf(tree.root)->addChild(dead);
    screen->onCardTouch(dead, cocos2d::ui::Widget::TouchEventType::BEGAN);
    ASSERT_TRUE(screen->tipLayer()->isVisible());
    auto* years = dynamic_cast<cocos2d::ui::Text*>(screen->tipPanel()->getChildByTag(1));
    // Her age is taken at death, 280 - 225 = 55, and not from the current year, which would give
    // 75.
    EXPECT_NE(years->getString().find("55 (225 - 280)"), std::string::npos) << years->getString();
    screen->onCardTouch(screen->cardOf(nodeOf(tree, 57)), cocos2d::ui::Widget::TouchEventType::BEGAN);
    // The same text is filled again for the next person: 300 - 292 = 8, with "?" for the open end.
    EXPECT_NE(years->getString().find("8 (292 - ?)"), std::string::npos) << years->getString();
    screen->onCardTouch(dead, cocos2d::ui::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(screen->tipLayer()->isVisible());
    screen->close();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->tree(), nullptr);
}

TEST_F(FamilyTree, AWideTreeZoomsOutNoFurtherThan03AndALoneGeneralStandsAlone)
{
    // Thirty more children make 34 for the founder. At 270 units a column the tree is over 9000
    // units wide, so the zoom stops at its floor.
    for (int id = 70; id < 100; ++id) {
        general(id)->birth = 260;
        byId(id)->personalstate = 3;
        byId(40)->child.push_back(byId(id));
    }
    CFamilyTreeUI* screen = CFamilyTreeUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->open(byId(40));
    EXPECT_FLOAT_EQ(screen->zoomMinimum(), 0.3f);
    // Opened over the tree still showing, which it replaces. 62 has no children or spouse, so his
    // tree is a single node.
    screen->open(byId(62));
    ASSERT_NE(screen->tree(), nullptr);
    EXPECT_EQ(screen->tree()->nodes.size(), 1u);
    EXPECT_FLOAT_EQ(screen->zoomMinimum(), 1.f) << "the content is raised to the view";
    // The heading still names 40. Of 62's three ancestor fields, only configancestors points to
    // him.
    EXPECT_EQ(screen->headerName()->getString(), pagetext::fullName(byId(40)));
    screen->close();
}

} // namespace
