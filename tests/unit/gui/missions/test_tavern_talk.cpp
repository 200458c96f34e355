// The tavern talk as a guest is courted: drinks raise the chance and the regard, a talk wins him or sets the
// month's sign, one gift a visit, and a won contest (a duel for a soldier, a card game for a scholar) makes
// him an officer of the capital.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"
#include "../../CardGameCodes.h"

#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "world/CampaignInPlay.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/missions/CTavernCommunicationUI.h"
#include "gui/pages/TabPages.h"
#include "system/SetInfo.h"
#include "launch/CampaignWindowScreens.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using recruittest::talkWords;

// Contests and questions answered as the test chooses, remembering what was asked.
class ScriptedAway final : public IAwayScreens {
public:
    void askQuestion(CGeneral*, const std::string&, std::function<void(int)> onAnswer) override
    {
        // The answer comes inside the call, so a single onAction() runs on past the question. With
        // 1 the drinks table opens next; with 0 the talk follows at once.
        ++questions;
        onAnswer(answer);
    }
    void startCardGame(bool flower, CGeneral* a, CGeneral* b, int mode, std::function<void(int)> onResult) override
    {
        // The kind is noted before the result is reported, since the callback carries straight on
        // into what the guest says.
        cards.push_back(flower ? "flower" : "leaf");
        onResult(result);
    }
    void showDuelReady(CGeneral*, CGeneral*, std::function<void(int)> onResult) override
    {
        ++duels;
        onResult(result);
    }
    int answer = 1;
    int result = 0;
    int questions = 0;
    int duels = 0;
    std::vector<std::string> cards;
};

// A seed whose first unit draw is below (or, with below false, at least) the chance.
void seedFirstDraw(float chance, bool below)
{
    // Tries seeds in turn instead of fixing one, so the tests hold whatever numbers the generator
    // gives. With chance 0.3 and below false, a first draw of 0.45 is taken and one of 0.2 is
    // passed over.
    for (int seed = 1; seed < 100000; ++seed) {
        seedRandom(seed);
        if ((randomUnit() < chance) == below) {
            // Seeded a second time because looking at the draw used it up; the code under test
            // must meet that same draw first.
            seedRandom(seed);
            return;
        }
    }
    // This ends the helper and marks the test as failed, but the calling test still runs on.
    FAIL() << "no seed draws that";
}

