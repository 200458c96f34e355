/*
 * Runs one officer's cajoling from its start to its end and checks what it does to money, gift,
 * loyalty, relation and screens. start() hands the target, a sum of 200 and an optional gift to
 * the officer's work; arrive() freezes the random draws and steps that work to state 2, where
 * TCajoleData::result holds 1 for success or 0 for refusal. Going on to state 3 shows the closing
 * illustration. When a challenge opens, the work waits in phase 10 until the held screens have
 * been answered through screens.releaseAll().
 */
#include "SwayFixture.h"

#include "../CardGameCodes.h"

#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>

namespace {

// Item 1 is a blade (class 2, level 3); item 6 a medicine (class 9) that cures the light ailments (kind 11).
constexpr const char* kItems = R"({"items": [
  {"ID": 1, "Name": 77001, "Class": 2, "Type": 5, "Level": 3, "Unique": 1},
  {"ID": 6, "Name": 77006, "Class": 9, "Type": 30, "Unique": 1}
]})";

class CajoleWork : public SwayFixture {
protected:
    void SetUp() override
    {
        SwayFixture::SetUp();
        CItemManager::getInstance();
        // The item manager is a singleton and outlives each test, so it is emptied here before
        // loading and again in TearDown.
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kItems, R"({"s": []})", R"({"c": []})"));
        CXMLDocment doc(R"(<gameiteminfo><gameitem id="1" modeid="1"/><gameitem id="6" modeid="6"/></gameiteminfo>)");
        items()->loadItems(doc.rootElement());
        ASSERT_NE(items()->findItem(1), nullptr);
        // The item text gives the medicine no effect, so its kind is written straight into the
        // loaded item; the medicine test depends on it.
        items()->findItem(6)->effect[0] = 11;
        camp(0)->addItemById(1, 1);
        camp(0)->addItemById(6, 1);
        // One known balance in six cities lets the tests compare plain sums: 10000 - 200 = 9800
        // after a start, and 10000 again after an early cancel.
        for (int c = 1; c <= 6; ++c)
            city(c)->setMoney(10000);
        for (CGeneral* g : {officer(1), officer(2)}) {
            g->setAbilityTotal(13, 90);
            g->setAbilityTotal(26, 90);
        }
    }
    void TearDown() override
    {
        // The battle test points this at a CWork local to its body. Clearing it here keeps the
        // campaign from holding a dangling pointer into the next test.
        campaignInPlay().battleWork = nullptr;
        items()->releaseAll();
        SwayFixture::TearDown();
    }
    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    // Compares item pointers with the manager's own item and asks for a count above zero, so an
    // entry left behind with count 0 is taken as gone.
    bool stored(int itemId) const
    {
        for (const CampItemEntry& e : camp(0)->getItemList())
            if (e.item && e.item == items()->findItem(itemId) && e.count > 0)
                return true;
        return false;
    }
    static void moveOfficer(CGeneral* g, CCity* from, CCity* to)
    {
        auto& list = from->getOfficerList();
        list.erase(std::remove(list.begin(), list.end(), g), list.end());
        to->addOfficer(g);
    }
    // An itemId of -1 means no gift. The work returned belongs to the officer, so a test that
    // starts the same officer again calls reset() on it first.
    CWork& start(CGeneral* g, CGeneral* target, int itemId = -1, int item = 0)
    {
        g->startCajoleWork(target, 200, itemId, item);
        return workOf(g);
    }
    // Walks out with every draw frozen at v (0 passes every roll, 32767 fails them).
    int arrive(CWork& w, int v)
    {
        freezeDraws(v);
        // Draws are frozen for the walk only, so later steps are random again. Callers require a
        // result above 0 as proof that state 2 was reached.
        const int day = runUntilState(w, 2);
        releaseDraws();
        return day;
    }
};

