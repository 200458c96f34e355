// The intrigue button's persuasion and inciting tabs, as a new player gives them in a campaign without the
// opening peace: an officer of the capital takes a gift to a free general staying there, another goes to stir
// the governor of a far city of a large camp, and the months end from the desk until both have tried. The
// persuaded general's regard for the envoy has grown and the report log tells how the gift was taken; the
// governor has either risen (his city left its camp) or refused, as the report log says.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/ReportLog.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/diplomacy/CIncitesatrapUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementRecords.h"
#include "general/CGameItem.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

#include <gtest/gtest.h>

#include <string>

using journey::fullNameOf;

namespace {

constexpr const char* kIntriguersSeat = "Nysford";
// The new game's option of the opening peace, set to none: a governor may be stirred from the first month.
constexpr int kMonthsOfPeaceOption = 17;
// Months for the envoys to walk to their targets, wait their days and walk home.
constexpr int kMonthsOfIntrigue = 4;
constexpr int kPersuasionWork = CCajoleUI::kPersuasionWork;
constexpr int kIncitingWork = 37;
constexpr int kMedicineClass = 9;

bool intrigueLogHas(const std::string& a, const std::string& b)
{
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos)
            return true;
    return false;
}

// The page's first target pressed where his row is drawn, then the agent head and the first officer its table
// offers: the agent, or null (with the failure named).
CGeneral* chooseTargetAndAgent(journey::Journey& j, CGiftOrderPage* page, const std::string& tag)
{
    CGeneralListVertical* targets = page->list();
    if (targets->getItemCount() == 0) {
        ADD_FAILURE() << tag << ": nobody to target";
        return nullptr;
    }
    auto* target = static_cast<CGeneral*>(targets->getItem(0));
    if (!j.press(j.findText(fullNameOf(target), targets), tag + " target " + fullNameOf(target)))
        return nullptr;
    if (page->target() != target) {
        ADD_FAILURE() << tag << ": the target was not taken";
        return nullptr;
    }
    // Until an agent is picked the page asks for one, and only then.
    EXPECT_TRUE(j.findText("Agent: click the portrait", page)) << tag << ": no hint before the agent";
    if (!j.press(page->agentHead(), tag + " agent head"))
        return nullptr;
    CGameElementList* table = CGameElementList::getMain();
    if (!table || !table->isOpen() || table->getInnerList()->getItemCount() == 0) {
        ADD_FAILURE() << tag << ": no agent table; top " << j.topScreenName();
        return nullptr;
    }
    auto* agent = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    if (!j.press(j.findText(fullNameOf(agent), table), tag + " agent " + fullNameOf(agent)) ||
        (table->isOpen() && !j.press(table->getConfirmButton(), tag + " agent table OK")))
        return nullptr;
    EXPECT_EQ(page->agent(), agent) << tag;
    EXPECT_FALSE(j.findText("Agent: click the portrait", page)) << tag << ": the hint stays beside " << fullNameOf(agent);
    // The gift: the storehouse's piece the table ranks first for the target (a medicine he has no use for
    // cannot be taken).
    if (!j.press(page->giftPicture(), tag + " gift picture"))
        return nullptr;
    CGameElementList* gifts = CGameElementList::getItemList();
    if (!gifts || !gifts->isOpen()) {
        ADD_FAILURE() << tag << ": no gift table; top " << j.topScreenName();
        return nullptr;
    }
    for (int row = 0; row < gifts->getInnerList()->getItemCount() && page->gift() <= 0; ++row) {
        const auto* record = static_cast<const TItemHolderRecord*>(gifts->getInnerList()->getItem(row));
        if (record->item->getClass() == kMedicineClass)
            continue;
        const std::string name = journey::itemNameOf(record->item->id);
        if (!j.press(j.findText(name, gifts), tag + " gift " + name) ||
            (gifts->isOpen() && !j.press(gifts->getConfirmButton(), tag + " gift table OK")))
            return nullptr;
    }
    EXPECT_GT(page->gift(), 0) << tag << ": no gift was taken";
    // The gift's figures each read once beside their caption.
    for (const std::string& text : j.shownTexts(page))
        EXPECT_EQ(text.find("Grade Grade"), std::string::npos) << tag << ": " << text;
    return agent;
}

} // namespace