// Gives the tests a free guest in the capital with a regard of 300 both ways, and a storehouse
// holding one item of each kind that matters: a drink, a gift and a piece of war gear.
class TavernTalk : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        awayservices::setScreens(&away);
        guest = general(30);
        guest->city = city(1);
        guest->personalstate = CGeneral::kFree;
        // His state, his city and the city's list of free generals are set together, as a win
        // later has to take him off that list.
        city(1)->getFreeGeneralList().push_back(guest);
        guest->connectionwithplayer = 1;
        leader(0)->setRelationWith(guest, 300);
        guest->setRelationWith(leader(0), 300);
        // Class 10 is what the drinks table shows. Three pieces of level 4 are enough for the
        // tests that pour more than once.
        drink = addItem(5001, 10, 4, 3);
        gift = addItem(5002, 5, 2, 1);
        addItem(5003, 11, 2, 1); // war gear: no gift
        page = CTavernCommunicationUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // A test may end with the table open, so it is closed while the page and the items it
        // shows still exist.
        if (CGameElementList* table = CGameElementList::getEquipList())
            table->closeList();
        CTavernCommunicationUI::destroyInstance();
        // The storehouse keeps bare pointers to items owned by this fixture, so they must be out
        // of it before the fixture frees them.
        camp(0)->getItemList().clear();
        awayservices::setScreens(nullptr);
        PageTest::TearDown();
    }
    CGameItem* addItem(int id, int itemClass, int level, int count)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = id;
        item->isnew = 1;
        item->itemclass = itemClass;
        item->etype = 37;
        item->level = level;
        item->namestr = "Item " + std::to_string(id);
        camp(0)->addItem(item.get(), count);
        // The fixture owns the item and the camp merely refers to it. The returned pointer stays
        // good as the vector grows, because the vector moves the owners and not the items.
        items.push_back(std::move(item));
        return items.back().get();
    }
    int countOf(const CGameItem* item) const
    {
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == item)
                return entry.count;
        // An item that has left the list counts as 0, so a used-up item needs no special case.
        return 0;
    }
    // The storehouse table's rows, by their items, in shown order.
    static std::vector<const CGameItem*> tableItems()
    {
        std::vector<const CGameItem*> shown;
        CGameListVertical3* rows = CGameElementList::getEquipList()->getInnerList();
        for (int i = 0; i < rows->getItemCount(); ++i)
            shown.push_back(static_cast<const TItemHolderRecord*>(rows->getItem(i))->item);
        return shown;
    }
    // Chooses the item's row in the open storehouse table and confirms.
    static void pick(const CGameItem* item)
    {
        CGameElementList* table = CGameElementList::getEquipList();
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        // Clears any selection left from before. With a null item nothing is added in its place,
        // and the confirm goes out with no choice made.
        rows->clearSelection();
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (item && static_cast<const TItemHolderRecord*>(rows->getItem(i))->item == item)
                rows->addToSelection(i);
        table->confirm(false);
    }
    std::string words(int id) const { return pagetext::text(id); }

    ScriptedAway away;
    CGeneral* guest = nullptr;
    CGameItem* drink = nullptr;
    CGameItem* gift = nullptr;
    CTavernCommunicationUI* page = nullptr;
    std::vector<std::unique_ptr<CGameItem>> items;
};

// Follows one drink through its effects: the chance goes from 0.1 to 0.3, the stock from 3 to 2
// and the regard from 300 to 304 on both sides.
TEST_F(TavernTalk, ADrinkRaisesTheChanceAndAFailedTalkClosesTheMonth)
{
    page->openFor(guest);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(talkWords(), words(9202));
    EXPECT_FLOAT_EQ(page->winChance(), 0.1f);

    page->onAction(CTavernCommunicationUI::kDrink);
    EXPECT_EQ(tableItems(), (std::vector<const CGameItem*>{drink})) << "only drinks are poured";
    // The seed must be set before pick(), because pouring the drink leads straight into the talk
    // and its draw. A draw of at least 0.3 fails even at the raised chance.
    seedFirstDraw(0.3f, false);
    pick(drink);
    EXPECT_FLOAT_EQ(page->winChance(), 0.3f) << "a level-4 drink";
    EXPECT_EQ(countOf(drink), 2);
    EXPECT_EQ(leader(0)->getRelation(guest->getId()), 304);
    EXPECT_EQ(guest->getRelation(leader(0)->getId()), 304);
    EXPECT_EQ(talkWords(), words(9214)) << "the talk that follows fails";
    EXPECT_EQ(guest->communicationsign, 1);

    away.answer = 0;
    page->onAction(CTavernCommunicationUI::kTalk);
    EXPECT_EQ(away.questions, 0) << "with the sign set the talk comes at once";
    EXPECT_EQ(talkWords(), words(9205));
    // A draw below 0.01 would win at any chance reached here, so the refusal that follows comes
    // from the sign and not from luck.
    seedFirstDraw(0.01f, true);
    page->onAction(CTavernCommunicationUI::kDrink);
    pick(drink);
    EXPECT_EQ(talkWords(), words(9205)) << "whatever is offered, this month";
    // The drink is still counted although the talk is closed: 0.3 and another 0.2.
    EXPECT_FLOAT_EQ(page->winChance(), 0.5f);

    // The next visit starts afresh, the sign still standing.
    page->openFor(guest);
    EXPECT_FLOAT_EQ(page->winChance(), 0.1f);
}