TEST_F(CajoleWork, AnAcceptedGiftGoesToTheTargetAndCostsHisLoyalty)
{
    CGeneral* g = officer(1);
    CGeneral* t = officer(3);
    // With a rate of zero even the lowest draw could not be relied on to pass, so this is checked
    // before the test counts on an acceptance.
    ASSERT_GT(getCajoleRate(g, t, nullptr), 0.0f);
    t->setLoyalty(80);
    CWork& w = start(g, t, 1);
    EXPECT_EQ(w.getType(), 31);
    EXPECT_FALSE(stored(1)) << "the gift leaves the storehouse at the start";
    EXPECT_EQ(city(1)->getMoney(), 9800);
    const ItemTraits blade{2, 3};
    // Both amounts come from the rule functions and must be taken before the walk, because the
    // work then changes the loyalty and relation of the very officers passed in.
    const int loss = static_cast<int>(giftLoyaltyLoss(g, t, &blade));
    const int gain = static_cast<int>(giftRelationGain(g, t, &blade));
    const int before = g->getRelation(t->getId());
    ASSERT_GT(arrive(w, 0), 0);
    EXPECT_EQ(w.data<TCajoleData>()->result, 1);
    EXPECT_EQ(t->getLoyalty(), 80 - loss);
    // Once the gift is handed over the work forgets its id. That is why the cancel further down
    // finds nothing to return.
    EXPECT_EQ(w.data<TCajoleData>()->itemid, -1);
    EXPECT_EQ(g->getRelation(t->getId()), before + gain);
    EXPECT_TRUE(reported("took the gift"));
    EXPECT_TRUE(reported("swayed"));
    EXPECT_GT(runUntilState(w, 3, 10), 0);
    ASSERT_EQ(illustrations.shown.size(), 1u);
    EXPECT_EQ(illustrations.shown[0], 80);
    EXPECT_EQ(illustrations.captions[0], "WON Surname11 Given11 over Surname13 Given13");
    EXPECT_EQ(w.cancel(), 0);
    EXPECT_FALSE(stored(1)) << "cancelling after the acceptance gives nothing back";
    EXPECT_GT(runUntilDone(w, 20), 0);
}

TEST_F(CajoleWork, ARefusalSendsTheGiftBackToTheStorehouse)
{
    CGeneral* g = officer(2); // not in the player's capital: no forced challenge
    CGeneral* t = officer(3);
    const int before = t->getRelation(g->getId());
    CWork& w = start(g, t, 1);
    ASSERT_GT(arrive(w, 32767), 0);
    EXPECT_EQ(w.data<TCajoleData>()->result, 0);
    EXPECT_TRUE(stored(1));
    EXPECT_EQ(t->getRelation(g->getId()), before + 2);
    EXPECT_TRUE(reported("could not sway"));
    EXPECT_TRUE(reported("failed with"));
    EXPECT_TRUE(screens.opened.empty()) << "no challenge came";
    EXPECT_EQ(w.cancel(), 0);
    EXPECT_TRUE(stored(1));
    // The two entries are the blade and the medicine from SetUp. The cancel comes after the
    // refusal has already returned the gift and must not return it again.
    EXPECT_EQ(camp(0)->getItemList().size(), 2u) << "the gift came back once";
}

TEST_F(CajoleWork, AMedicineDecidesWithoutARollByTheTargetsHealth)
{
    struct Case {
        int health, isusedliteitem;
        int result, loyaltyLoss;
    };
    // Of the health values 0, 2 and 5 only 2 is accepted by this medicine. The flag doubles the
    // loyalty lost from 3 to 6, so 80 becomes 77 without it and 74 with it.
    for (const Case c : {Case{0, 0, 0, 0}, Case{2, 0, 1, 3}, Case{2, 1, 1, 6}, Case{5, 0, 0, 0}}) {
        // An accepted medicine has left the storehouse and may have an owner, so each round stocks
        // it and clears the owner. After a refusal it is still there when added again; the later
        // check that it is gone holds only if the repeated adding does not pile up copies.
        camp(0)->addItemById(6, 1);
        items()->findItem(6)->setOwner(nullptr);
        CGeneral* t = officer(3);
        t->setHealth(c.health);
        t->setLoyalty(80);
        CWork& w = start(officer(2), t, 6, c.isusedliteitem);
        // Every roll would pass: the medicine's own test must decide.
        ASSERT_GT(arrive(w, 0), 0);
        EXPECT_EQ(w.data<TCajoleData>()->result, c.result) << "health " << c.health;
        EXPECT_EQ(t->getLoyalty(), 80 - c.loyaltyLoss) << "health " << c.health;
        EXPECT_EQ(stored(6), c.result == 0) << "health " << c.health;
        w.reset();
    }
}

