// The flower-card game as a player meets it: the tavern's card tab, its visitor's game for the capital's gold
// and a card player's money match, each played to its end on the flower-card screen by clicks on the cards
// where they are drawn and on the settlement's buttons.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/cards/HuaPaiCanvas.h"
#include "gui/cards/HuaPaiUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/missions/CNpcVisitUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/lists/CNpcTaskSelectList.h"
#include "story/CNpcInfo.h"
#include "huapai/CGameTable.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Game seconds a frame stands for while the cards fly and the computer thinks: the table's waits are on the
// game clock, so larger steps only shorten the journey.
constexpr float kCardFrame = 0.1f;

journey::WindowPoint flowerCardPoint(const HuaPaiUI* screen, const CGameCard* card)
{
    const cocos2d::Vec2 at = screen->canvas()->windowPoint(card->x + kCardWidth / 2, card->y + kCardHeight / 2);
    return {static_cast<int>(at.x), journey::Journey::kWindowHeight - static_cast<int>(at.y)};
}

// Plays the open flower-card screen to its end: the first card the hand may play, clicked twice (raised, then
// played); the first table card of its suit when the game asks which to take; Stop whenever a new
// combination is offered and OK on every result. The number of settlements seen is counted.
bool playFlowerCardsToTheEnd(journey::Journey& j, int& settlements)
{
    for (int step = 0; step < 2000; ++step) {
        HuaPaiUI* screen = HuaPaiUI::existing();
        if (screen == nullptr || !screen->isVisible())
            return true;
        if (screen->settlementPanel()->isVisible()) {
            ++settlements;
            const bool asked = screen->settlementTitle(2)->isVisible();
            if (!j.press(screen->settlementButton(asked ? 11 : 12), asked ? "stop on the combination" : "the result"))
                return false;
            continue;
        }
        CGameTable* table = screen->canvas()->table();
        const CGameCard* played = table ? table->area(AREA_MATCH)->frontCard() : nullptr;
        if (table != nullptr && table->redChoosing == 1 && played != nullptr) {
            for (CGameCard* card : cardsOfSameSuit(played, table->area(AREA_TABLE)->cards()))
                if (card->dim == 0.f) {
                    j.clickAt(flowerCardPoint(screen, card));
                    break;
                }
        } else if (table != nullptr && table->redSelecting == 1) {
            for (CGameCard* card : table->area(AREA_RED_HAND)->cards())
                if (card->dim == 0.f) {
                    j.clickAt(flowerCardPoint(screen, card));
                    j.clickAt(flowerCardPoint(screen, card));
                    break;
                }
        }
        j.runUntil(
            [] {
                HuaPaiUI* s = HuaPaiUI::existing();
                CGameTable* t = s ? s->canvas()->table() : nullptr;
                return s == nullptr || s->settlementPanel()->isVisible() ||
                       (t && (t->redSelecting == 1 || t->redChoosing == 1));
            },
            30.f, kCardFrame);
    }
    return false;
}

// The words the talk box shows, without the blanks between its labels.
std::string talkLine(const journey::Journey& j)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    std::string words;
    if (box != nullptr && box->isVisible())
        for (const std::string& row : j.shownTexts(box->textLog()))
            for (char c : row)
                if (!std::isspace(static_cast<unsigned char>(c)))
                    words += c;
    return words;
}

} // namespace