TEST_F(TavernTalk, AColdRegardAnswersOnlyTheColdLineAndLeavesTheSign)
{
    // Two depths of cold regard must behave alike. The question count is not reset between the
    // rounds, hence 1 and then 2.
    for (int value : {-600, -1200}) {
        SCOPED_TRACE(value);
        leader(0)->setRelationWith(guest, value);
        guest->communicationsign = 0;
        page->openFor(guest);
        away.answer = 1;
        page->onAction(CTavernCommunicationUI::kTalk);
        EXPECT_EQ(away.questions, value == -600 ? 1 : 2) << "a drink is offered first";
        // The answer 1 has opened the table; once the drink is poured, the talk goes on by itself.
        pick(drink);
        EXPECT_EQ(talkWords(), words(9220));
        EXPECT_EQ(guest->communicationsign, 0);
        EXPECT_FLOAT_EQ(page->winChance(), 0.3f) << "the drink still counts";
        EXPECT_EQ(leader(0)->getRelation(guest->getId()), value + 4);
    }
    // Warmed up to level 2, the next talk uses the whole chance gathered.
    leader(0)->setRelationWith(guest, -400);
    // The page is not opened again, as that would put the chance back to 0.1; the 0.3 from the
    // last drink still stands. With the answer 0 the talk comes without another drink.
    away.answer = 0;
    seedFirstDraw(0.3f, true);
    away.result = 1;
    page->onAction(CTavernCommunicationUI::kTalk);
    EXPECT_EQ(talkWords(), words(9210));
    // A won talk sets the sign just as a failed one does.
    EXPECT_EQ(guest->communicationsign, 1);
}

TEST_F(TavernTalk, OneGiftAVisitAndWarGearIsNoGift)
{
    page->openFor(guest);
    page->onAction(CTavernCommunicationUI::kGift);
    const std::vector<const CGameItem*> offered = tableItems();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), drink), 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), gift), 1);
    EXPECT_EQ(offered.size(), 2u) << "class 11 is not offered";
    // Confirms an empty selection; the table must stay open so that a gift can still be chosen.
    pick(nullptr);
    EXPECT_TRUE(CGameElementList::getEquipList()->isOpen()) << "confirmed with no choice: the table stays";
    const int before = leader(0)->getRelation(guest->getId());
    pick(gift);
    EXPECT_EQ(talkWords(), words(9209));
    EXPECT_TRUE(page->giftGiven());
    EXPECT_EQ(countOf(gift), 0);
    // The size of the gain is measured and not fixed, because the test cares that both sides rise
    // by the same amount.
    const int gain = leader(0)->getRelation(guest->getId()) - before;
    // The guest's own regard began at 300 in SetUp(), so what lies above 300 is his gain.
    EXPECT_EQ(guest->getRelation(leader(0)->getId()) - 300, gain) << "both ways by the same gain";
    page->onAction(CTavernCommunicationUI::kGift);
    EXPECT_EQ(talkWords(), words(9206)) << "a second gift in one visit is refused";
    EXPECT_FALSE(CGameElementList::getEquipList()->isOpen());
    EXPECT_EQ(leader(0)->getRelation(guest->getId()) - before, gain);
    page->openFor(guest);
    EXPECT_FALSE(page->giftGiven()) << "the next visit may bring one again";
}

