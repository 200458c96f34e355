// The contact page over the test world (camp 0 with cities 1 and 2): who may be chosen for a brotherhood or a
// marriage, the gains rolled from the gift's level and shown before the OK, and the OK that binds the generals,
// applies exactly the gains shown and takes one piece of the gift from the storehouse.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/officers/CGeneralContactUI.h"
#include "gui/pages/TabPages.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares pointers, so it finds that very general and not one with equal values.
bool has(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

// The tests share a page, the current year and a list of the gifts they create. The candidate
// rules are asked of the page's static methods; the tests of gains and results open the page in
// its frame, pick through the tables and confirm.
class ContactPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Other suites swap in tables of their own: the gifts come from the shipped one.
        CItemManager::getInstance()->loadItems();
        CGeneralContactUI::registerPage();
        page = CGeneralContactUI::getInstance();
        ASSERT_NE(page, nullptr);
        // An age is the year minus the birth, so adding the leader's age to his birth gives the
        // world's current year. The loop below then makes these three generals exactly 40.
        year = leader(0)->getAge() + leader(0)->birth;
        for (CGeneral* g : {leader(0), officer(1), officer(2)})
            g->birth = year - 40;
    }
    void TearDown() override
    {
        // The gifts were created by the tests through the manager, so they are handed back to it
        // here.
        for (CGameItem* item : made)
            CGameItemManager::getInstance()->deleteItem(item);
        // A test may end with the gift table open, as the one with the three sisters does.
        if (CGameElementList* table = CGameElementList::getItemList())
            table->closeList();
        CGeneralContactUI::destroyInstance();
        CGeneralContactUI::unregisterPage();
        PageTest::TearDown();
    }
    // An officer of the player's camp in city 1, of that sex and age, with no relations yet.
    CGeneral* addOfficer(int id, int sex, int age = 30)
    {
        CGeneral* g = general(id);
        // Camp, city and the serving state are set together, so that the general counts as an
        // officer of the player's camp and only the rule under test can keep him off a list.
        g->setCamp(camp(0));
        city(1)->addOfficer(g);
        g->setPersonalState(CGeneral::kServing);
        g->sex = sex;
        // The age is set through the birth: the default 30 gives year - 30, well above the 16
        // needed for a marriage.
        g->birth = year - age;
        return g;
    }
    static void friends(CGeneral* a, CGeneral* b, int value = 300)
    {
        // Each general keeps his own value for the other, so a friendship needs both calls. Tests
        // of a one-sided relation set just one of them.
        a->setRelationWith(b, value);
        b->setRelationWith(a, value);
    }
    // A gift made from its definition and put in the storehouse, count pieces.
    CGameItem* stock(int definition, int count)
    {
        CGameItem* item = CGameItemManager::getInstance()->createItemFromDefinition(definition);
        // A fatal check cannot be used in a function that returns a value, so the failure is
        // recorded and null returned. Callers that need the gift check it themselves.
        EXPECT_NE(item, nullptr) << "definition " << definition;
        if (item == nullptr)
            return nullptr;
        // Remembered so that TearDown can delete it, even when the page has used up its pieces.
        made.push_back(item);
        camp(0)->addItem(item, count);
        return item;
    }
    int storeCount(const CGameItem* item) const
    {
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == item)
                return entry.count;
        // An item without an entry counts as 0, so a used-up gift and one never stored look the
        // same.
        return 0;
    }
    // Picks the general for the slot through the candidates' table, as a click on the portrait and a row does.
    void pick(int tab, int slot, CGeneral* g)
    {
        // The click only opens the candidates' table; the slot is filled when the table is
        // confirmed.
        page->onHeadClicked(tab, slot);
        pickInTable(CGameElementList::getMain(), g);
    }
    std::vector<CGeneral*> candidatesFor(int tab, int slot)
    {
        page->onHeadClicked(tab, slot);
        CGameElementList* table = CGameElementList::getMain();
        std::vector<CGeneral*> out;
        for (int i = 0; table && i < table->getInnerList()->getItemCount(); ++i)
            out.push_back(static_cast<CGeneral*>(table->getInnerList()->getItem(i)));
        if (table)
            table->closeList();
        return out;
    }
    void chooseGift(int tab, CGameItem* item)
    {
        page->openGiftTable(tab);
        CGameElementList* table = CGameElementList::getItemList();
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        rows->clearSelection();
        // The rows hold records that point to an item, not the item itself, so the comparison goes
        // through the record. The candidates' table differs: its rows are the generals.
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (static_cast<TItemHolderRecord*>(rows->getItem(i))->item == item)
                rows->addToSelection(i);
        table->confirm(false);
    }
    // Gives -1 when nothing has been shown, so a test that expects an illustration fails instead
    // of reading an empty list.
    int lastIllustration() const { return illustrations.shown.empty() ? -1 : illustrations.shown.back(); }
    // A frame without its first button counts as not enabled.
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    void openOnTab(int tab)
    {
        openBaseFrame2Menu(14, city(1), 0, 2);
        page->showPage(2);
        // The brotherhood tab needs no selection here. Choosing a tab also empties it, so a test
        // picks its generals after this call.
        if (tab == CGeneralContactUI::kMarriageTab)
            page->selectTab(tab, true);
    }

    CGeneralContactUI* page = nullptr;
    // The world's current year, from which births are worked out for a wanted age.
    int year = 0;
    // Gifts created by stock, deleted in TearDown.
    std::vector<CGameItem*> made;
};