TEST_F(CajoleWork, TheCardChallengeDecidesAndADeclinedOneEndsAsARefusal)
{
    struct Case {
        const char* name;
        int answer, cardResult;
        int result;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"declined", 0, 0, 0, {"illustration", "question"}},
        {"won at cards", 1, 2, 1, {"illustration", "question", "cards"}},
        {"lost at cards", 1, 0, 0, {"illustration", "question", "cards"}},
    };
    CGeneral* g = officer(2);
    CGeneral* t = officer(3);
    // A target who thinks well of the cajoler's leader challenges with chance 0.5.
    t->setRelationWith(leader(0), 300);
    // Guards the margin that the frozen draw needs: 16000 of 32767 is about 0.488, which must lie
    // above the rate to fail the roll and below 0.5 to bring the challenge.
    ASSERT_LT(getCajoleRate(g, t, nullptr), 0.48f);
    for (const Case& c : cases) {
        screens.opened.clear();
        // Held screens keep back their answers, which lets the test see the work waiting in phase
        // 10 before anything is decided.
        screens.hold = true;
        screens.answer = c.answer;
        screens.cardResult = c.cardResult;
        illustrations.shown.clear();
        illustrations.captions.clear();
        CWork& w = start(g, t);
        freezeDraws(16000); // fails the roll (p < 0.48) and passes the challenge (0.488 < 0.5)
        ASSERT_GT(runUntilState(w, 2), 0) << c.name;
        releaseDraws();
        EXPECT_EQ(w.phase, 10) << c.name;
        EXPECT_EQ(w.update(10, 0.016f), CWork::kCallAgain) << c.name << ": waits for the challenge";
        ASSERT_FALSE(illustrations.captions.empty());
        EXPECT_EQ(illustrations.captions[0], "Surname12 Given12 is challenged by Surname13 Given13");
        // One answer can open the next screen, from illustration to question to cards, so
        // releasing goes on until nothing is held.
        while (screens.releaseAll()) {
        }
        EXPECT_EQ(screens.opened, c.opened) << c.name;
        EXPECT_EQ(w.data<TCajoleData>()->result, c.result) << c.name;
        EXPECT_GT(runUntilState(w, 3, 10), 0) << c.name;
        // Illustration 80 closes a success and 81 a failure. The last entry is read because the
        // challenge has already put its own picture first.
        EXPECT_EQ(illustrations.shown.back(), c.result ? 80 : 81) << c.name;
        EXPECT_EQ(illustrations.captions.back(), std::string(c.result ? "WON" : "LOST") + " Surname12 Given12" +
                                                     (c.result ? " over " : " to ") + "Surname13 Given13")
            << c.name;
        w.reset();
    }
}

TEST_F(CajoleWork, EveryCardGamesCodeDecidesTheChallengeAsTheSharedTableSays)
{
    CGeneral* g = officer(2);
    CGeneral* t = officer(3);
    t->setRelationWith(leader(0), 300);
    for (const TCardGameCode& row : cardGameCodes()) {
        screens.hold = true;
        screens.answer = 1;
        // Each code plays a whole challenge, and the expected result comes from the row's won
        // flag, so a code added to the table is tested without a change here.
        screens.cardResult = row.code;
        CWork& w = start(g, t);
        freezeDraws(16000); // fails the roll and passes the challenge, as above
        ASSERT_GT(runUntilState(w, 2), 0) << row.how;
        releaseDraws();
        while (screens.releaseAll()) {
        }
        EXPECT_EQ(w.data<TCajoleData>()->result, row.won ? 1 : 0) << row.how;
        w.reset();
    }
}