TEST_F(TavernTalk, ASoldierDuelsAndAWinMakesHimAnOfficerOfTheCapital)
{
    // The office class follows from this field, and class 1 is the one that leads to a duel.
    guest->officialtype = 1;
    ASSERT_EQ(guest->getOfficeClass(), 1);
    struct Case {
        int result;
        int said;
        bool joins;
    };
    // The win with code 3 stands last because it makes the guest an officer; after it he would no
    // longer be a free guest for another round.
    const Case cases[] = {{1, 9213, false}, {2, 9212, false}, {4, 9212, false}, {3, 9211, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The talk of the round before has set the sign, and with it standing the guest would
        // refuse at once.
        guest->communicationsign = 0;
        page->openFor(guest);
        away.result = c.result;
        // No drink is poured, so the draw has to fall below the opening chance of 0.1.
        seedFirstDraw(0.1f, true);
        away.answer = 0;
        page->onAction(CTavernCommunicationUI::kTalk);
        EXPECT_EQ(talkWords(), words(9210));
        // Closing the box with the guest's challenge starts the duel. The duel answers inside that
        // call, so its outcome is already the next thing said.
        CCommonTalkUI::getInstance()->closeBox();
        EXPECT_EQ(talkWords(), words(c.said));
        const auto& officers = city(1)->getOfficerList();
        EXPECT_EQ(std::find(officers.begin(), officers.end(), guest) != officers.end(), c.joins);
    }
    EXPECT_EQ(away.duels, 4);
    EXPECT_TRUE(away.cards.empty());
    // Joining touches several records: his camp, his office, which starts at number 0, his year of
    // entry and the city's list of free generals.
    EXPECT_EQ(guest->getCamp(), camp(0));
    EXPECT_EQ(guest->getOfficial(), COfficialManager::getInstance()->getOfficial(0));
    EXPECT_EQ(guest->entryyear, campaignInPlay().year);
    const auto& free = city(1)->getFreeGeneralList();
    EXPECT_EQ(std::find(free.begin(), free.end(), guest), free.end());
}

TEST_F(TavernTalk, AScholarPlaysTheCardGameTheSettingsChoose)
{
    guest->officialtype = 0;
    ASSERT_EQ(guest->getOfficeClass(), 0);
    // The settings are shared by the whole program, so the value found is kept and put back after
    // the loop.
    const int saved = theSetInfo().SZMS;
    for (int setting : {0, 1}) {
        theSetInfo().SZMS = setting;
        guest->communicationsign = 0;
        page->openFor(guest);
        // A lost game leaves the guest free, which lets the same man play again under the second
        // setting.
        away.result = 0;
        seedFirstDraw(0.1f, true);
        away.answer = 0;
        page->onAction(CTavernCommunicationUI::kTalk);
        CCommonTalkUI::getInstance()->closeBox();
        EXPECT_EQ(talkWords(), words(9212)) << "a lost game";
    }
    theSetInfo().SZMS = saved;
    EXPECT_EQ(away.cards, (std::vector<std::string>{"leaf", "flower"}));
}

// Runs the test below once per row of the shared table, each time on a fresh fixture, so a guest
// won with one code is free again for the next.
class TavernCardCodes : public TavernTalk, public ::testing::WithParamInterface<TCardGameCode> {};

TEST_P(TavernCardCodes, AScholarJoinsOnlyOnTheCodesTheSharedTableCallsAWin)
{
    const TCardGameCode row = GetParam();
    guest->officialtype = 0;
    guest->communicationsign = 0;
    page->openFor(guest);
    away.result = row.code;
    seedFirstDraw(0.1f, true);
    away.answer = 0;
    page->onAction(CTavernCommunicationUI::kTalk);
    CCommonTalkUI::getInstance()->closeBox();
    // Both the words and the officer list must agree with the table; a code wrongly taken for a
    // win would show in the two checks.
    EXPECT_EQ(talkWords(), words(row.won ? 9211 : 9212));
    const auto& officers = city(1)->getOfficerList();
    EXPECT_EQ(std::find(officers.begin(), officers.end(), guest) != officers.end(), row.won);
    EXPECT_EQ(away.cards.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, TavernCardCodes, ::testing::ValuesIn(cardGameCodes()));

TEST_F(TavernTalk, TheAssembledGameMakesThePageForItsKind)
{
    installCampaignWindowScreens();
    cocos2d::Node* made = nullptr;
    CComboProtocol* protocol = nullptr;
    createTabPage(CTavernCommunicationUI::kPageKind, made, protocol);
    // The maker must hand out the very page the fixture already holds, not a second one.
    EXPECT_EQ(made, page);
    removeCampaignWindowScreens();
}

} // namespace