TEST_F(ContactPage, TheBrotherhoodCandidatesFollowTheRulesOfTheFirstGeneral)
{
    CGeneral* p = addOfficer(20, 0);
    struct Case {
        const char* what;
        int sex;
        int toward, back; // relation values p -> g and g -> p; 0 leaves the entry out
        bool listed;
    };
    // Each row breaks at most one rule. Hostility is tried from either side, and a value of -100
    // is still friendly enough while -600 is not. The general with no entry for p is refused
    // although p likes him, so a missing relation does not count as 0 here.
    const Case cases[] = {
        {"friends both ways", 0, 300, 300, true},     {"of the other sex", 1, 300, 300, false},
        {"hostile in p's eyes", 0, -600, 300, false}, {"no entry for p", 0, 300, 0, false},
        {"hostile toward p", 0, 300, -600, false},    {"just friendly enough", 0, -100, -100, true},
    };
    int id = 21;
    // This local list hides the fixture's list of gifts. It pairs each case with its general so
    // that the results can be checked after one call.
    std::vector<std::pair<const Case*, CGeneral*>> made;
    for (const Case& c : cases) {
        CGeneral* g = addOfficer(id++, c.sex);
        if (c.toward)
            p->setRelationWith(g, c.toward);
        if (c.back)
            g->setRelationWith(p, c.back);
        made.emplace_back(&c, g);
    }
    // Three more that p likes and who like him: sworn already, his son, of his clan.
    CGeneral* sworn = addOfficer(id++, 0);
    CGeneral* other = addOfficer(id++, 0);
    // Only one of the two gets the entry, which is enough for him to count as sworn.
    sworn->brother.push_back(other);
    CGeneral* son = addOfficer(id++, 0);
    // The son's father is set but p's own list of children is not, so the kinship has to be found
    // from the candidate's side.
    son->father = p;
    CGeneral* clansman = addOfficer(id++, 0);
    // The founder points to himself and the clansman to the same founder; the shared ancestor is
    // what makes them one clan.
    p->ancestors = p;
    clansman->ancestors = p;
    // Friendship both ways rules out a missing relation as the cause, so each of the three is
    // refused for his own reason.
    for (CGeneral* g : {sworn, son, clansman})
        friends(p, g);
    const std::vector<CGeneral*> listed = CGeneralContactUI::brotherCandidates({p});
    for (const auto& [c, g] : made)
        EXPECT_EQ(has(listed, g), c->listed) << c->what;
    EXPECT_FALSE(has(listed, sworn)) << "sworn to another already";
    EXPECT_FALSE(has(listed, son)) << "his own son";
    EXPECT_FALSE(has(listed, clansman)) << "of his clan";
    // The first pick lists every officer of the camp with no sworn brother.
    const std::vector<CGeneral*> first = CGeneralContactUI::brotherCandidates({});
    EXPECT_TRUE(has(first, p));
    EXPECT_TRUE(has(first, leader(0)));
    // A sworn general is kept off the list from the first pick on, not just once a partner is
    // known.
    EXPECT_FALSE(has(first, sworn));
}

TEST_F(ContactPage, TheThirdBrotherMustBeFriendsWithBoth)
{
    CGeneral* q = addOfficer(20, 1);
    CGeneral* r = addOfficer(21, 1);
    CGeneral* both = addOfficer(22, 1);
    CGeneral* onlyQ = addOfficer(23, 1);
    friends(q, r);
    friends(q, both);
    friends(r, both);
    friends(q, onlyQ);
    const std::vector<CGeneral*> third = CGeneralContactUI::brotherCandidates({q, r});
    // The whole list is compared, so it also shows that q and r are not offered again and that a
    // friend of q alone is left out.
    EXPECT_EQ(third, std::vector<CGeneral*>{both});
}