// The visitor's game, accepted, takes the capital's 1000 gold stake and opens the flower-card screen over the
// city; played to its end, the capital gets 2000 back when the player came out ahead, and the visitor's
// closing words say how it went.
TEST(Journey, TheCardVisitorsGameIsPlayedOnTheFlowerCardScreenAndItsResultPaysTheCapital)
{
    journey::Journey j("flower_visitor");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    ASSERT_TRUE(j.pressPath("plate2007", "tavern plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible());
    ASSERT_TRUE(frame->tab(5)->isEnabled()) << "the card tab is always open";
    ASSERT_TRUE(j.press(frame->tab(5), "the card tab"));
    CNpcVisitUI* page = CNpcVisitUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->group(), CNpcVisitUI::kCardGroup);
    ASSERT_GE(page->npcList()->getItemCount(), 3) << "the visitor and the sample's two card players";
    EXPECT_EQ(page->npcList()->getItem(0), page->cardVisitor()) << "the visitor leads";
    ASSERT_TRUE(j.pressText("Card sharp Vesper", "the visitor's row"));
    EXPECT_EQ(page->selected(), page->cardVisitor()) << "and is chosen";
    EXPECT_EQ(page->reward(), "Reward: 2000 gold, and perhaps a rare prize");
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    const int money = capital->money;
    ASSERT_TRUE(j.press(getFrameButton(0), "play the visitor"));
    ASSERT_TRUE(j.pressText("OK", "stake the gold"));
    EXPECT_EQ(capital->money, money - 1000) << "the stake is taken";
    HuaPaiUI* screen = HuaPaiUI::existing();
    ASSERT_TRUE(screen && screen->isVisible()) << "the flower-card screen; top " << j.topScreenName();
    EXPECT_TRUE(screen->match());
    ASSERT_TRUE(j.runUntil([screen] { return !screen->canvas()->blocked(); }, 10.f, kCardFrame)) << "the opening";
    ASSERT_TRUE(j.runUntil(
        [screen] { return screen->canvas()->table() && screen->canvas()->table()->redSelecting == 1; }, 20.f,
        kCardFrame));
    j.shot("the first turn");

    int settlements = 0;
    ASSERT_TRUE(playFlowerCardsToTheEnd(j, settlements));
    EXPECT_GE(settlements, 1);
    EXPECT_EQ(HuaPaiUI::existing(), nullptr) << "the screen is gone";
    j.runUntil([&j] { return !talkLine(j).empty(); }, 1.f);
    const std::string said = talkLine(j);
    // Lost, the stake stays with him; won, he pays 2000 and says so (or, having lost all his money, gives a
    // prize as well).
    if (capital->money == money - 1000) {
        EXPECT_NE(said.find("Yourgoldismine"), std::string::npos) << said;
    } else {
        EXPECT_EQ(capital->money, money + 1000) << "won: the 2000 prize";
        EXPECT_EQ(said.find("Yourgoldismine"), std::string::npos) << said;
        EXPECT_FALSE(said.empty()) << "his closing words";
    }

    // A card player of the tab: his money match, played out, ends in his words and the item they name.
    ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "the visitor's words"));
    ASSERT_GE(page->npcList()->getItemCount(), 2);
    auto* player = static_cast<CNpcInfo*>(page->npcList()->getItem(1));
    ASSERT_TRUE(player && player->getGeneral());
    char name[256];
    ASSERT_TRUE(j.pressText(player->getGeneral()->getFullName(name, sizeof name), "a card player's row"));
    EXPECT_EQ(page->selected(), player);
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const std::size_t items = camp->getItemList().size();
    ASSERT_TRUE(j.press(getFrameButton(0), "play the card player"));
    screen = HuaPaiUI::existing();
    ASSERT_TRUE(screen && screen->match()) << "his match; top " << j.topScreenName();
    settlements = 0;
    ASSERT_TRUE(playFlowerCardsToTheEnd(j, settlements));
    EXPECT_GE(settlements, 1);
    j.settle();
    const std::string words = talkLine(j);
    // A lost match is paid with the consolation, a won one with a prize of his table when its draw gives one:
    // the item goes to the camp's store and his words name it.
    if (camp->getItemList().size() == items) {
        EXPECT_TRUE(words.empty()) << words;
    } else {
        ASSERT_EQ(camp->getItemList().size(), items + 1);
        std::string item;
        for (char c : camp->getItemList().back().item->getNameString())
            if (!std::isspace(static_cast<unsigned char>(c)))
                item += c;
        EXPECT_NE(words.find(item), std::string::npos) << words;
        EXPECT_TRUE(words.find("Takethisforyourtrouble") != std::string::npos ||
                    words.find("TakethebestIhave") != std::string::npos ||
                    words.find("Thisisyours") != std::string::npos)
            << words;
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