TEST(Journey, APersuasionAndAnIncitingFromTheIntrigueButtonLandWithinTheMonths)
{
    journey::Journey j("intrigue_tabs");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kIntriguersSeat, {{kMonthsOfPeaceOption, 0}}, "intrigue"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(player && player->getCapital());
    CCity* capital = player->getCapital();

    // Persuasion: a free general of the capital, an idle officer and the cost the page asks.
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/293/0", "intrigue button"));
    ASSERT_TRUE(j.pressText("Cajole", "persuasion tab"));
    CCajoleUI* cajole = CCajoleUI::getInstance();
    ASSERT_TRUE(cajole && cajole->isVisible()) << "top " << j.topScreenName();
    CGeneral* persuader = chooseTargetAndAgent(j, cajole, "persuasion");
    ASSERT_NE(persuader, nullptr);
    CGeneral* persuaded = cajole->target();
    const int regard = persuaded->getRelation(persuader->getId());
    j.shot("persuasion target and agent");
    ASSERT_TRUE(cajole->confirmAllowed()) << "the persuasion cannot be sent";
    const int money = capital->getMoney();
    const int cost = cajole->cost();
    ASSERT_TRUE(j.press(getFrameButton(0), "persuasion OK"));
    journey::clickThroughIllustration(j);
    EXPECT_EQ(persuader->getWork()->type, kPersuasionWork) << fullNameOf(persuader);
    EXPECT_EQ(capital->getMoney(), money - cost);

    // Inciting: the first governor offered, an idle officer and the cost.
    ASSERT_TRUE(j.pressText("Incite a governor", "inciting tab"));
    CIncitesatrapUI* incite = CIncitesatrapUI::getInstance();
    ASSERT_TRUE(incite && incite->isVisible()) << "top " << j.topScreenName();
    CGeneral* inciter = chooseTargetAndAgent(j, incite, "inciting");
    ASSERT_NE(inciter, nullptr);
    CGeneral* governor = incite->target();
    CCity* governed = governor->getCity();
    ASSERT_NE(governed, nullptr);
    CCamp* lord = governed->getCityOwner();
    j.shot("inciting target and agent");
    ASSERT_TRUE(incite->confirmAllowed()) << "the inciting cannot be sent";
    ASSERT_TRUE(j.press(getFrameButton(0), "inciting OK"));
    journey::clickThroughIllustration(j);
    EXPECT_EQ(inciter->getWork()->type, kIncitingWork) << fullNameOf(inciter);
    ASSERT_TRUE(j.press(getFrameButton(2), "intrigue close"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");

    const auto persuasionTold = [&] {
        return intrigueLogHas(fullNameOf(persuaded), "accepted our gift") ||
               intrigueLogHas(fullNameOf(persuader) + "'s gift was refused by " + fullNameOf(persuaded), "");
    };
    const auto incitingTold = [&] {
        return governed->getCityOwner() != lord || intrigueLogHas(fullNameOf(governor), "would not rise");
    };
    for (int month = 0; month < kMonthsOfIntrigue && !(persuasionTold() && incitingTold()); ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "intrigue month " + std::to_string(month)));
    ASSERT_TRUE(persuasionTold()) << "the report log tells nothing of the persuasion";
    EXPECT_GT(persuaded->getRelation(persuader->getId()), regard) << fullNameOf(persuaded) << " thinks no better of "
                                                                 << fullNameOf(persuader);
    ASSERT_TRUE(incitingTold()) << fullNameOf(governor) << " of " << governed->getName() << " was never stirred";
    EXPECT_EQ(j.missingTexts(), 0u);
}