TEST_F(ContactPage, TheSpouseCandidatesByTheOtherSlot)
{
    CGeneral* man = addOfficer(20, 0);
    // The ages 15 and 16 lie on the two sides of the limit.
    CGeneral* boy = addOfficer(21, 0, 15);
    CGeneral* youth = addOfficer(22, 0, 16);
    CGeneral* woman = addOfficer(23, 1);
    CGeneral* wife = addOfficer(24, 1);
    CGeneral* husband = addOfficer(25, 0);
    marryGenerals(husband, wife);
    CGeneral* hostile = addOfficer(26, 1);
    // Only her view of him is set. Hostility from one side is enough to keep her off his list.
    hostile->setRelationWith(man, -600);
    CGeneral* daughter = addOfficer(27, 1);
    // The tie is entered on both sides, as father of the daughter and as child of the man.
    daughter->father = man;
    man->child.push_back(daughter);

    const std::vector<CGeneral*> first = CGeneralContactUI::spouseCandidates({});
    EXPECT_TRUE(has(first, man));
    EXPECT_TRUE(has(first, youth)) << "16 is old enough";
    EXPECT_FALSE(has(first, boy)) << "15 is not";
    EXPECT_FALSE(has(first, woman)) << "with no slot set only men are offered";
    EXPECT_TRUE(has(first, husband)) << "a man may have up to three wives";

    // With one slot filled the list holds the other sex. The limit on existing marriages differs:
    // a woman already married is left out here, while a married man is still offered to a woman
    // below.
    const std::vector<CGeneral*> forMan = CGeneralContactUI::spouseCandidates({man});
    EXPECT_TRUE(has(forMan, woman)) << "a missing relation counts as 0";
    EXPECT_FALSE(has(forMan, wife)) << "a married woman is not offered to a man";
    EXPECT_FALSE(has(forMan, hostile));
    EXPECT_FALSE(has(forMan, daughter)) << "his daughter";
    EXPECT_FALSE(has(forMan, youth)) << "the same sex";

    const std::vector<CGeneral*> forWoman = CGeneralContactUI::spouseCandidates({woman});
    EXPECT_TRUE(has(forWoman, husband)) << "a married man may take another wife";
    EXPECT_TRUE(has(forWoman, man));
}