TEST_F(CajoleWork, DuringABattleOnlyTheRelationChallengeCanOpenAScreen)
{
    CWork battle;
    // A battle work that is set is what marks a battle as running; an idle one is enough.
    campaignInPlay().battleWork = &battle;
    for (const int relation : {0, 300}) {
        // The draws span the whole range from 0 to 32767, so sure passes, sure failures and values
        // between them are all tried with and without the relation.
        for (const int draw : {0, 8000, 16000, 24000, 32767}) {
            screens.opened.clear();
            officer(3)->setRelationWith(leader(0), relation);
            CWork& w = start(officer(1), officer(3));
            freezeDraws(draw);
            runUntilDone(w);
            releaseDraws();
            for (const std::string& opened : screens.opened) {
                EXPECT_NE(opened, "talk") << draw;
                EXPECT_NE(opened, "duel") << draw;
                if (relation == 0) {
                    EXPECT_EQ(opened, "illustration") << "no challenge without the relation, draw " << draw;
                }
            }
            w.reset();
        }
    }
    CWork& discord = workOf(officer(1));
    // The battle is still set here, so this covers the alienating work under the same condition,
    // with a draw of 0 that passes every roll.
    officer(1)->startAlienateWork(camp(1), camp(2), 1000, 0);
    freezeDraws(0);
    screens.opened.clear();
    runUntilDone(discord);
    releaseDraws();
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(CajoleWork, ASaveKeepsTheResultAndOneTakenDuringTheChallengeSettlesAsDeclined)
{
    CGeneral* t = officer(3);
    CWork& w = start(officer(1), t, 1);
    runDay(w, 1);
    const std::string walking = saved(w);
    w.reset();
    loadInto(w, walking);
    ASSERT_NE(w.data<TCajoleData>(), nullptr) << walking;
    EXPECT_EQ(w.data<TCajoleData>()->targetCamp, camp(1));
    EXPECT_EQ(w.data<TCajoleData>()->itemid, 1);
    ASSERT_GT(arrive(w, 0), 0);
    const std::string waiting = saved(w);
    // The search pins the attribute order and spacing of the saved text, since result must
    // directly follow isusedliteitem. The loop below cuts out exactly this attribute.
    EXPECT_NE(waiting.find("isusedliteitem=\"0\"result=\"1\""), std::string::npos) << waiting;
    // A line without the result attribute loads as result 0, so the work closes with illustration
    // 81 instead of 80.
    for (const bool older : {false, true}) {
        std::string line = waiting;
        if (older)
            line.erase(line.find("result=\"1\""), std::string("result=\"1\"").size());
        illustrations.shown.clear();
        w.reset();
        loadInto(w, line);
        runUntilState(w, 3, 10, 20);
        ASSERT_EQ(illustrations.shown.size(), 1u);
        EXPECT_EQ(illustrations.shown[0], older ? 81 : 80);
    }

    // Saved while the challenge was open (phase 10): the screens are gone, the gift must not be.
    camp(0)->addItemById(6, 1);
    t->setRelationWith(leader(0), 300);
    screens.hold = true;
    CWork& other = start(officer(2), t, 6);
    t->setHealth(0);
    other.data<TCajoleData>()->itemid = 6;
    loadInto(other, saved(other));
    std::string challenged = saved(other);
    // The waiting state is made by editing the saved text, moving phase 0 to 10 and state 0 to 2,
    // so no screen of this run belongs to the loaded work.
    const std::size_t pt = challenged.find("pt=\"0\"");
    ASSERT_NE(pt, std::string::npos) << challenged;
    challenged.replace(pt, 6, "pt=\"10\"");
    const std::size_t state = challenged.find("state=\"0\"");
    challenged.replace(state, 9, "state=\"2\"");
    other.reset();
    loadInto(other, challenged);
    ASSERT_NE(other.data<TCajoleData>(), nullptr) << challenged;
    // No screen is left to answer after a load, so another kCallAgain would leave the work waiting
    // for good. It has to settle as a refusal and return the gift.
    EXPECT_NE(other.update(1, 0.016f), CWork::kCallAgain);
    EXPECT_EQ(other.data<TCajoleData>()->result, 0);
    EXPECT_TRUE(stored(6));
}

TEST_F(CajoleWork, CancellingBeforeTheWalkReturnsMoneyAndGift)
{
    CWork& w = start(officer(1), officer(3), 1);
    // The return value tells the two cases apart: 1 when the work is undone before the walk, 0
    // once the target has been reached.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(city(1)->getMoney(), 10000);
    EXPECT_TRUE(stored(1));
}

TEST_F(CajoleWork, TheWalkFollowsAMovingTargetAndATargetWhoJoinedRefusesAtOnce)
{
    CGeneral* t = officer(3);
    CWork& w = start(officer(1), t);
    EXPECT_EQ(w.getTargetCity(), city(3));
    runDay(w, 1);
    // The target moves while the officer is already on his way, so the work has to look up his
    // city again rather than keep the one from the start.
    moveOfficer(t, city(3), city(4));
    ASSERT_GT(arrive(w, 0), 0);
    EXPECT_EQ(w.getTargetCity(), city(4));
    EXPECT_EQ(w.data<TCajoleData>()->result, 1);
    w.reset();

    CWork& again = start(officer(1), t);
    runDay(again, 1);
    moveOfficer(t, city(4), city(2));
    // The camp changes after the work has noted camp 1 as targetCamp. A draw of 0 would pass the
    // roll, so only the comparison of camps can bring the refusal.
    t->setCamp(camp(0));
    ASSERT_GT(arrive(again, 0), 0);
    EXPECT_EQ(again.data<TCajoleData>()->result, 0) << "he serves another camp than when the work started";
}

} // namespace