TEST_F(ContactPage, TheRollsFollowTheGiftLevel)
{
    // The seed makes the rolls repeatable.
    seedRandom(7);
    struct Case {
        int level;
        std::set<int> brotherhood, marriage;
    };
    // The range moves up by one at level 4 and again at level 6. A brotherhood has three possible
    // values and a marriage the lower two of them, so level 5 gives 2 to 4 or 2 to 3. The cases
    // take both sides of each step.
    const Case cases[] = {{1, {1, 2, 3}, {1, 2}}, {3, {1, 2, 3}, {1, 2}}, {4, {2, 3, 4}, {2, 3}},
                          {5, {2, 3, 4}, {2, 3}}, {6, {3, 4, 5}, {3, 4}}, {9, {3, 4, 5}, {3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::set<int> brotherhood, marriage;
        // With 400 rolls for two or three values, each one turns up in practice, so comparing
        // whole sets checks that no value is missing as well as that none lies outside.
        for (int n = 0; n < 400; ++n) {
            brotherhood.insert(CGeneralContactUI::rollBrotherhoodValue(c.level));
            marriage.insert(CGeneralContactUI::rollMarriageValue(c.level));
        }
        EXPECT_EQ(brotherhood, c.brotherhood);
        EXPECT_EQ(marriage, c.marriage);
    }
    struct Charm {
        int sum;
        float factor;
    };
    // Up to a sum of 120 the factor stays 1. Above it the factor is 1 + tanh((sum - 120) / 50):
    // 170 gives tanh(1), about 1.76 in all, and 400 gives tanh(5.6), just under the ceiling of 2.
    for (const Charm& c :
         {Charm{0, 1.f}, Charm{120, 1.f}, Charm{170, 1.f + std::tanh(1.f)}, Charm{400, 1.f + std::tanh(5.6f)}})
        EXPECT_FLOAT_EQ(CGeneralContactUI::charmFactor(c.sum), c.factor) << c.sum;
}

TEST_F(ContactPage, ThreeBrothersShowTheirGainsAndTheOkAppliesExactlyThose)
{
    seedRandom(11);
    CGeneral* a = addOfficer(20, 0);
    CGeneral* b = addOfficer(21, 0);
    CGeneral* c = addOfficer(22, 0);
    friends(a, b);
    friends(a, c);
    friends(b, c);
    // Each brother gets one outstanding ability, a different one for each, so it is clear from
    // whom a gain comes.
    a->ability[3] = 90;
    b->ability[7] = 90;
    c->ability[12] = 90;
    CGameItem* gift = stock(3006, 2); // a dish of level 6
    ASSERT_NE(gift, nullptr);
    openOnTab(CGeneralContactUI::kBrotherhoodTab);
    pick(0, 0, a);
    pick(0, 1, b);
    pick(0, 2, c);
    // The three are complete but there is no gift yet, so the lines show no gain and the OK stays
    // off.
    EXPECT_EQ(page->lineWords(0, 0).find("+0") != std::string::npos, true) << "no gift: nothing to gain";
    EXPECT_FALSE(confirmEnabled());
    chooseGift(0, gift);
    ASSERT_EQ(page->gift(), gift);
    EXPECT_TRUE(confirmEnabled());
    // Each learns the best abilities of the two others, taken in slot order and going round: the
    // second brother gets 12 from the third and then 3 from the first.
    const int expected[3][2] = {{7, 12}, {12, 3}, {3, 7}};
    int before[3][30];
    CGeneral* brothers[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        const CGeneralContactUI::Slot& s = page->slot(0, k);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(s.ability[n], expected[k][n]) << k << "/" << n;
            EXPECT_GE(s.gain[n], 3) << "a level-6 gift gives 3 to 5";
            EXPECT_LE(s.gain[n], 5);
            EXPECT_NE(page->lineWords(0, 2 * k + n).find("+" + std::to_string(s.gain[n])), std::string::npos);
        }
        std::copy(brothers[k]->ability, brothers[k]->ability + 30, before[k]);
    }
    // The gains are copied before the OK, because confirming empties the slots they are read from.
    int gains[3][2];
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < 2; ++n)
            gains[k][n] = page->slot(0, k).gain[n];
    page->confirmPage(2);
    EXPECT_TRUE(a->isSwornBrother(b) && a->isSwornBrother(c) && b->isSwornBrother(c));
    // The abilities must rise by the numbers that were on show. A second roll at the OK could give
    // others within the same range of 3 to 5.
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(brothers[k]->ability[expected[k][n]], before[k][expected[k][n]] + gains[k][n]) << k << "/" << n;
    // Two pieces were stocked, so one is left; the gift itself is still in the storehouse.
    EXPECT_EQ(storeCount(gift), 1) << "one piece of the gift is gone";
    EXPECT_EQ(lastIllustration(), CGeneralContactUI::kBrothersIllustration);
    ASSERT_FALSE(illustrations.captions.empty());
    ASSERT_FALSE(illustrations.captions.back().empty());
    EXPECT_NE(illustrations.captions.back().front().find(pagetext::fullName(c)), std::string::npos)
        << "the caption names the three";
    EXPECT_EQ(page->slot(0, 0).general, nullptr) << "the tab is empty again";
    EXPECT_FALSE(confirmEnabled());
}

TEST_F(ContactPage, ThreeSistersShowTheirOwnIllustration)
{
    CGeneral* a = addOfficer(20, 1);
    CGeneral* b = addOfficer(21, 1);
    CGeneral* c = addOfficer(22, 1);
    friends(a, b);
    friends(a, c);
    friends(b, c);
    CGameItem* gift = stock(3002, 1);
    openOnTab(CGeneralContactUI::kBrotherhoodTab);
    pick(0, 0, a);
    pick(0, 1, b);
    pick(0, 2, c);
    chooseGift(0, gift);
    page->confirmPage(2);
    // All three are women, which selects this illustration instead of the brothers' one.
    EXPECT_EQ(lastIllustration(), CGeneralContactUI::kSistersIllustration);
    EXPECT_EQ(storeCount(gift), 0);
    // The table is opened again after the OK to show that a gift with no pieces left is no longer
    // offered.
    page->openGiftTable(0);
    EXPECT_EQ(CGameElementList::getItemList()->getInnerList()->getItemCount(), 0) << "the last piece is gone";
}

TEST_F(ContactPage, AMarriageRaisesTheRelationAndGivesTheCharmedGain)
{
    seedRandom(3);
    CGeneral* man = addOfficer(20, 0);
    CGeneral* woman = addOfficer(21, 1);
    // The two charms add up to 100, below the 120 where the factor starts to rise, so the gain is
    // the plain roll: 3 or 4 for a gift of level 7.
    man->ability[29] = 50;
    woman->ability[29] = 50; // a charm of 100: no more than the plain value
    // At 95 these stand above the charm of 50, so each partner's best ability is known and differs
    // from the other's.
    man->ability[5] = 95;
    woman->ability[9] = 95;
    CGameItem* gift = stock(3103, 1); // level 7
    ASSERT_NE(gift, nullptr);
    openOnTab(CGeneralContactUI::kMarriageTab);
    EXPECT_EQ(page->shownTab(), CGeneralContactUI::kMarriageTab);
    pick(1, 0, man);
    pick(1, 1, woman);
    chooseGift(1, gift);
    char name[128] = "";
    EXPECT_EQ(page->giftName(1), gift->getName(name, sizeof name));
    // These are references into the page's slots, not copies. The gains are therefore stored in
    // plain numbers before the confirm empties the tab.
    const CGeneralContactUI::Slot& his = page->slot(1, 0);
    const CGeneralContactUI::Slot& hers = page->slot(1, 1);
    EXPECT_EQ(his.ability[0], 9) << "he learns her best ability";
    EXPECT_EQ(hers.ability[0], 5);
    for (int gain : {his.gain[0], hers.gain[0]}) {
        EXPECT_GE(gain, 3);
        EXPECT_LE(gain, 4);
    }
    const int hisGain = his.gain[0];
    const int herGain = hers.gain[0];
    const int relation = man->getRelation(woman->getId());
    page->confirmPage(2);
    EXPECT_TRUE(man->isSpouse(woman));
    // The marriage adds 500 to whatever the relation was, so the earlier value is read before the
    // confirm.
    EXPECT_EQ(man->getRelation(woman->getId()), relation + 500);
    // The ability is compared with the gain alone, which holds because he starts with 0 in it.
    EXPECT_EQ(man->ability[9], hisGain);
    EXPECT_EQ(woman->ability[5], herGain);
    EXPECT_EQ(lastIllustration(), CGeneralContactUI::kMarriageIllustration);
    EXPECT_EQ(storeCount(gift), 0);
}

TEST_F(ContactPage, ACancelledPickKeepsTheSlotAndTheTabBoxesClearTheirTab)
{
    CGeneral* a = addOfficer(20, 0);
    openOnTab(CGeneralContactUI::kBrotherhoodTab);
    pick(0, 0, a);
    ASSERT_EQ(page->slot(0, 0).general, a);
    page->onHeadClicked(0, 0);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    // A cancelled table must not be taken as a choice of nobody, which would clear the slot.
    table->cancel();
    EXPECT_EQ(page->slot(0, 0).general, a);
    // Leaving for the other tab and coming back is enough: the choice is gone although nothing was
    // confirmed.
    page->selectTab(CGeneralContactUI::kMarriageTab, true);
    page->selectTab(CGeneralContactUI::kBrotherhoodTab, true);
    EXPECT_EQ(page->slot(0, 0).general, nullptr) << "choosing a tab empties it";
    // The page factory gives the page for its kind.
    cocos2d::Node* made = nullptr;
    CComboProtocol* combo = nullptr;
    createTabPage(CGeneralContactUI::kPageKind, made, combo);
    EXPECT_EQ(made, page);
}

// Every node the page binds, by the tags it walks: the two tab boxes, and on each tab its slots and their name
// texts, its gain lines and its gift widget with its name text and clear button; the clear-brothers button.
TEST_F(ContactPage, EveryNodeThePageReadsIsInItsScreenFile)
{
    // A path is the chain of tags from the root down to a node. The first three are the nodes
    // outside the loops: the two tab boxes and the clear-brothers button, which only the first tab
    // has.
    std::vector<std::vector<int>> paths = {{329, 1}, {329, 2}, {200, 0, 5000}};
    // The brotherhood tab has 3 slots and 6 lines, the marriage tab 2 slots and 3 lines.
    const int slotsOf[2] = {3, 2};
    const int linesOf[2] = {6, 3};
    for (int tab = 0; tab < 2; ++tab) {
        // The panels of the two tabs have the tags 200 and 201 and the same layout below them.
        const int panel = 200 + tab;
        for (int k = 0; k < slotsOf[tab]; ++k) {
            paths.push_back({panel, 0, k});
            // A name text has the tag of its slot plus 10, so slot 2 has its name at 12.
            paths.push_back({panel, 0, 10 + k});
        }
        for (int n = 0; n < linesOf[tab]; ++n)
            paths.push_back({panel, 1, n});
        paths.push_back({panel, 2, 1, 1});
        paths.push_back({panel, 2, 2});
    }
    // The result lists the paths that were not found, so a failure prints the tags to look for in
    // the screen file.
    EXPECT_EQ(pagetest::missingScreenPaths(CGeneralContactUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
