// The treasure and tempering pages as a player reaches them: the personnel office's "Rewards" tab opens it for
// the capital, where a click on an officer and one on a weapon of his group preview the change, and the frame's
// confirm hands the weapon over (the achievement of handed-out items counts it). The events panel's treatment
// item opens it in treatment mode, and the equipment change button of the ruler's details opens it on him and that
// slot; after the month both wear what they were given and the report log tells of the gift.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/officers/CLfg_JiYuanUI.h"
#include "gui/officers/CLfg_RuGeUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CCommonCellList.h"
#include "ui/UIImageView.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/buildings/CTreasureRewardUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/elements/ElementRecords.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/MyRichText.h"
#include "launch/CommandPageOpener.h"
#include "story/CAchievementManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "ui/UICheckBox.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using journey::backToTheDesk;
using journey::fullNameOf;

constexpr int kHandedOutSlot = 62;
// A tempering job's months.
constexpr int kTemperingMonths = 3;
// The jobs that bring a child to the hall: each of his four keepsakes made at one star and raised to four.
constexpr int kJobsToTheHall = 16;

std::string nameOfItem(const CGameItem* item)
{
    char name[256] = "";
    return item->getName(name, sizeof name);
}

// A stored weapon of the officer's group that he does not hold yet.
int storedWeaponsFor(const CCamp* camp, const CGeneral* officer)
{
    int count = 0;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.item->getEquipSlot() == 0 &&
            CTreasureRewardUI::sameWeaponGroup(entry.item->getType(), officer->itemmainweapontype))
            ++count;
    return count;
}

CGameItem* weaponFor(const CCamp* camp, const CGeneral* officer)
{
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.item->getEquipSlot() == 0 &&
            CTreasureRewardUI::sameWeaponGroup(entry.item->getType(), officer->itemmainweapontype))
            return entry.item;
    return nullptr;
}

// Whether an item's picture shows in a slot: its middle is drawn in more than one colour, as a selection frame
// drawn over the picture (a plain fill) is not.
bool pictureSeenInSlot(cocos2d::Image& seen, const cocos2d::Rect& slot)
{
    const auto pixel = [&seen](float x, float y) {
        return seen.getData() + (std::size_t(std::clamp(int(y), 0, seen.getHeight() - 1)) * seen.getWidth() +
                                 std::size_t(std::clamp(int(x), 0, seen.getWidth() - 1))) * 4;
    };
    const unsigned char* middle = pixel(slot.getMidX(), slot.getMidY());
    int differing = 0;
    for (int row = -4; row <= 4; ++row)
        for (int column = -4; column <= 4; ++column) {
            const unsigned char* p = pixel(slot.getMidX() + column * slot.size.width * 0.08f,
                                           slot.getMidY() + row * slot.size.height * 0.08f);
            differing += std::abs(p[0] - middle[0]) + std::abs(p[1] - middle[1]) + std::abs(p[2] - middle[2]) > 60;
        }
    return differing > 0;
}

// Whether a rich text shown under the node draws these words, its runs read together.
bool richTextShows(const cocos2d::Node* node, const std::string& words)
{
    if (!node->isVisible())
        return false;
    if (const auto* rich = dynamic_cast<const MyRichText*>(node)) {
        std::string drawn;
        for (const cocos2d::Label* run : rich->getRunLabels())
            drawn += run->getString();
        if (drawn == words)
            return true;
    }
    return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                       [&words](const cocos2d::Node* child) { return richTextShows(child, words); });
}

// The player's camp of a new game with the hall content on from the camp selection, with its tables; null when
// the game has none of them.
CCamp* campWithTheHall()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const bool ready = camp && camp->getCapital() && camp->getLeader() && CCampManager::getInstance()->isDlcEnabled(5);
    return ready ? camp : nullptr;
}

} // namespace

TEST(Journey, ThePersonnelOfficesRewardsTabHandsAWeaponToAnOfficer)
{
    journey::Journey j("treasure");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    EXPECT_TRUE(gamePageOpenerHandles("CTreasureRewardUI::open"));
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Rewards", "rewards tab"));
    CTreasureRewardUI* page = CTreasureRewardUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_FALSE(page->treatmentMode());
    // The officer: the first one in sight who is not the ruler and for whom the storehouse keeps two weapons
    // of his group, as a new game's armoury does for every group with several weapons.
    CGeneral* officer = nullptr;
    const std::vector<CGeneral*> listed = page->listedGenerals();
    for (std::size_t i = 0; i < listed.size() && i < 4 && officer == nullptr; ++i)
        if (listed[i] != camp->getLeader() && listed[i]->itemmainweapontype > 0 &&
            storedWeaponsFor(camp, listed[i]) >= 2)
            officer = listed[i];
    ASSERT_NE(officer, nullptr) << "no officer in sight has two stored weapons of his group";
    CGameItem* weapon = weaponFor(camp, officer);
    ASSERT_NE(weapon, nullptr);
    j.shot("treasure page");

    CGeneralListVertical* generals = page->generalList();
    // The list's full table: the officer's row pressed shows its box ticked; the table's cancel leaves the page.
    ASSERT_TRUE(j.press(generals->getExpandButton(), "officers table"));
    CGameElementList* officersTable = CGameElementList::getMain();
    ASSERT_TRUE(officersTable && officersTable->isOpen()) << "top " << j.topScreenName();
    cocos2d::Node* officerCell = j.findText(fullNameOf(officer), officersTable);
    ASSERT_NE(officerCell, nullptr);
    ASSERT_TRUE(j.press(officerCell, "table row " + fullNameOf(officer)));
    auto* tick = dynamic_cast<cocos2d::ui::CheckBox*>(officerCell->getParent()->getChildByTag(197));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->isSelected());
    // On screen: the green tick inside the box, not just a lighter box.
    cocos2d::Image* seen = j.lastShot();
    ASSERT_NE(seen, nullptr);
    const cocos2d::Rect box = j.windowRect(tick);
    bool tickSeen = false;
    for (int y = std::max(0, int(box.getMinY())); y < std::min(seen->getHeight(), int(box.getMaxY())); ++y)
        for (int x = std::max(0, int(box.getMinX())); x < std::min(seen->getWidth(), int(box.getMaxX())); ++x) {
            const unsigned char* p = seen->getData() + (std::size_t(y) * seen->getWidth() + x) * 4;
            tickSeen = tickSeen || (p[1] > p[0] + 50 && p[1] > p[2] + 50);
        }
    EXPECT_TRUE(tickSeen) << "a ticked box shows no tick";
    ASSERT_TRUE(j.press(officersTable->getCancelButton(), "officers table cancel"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    // His row's own button, drawn with its sign, opens his details over the page; their close returns to it.
    cocos2d::Node* officerName = j.findText(fullNameOf(officer), generals);
    ASSERT_NE(officerName, nullptr);
    cocos2d::Node* rowButton = officerName->getParent()->getChildByTag(10001);
    ASSERT_TRUE(rowButton && rowButton->isVisible());
    ASSERT_TRUE(j.press(rowButton, "details button of " + fullNameOf(officer)));
    CGernalDetailsUI* officerDetails = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(officerDetails && officerDetails->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(officerDetails->getGeneral(), officer);
    ASSERT_TRUE(j.press(officerDetails->closeButton(5), "close his details"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), generals), "officer " + fullNameOf(officer)));
    ASSERT_EQ(page->selectedGeneral(), officer);
    CItemListVertical* items = page->itemList();
    ASSERT_TRUE(j.press(j.findText(nameOfItem(weapon), items), "weapon " + nameOfItem(weapon)));
    ASSERT_EQ(page->selectedItem(), weapon);
    EXPECT_EQ(page->giveCount(), 1);
    ASSERT_TRUE(j.press(page->panelButton(), "preview panel"));
    EXPECT_TRUE(page->previewPanel()->isVisible());
    EXPECT_TRUE(page->previewRowShown(0));
    EXPECT_FALSE(page->summaryText().empty());
    j.shot("weapon preview");

    // What the preview shows is what the gift does: his relation toward the ruler and his loyalty rise.
    const CTreasureRewardUI::Preview preview = CTreasureRewardUI::previewOf(officer, weapon, 1);
    EXPECT_NE(page->summaryText().find(std::to_string(preview.loyaltyAfter)), std::string::npos) << page->summaryText();
    const int handedOut = CAchievementManager::getInstance()->achievements[kHandedOutSlot].value;
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    ASSERT_TRUE(j.press(getFrameButton(0), "hand over"));
    if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance(); box && box->isVisible()) {
        ASSERT_TRUE(j.press(box->answerButton(1), "equip it"));
    }
    j.settle();
    // His thanks in the talk box.
    if (j.topScreenName() == "CCommonTalkUI") {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "thanks"));
    }
    EXPECT_EQ(officer->getEquippedItem(0), weapon);
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kHandedOutSlot].value, handedOut + 1);
    EXPECT_EQ(officer->getRelationWithLeader(), preview.relationAfter);
    EXPECT_EQ(officer->getLoyalty(), preview.loyaltyAfter);
    // The gift goes to the month's report log, naming the weapon and him.
    std::string giftLine;
    int giftKind = 0;
    const std::vector<CReportLog::Line>& reports = CReportLog::getInstance()->lines();
    for (std::size_t n = reportsBefore; n < reports.size(); ++n)
        if (reports[n].text.find(fullNameOf(officer)) != std::string::npos &&
            reports[n].text.find(nameOfItem(weapon)) != std::string::npos) {
            giftLine = reports[n].text;
            giftKind = reports[n].kind;
        }
    EXPECT_FALSE(giftLine.empty()) << "the report log does not tell of the gift";
    EXPECT_EQ(page->selectedItem(), nullptr) << "a single weapon is given whole";
    EXPECT_TRUE(page->isVisible()) << "the page stays for the next gift; top " << j.topScreenName();
    EXPECT_EQ(page->selectedGeneral(), officer);
    j.shot("weapon given");
    backToTheDesk(j, "close the treasure page");

    // The events panel's treatment item: the page in treatment mode, only the ill listed, and its title says so.
    ASSERT_TRUE(j.pressText("Events", "events button"));
    ASSERT_TRUE(j.pressText("Treatment", "treatment item"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_TRUE(page->treatmentMode());
    EXPECT_NE(j.findText("Treatment of the ill and injured"), nullptr) << "the frame's title names the treatment";
    EXPECT_EQ(j.findText("Rewards"), nullptr) << "no reward title over a page that lists no reward";
    for (CGeneral* listed : page->listedGenerals())
        EXPECT_NE(listed->getHealthState(), 0) << fullNameOf(listed);
    j.shot("treatment page");
    backToTheDesk(j, "close the treatment page");

    // The ruler's details from the desk's portrait; their change button of the weapon slot: the page on him and
    // that slot only, where a weapon of his group from the storehouse is given.
    CGeneral* ruler = camp->getLeader();
    ASSERT_NE(ruler, nullptr);
    CGameItem* spare = weaponFor(camp, ruler);
    ASSERT_NE(spare, nullptr) << "the storehouse keeps no weapon of the ruler's group";
    ASSERT_TRUE(j.pressPath("satrapIcon", "the ruler's portrait"));
    CGernalDetailsUI* details = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(details->getGeneral(), ruler);
    ASSERT_TRUE(j.press(details->pageTab(4), "equipment tab"));
    ASSERT_TRUE(j.press(details->changeButton(0), "change the weapon"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->listedGenerals(), std::vector<CGeneral*>{ruler});
    EXPECT_EQ(page->selectedGeneral(), ruler);
    for (TItemHolderRecord* record : page->listedItems())
        EXPECT_EQ(record->item->getEquipSlot(), 0) << nameOfItem(record->item);
    j.shot("change weapon");
    // Given from there: the details behind show the new weapon at once.
    ASSERT_TRUE(j.press(j.findText(nameOfItem(spare), page->itemList()), "spare " + nameOfItem(spare)));
    ASSERT_EQ(page->selectedItem(), spare);
    const bool held = ruler->getEquippedItem(0) != nullptr;
    ASSERT_TRUE(j.press(getFrameButton(0), "hand over from the details"));
    CQueryMissionUI2* replace = CQueryMissionUI2::getInstance();
    if (held) {
        ASSERT_TRUE(replace && replace->isVisible()) << "he holds a weapon: the page asks";
        ASSERT_TRUE(j.press(replace->answerButton(1), "equip the spare"));
    } else if (replace && replace->isVisible()) {
        ASSERT_TRUE(j.press(replace->answerButton(1), "equip it"));
    }
    j.settle();
    if (j.topScreenName() == "CCommonTalkUI") {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "thanks again"));
    }
    EXPECT_EQ(ruler->getEquippedItem(0), spare);
    EXPECT_EQ(details->itemName()->getString(), nameOfItem(spare)) << "the details were refreshed";
    j.shot("details refreshed");

    // After the month both keep what they were given, the achievement keeps its count, the officer his gains,
    // and the report log tells of the gift; the ruler's details show the spare in his weapon slot.
    const int handedOutNow = CAchievementManager::getInstance()->achievements[kHandedOutSlot].value;
    backToTheDesk(j, "close the treasure page");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the gifts"));
    EXPECT_EQ(officer->getEquippedItem(0), weapon) << fullNameOf(officer) << " no longer wears the weapon";
    EXPECT_EQ(ruler->getEquippedItem(0), spare);
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kHandedOutSlot].value, handedOutNow);
    EXPECT_EQ(officer->getLoyalty(), preview.loyaltyAfter);
    if (!giftLine.empty()) {
        EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, giftLine, giftKind, "after the gifts"))
            << "the report log does not show \"" << giftLine << "\"";
    }
    ASSERT_TRUE(j.pressPath("satrapIcon", "the ruler's portrait after the month"));
    ASSERT_TRUE(details->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(details->pageTab(4), "equipment tab after the month"));
    EXPECT_EQ(details->itemName()->getString(), nameOfItem(spare));
    // The selected slot shows the weapon's own picture inside the selection frame, not the frame over it.
    ASSERT_TRUE(j.press(details->slotIcon(0), "the weapon slot after the month"));
    EXPECT_EQ(details->itemName()->getString(), nameOfItem(spare));
    cocos2d::Image* slotSeen = j.lastShot();
    ASSERT_NE(slotSeen, nullptr);
    EXPECT_TRUE(pictureSeenInSlot(*slotSeen, j.windowRect(details->slotIcon(0))))
        << "the selected weapon slot is drawn as its frame alone";
    j.shot("the ruler's weapon after the month");
    EXPECT_EQ(j.missingTexts(), 0u);
}

namespace {

// The hall's frame from the hall plate on the desk, its tempering tab and the child's row pressed: the page, or
// null (with the failure named).
CLfg_JiYuanUI* temperingPageOn(journey::Journey& j, const CGeneral* child, const std::string& tag)
{
    if (!j.pressPath("plate2013", tag + " hall plate"))
        return nullptr;
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    if (!(frame && frame->isVisible()) || !j.press(frame->tab(1), tag + " tempering tab")) {
        ADD_FAILURE() << tag << ": no tempering tab; top " << j.topScreenName();
        return nullptr;
    }
    CLfg_JiYuanUI* page = CLfg_JiYuanUI::existingInstance();
    if (!(page && page->isVisible()) || !j.press(j.findText(fullNameOf(child), page->list()), tag + " child")) {
        ADD_FAILURE() << tag << ": the tempering tab does not list " << fullNameOf(child);
        return nullptr;
    }
    return page;
}

// The first of the child's four slots whose keepsake is still to be made or lacks a star, or -1.
int slotStillToTemper(const CGeneral* child)
{
    for (int slot = 0; slot < 4; ++slot)
        if (const CGameItem* kept = CLfg_JiYuanUI::slotItem(child, slot); kept == nullptr || kept->liliancount < 4)
            return slot;
    return -1;
}

// The month ended from the desk in the long frames of many months, and what the next month opens over the desk
// answered as a player who only wants his desk back: the report log closed, the court's tournament left to be
// decided at once and its last words clicked away, the horse show declined.
bool endMonthToTheDesk(journey::Journey& j, const std::string& tag)
{
    constexpr float kDayFrameSeconds = 1.f;
    if (!journey::endMonthFromTheDesk(j, tag, {}, kDayFrameSeconds))
        return false;
    // The tournament's last words end in a picture page that lies over the desk.
    const auto deskBack = [&j] {
        return j.topScreenName() == "CMainUI" && !CIllustrationsUI::getInstance()->isVisible();
    };
    for (int stop = 0; stop < 8 && !deskBack(); ++stop) {
        const std::string top = j.topScreenName();
        const std::string step = tag + " start " + std::to_string(stop);
        if (top == "CReportLogScreen")
            j.pressText("X", step + " report log");
        else if (top == "CTournamentEntranceUI")
            j.pressText("Decide at once", step + " tournament");
        else if (top == "CQueryMissionUI")
            j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), step + " no horse show");
        else if (CIllustrationsUI::getInstance()->isVisible())
            journey::clickThroughIllustration(j);
        else
            j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.settle();
    }
    if (!deskBack()) {
        ADD_FAILURE() << tag << ": the desk is not back but " << j.topScreenName();
        return false;
    }
    return true;
}

} // namespace

// The hall plate of the capital (with the hall content on) opens the hall frame; its tempering tab lists the
// ruler's grown son, whom the sample world gives the camp; his first slot takes a job that the capital pays, and
// after the job's three months he holds the keepsake made and the report log says so. Then the player gives him
// the next job each time one ends, slot by slot: a job makes a keepsake at one star and each further one adds a
// star, so his four keepsakes have their four stars after sixteen jobs, 48 months. He then leaves the tempering
// tab's list, the hall tab's first seat takes him, and the seat holds through the next month.
TEST(Journey, TheHallPlatesTemperingTabTempersTheRulersSonUntilItsHallTabSeatsHim)
{
    journey::Journey j("tempering");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame({"Forged equipment tables"}));
    CCamp* camp = campWithTheHall();
    ASSERT_NE(camp, nullptr) << "no player's camp with a capital, a ruler and the hall content";
    CCity* capital = camp->getCapital();
    const std::vector<CGeneral*>& children = camp->getLeader()->child;
    const auto grown = std::find_if(children.begin(), children.end(), CLfg_JiYuanUI::isCandidate);
    ASSERT_NE(grown, children.end()) << "a new game gives the ruler no grown son to temper";
    CGeneral* child = *grown;

    CLfg_JiYuanUI* page = temperingPageOn(j, child, "first job");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->selectedGeneral(), child);
    ASSERT_TRUE(j.press(page->slotIcon(0), "first slot"));
    EXPECT_EQ(page->slotType(), 0);
    EXPECT_FALSE(page->templates(0).empty());
    EXPECT_NE(page->templateName(), "---") << page->templateId();
    ASSERT_TRUE(page->confirmAllowed()) << "the capital's " << capital->getMoney() << " money do not pay the job";
    j.shot("tempering page");
    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "start the job"));
    journey::clickThroughIllustration(j);
    j.settle();
    EXPECT_TRUE(child->isTempering());
    EXPECT_LT(capital->getMoney(), money);
    j.shot("job started");
    backToTheDesk(j, "close the hall frame");
    // Many months are ahead: the report log is kept shut at their starts, to be opened when there is something
    // to read.
    ASSERT_TRUE(j.pressText("Events", "desk events") && j.pressText("Report log", "events report log"));
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    ASSERT_TRUE(log && log->autoShowBox()->isSelected()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(log->autoShowBox(), "keep the report log shut"));
    EXPECT_FALSE(log->autoShowBox()->isSelected());
    ASSERT_TRUE(j.pressText("X", "close the report log"));

    // The job takes three months: they are ended from the desk, and then the child holds the item made for his
    // first slot and the report log says what he was given; the tempering tab shows the slot filled.
    ASSERT_EQ(CLfg_JiYuanUI::slotItem(child, 0), nullptr) << "the slot was not empty";
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    for (int month = 1; month <= kTemperingMonths; ++month) {
        ASSERT_TRUE(child->isTempering()) << "the job ended after " << month - 1 << " months";
        ASSERT_TRUE(endMonthToTheDesk(j, "tempering month " + std::to_string(month)));
    }
    EXPECT_FALSE(child->isTempering()) << "the job runs on after " << kTemperingMonths << " months";
    CGameItem* made = CLfg_JiYuanUI::slotItem(child, 0);
    ASSERT_NE(made, nullptr) << "the job made no item for the first slot";
    EXPECT_EQ(made->liliancount, 1) << "a keepsake made anew";
    const std::vector<CReportLog::Line>& reports = CReportLog::getInstance()->lines();
    const auto told = std::find_if(reports.begin() + static_cast<std::ptrdiff_t>(reportsBefore), reports.end(),
                                   [&](const CReportLog::Line& line) {
                                       return line.text.find(fullNameOf(child)) != std::string::npos &&
                                              line.text.find(nameOfItem(made)) != std::string::npos;
                                   });
    ASSERT_NE(told, reports.end()) << "the report log does not tell of " << nameOfItem(made);
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, told->text, told->kind, "after the tempering"))
        << "the report log does not show \"" << told->text << "\"";
    ASSERT_EQ(temperingPageOn(j, child, "after the months"), page);
    ASSERT_TRUE(j.press(page->slotIcon(0), "first slot after the months"));
    EXPECT_NE(j.findText("Lv." + std::to_string(made->getLevel()), page), nullptr) << "the slot shows no item made";
    if (made->ability[0] >= 0) {
        EXPECT_TRUE(richTextShows(page, "+" + std::to_string(made->getAbilityBonus(0))))
            << "the keepsake's first ability shows no value";
    }
    j.shot("tempering tab after the months");
    backToTheDesk(j, "close the hall frame after the months");

    // The next jobs, each given as the last one ends: the slot's keepsake made or a star added to it.
    int jobs = 1;
    for (int slot = slotStillToTemper(child); slot >= 0; slot = slotStillToTemper(child)) {
        const std::string tag = "job " + std::to_string(++jobs);
        ASSERT_LE(jobs, kJobsToTheHall) << "more jobs than four keepsakes of four stars take";
        const CGameItem* kept = CLfg_JiYuanUI::slotItem(child, slot);
        const int stars = kept ? kept->liliancount : 0;
        ASSERT_EQ(temperingPageOn(j, child, tag), page);
        // The child's choice shows the first slot: another is pressed.
        if (page->slotType() != slot) {
            ASSERT_TRUE(j.press(page->slotIcon(slot), tag + " slot " + std::to_string(slot)));
        }
        ASSERT_TRUE(page->confirmAllowed()) << tag << ": the capital's " << capital->getMoney()
                                            << " money do not pay the job";
        ASSERT_TRUE(j.press(getFrameButton(0), tag + " start the job"));
        journey::clickThroughIllustration(j);
        backToTheDesk(j, tag + " close the hall frame");
        ASSERT_TRUE(child->isTempering()) << tag;
        for (int month = 1; month <= kTemperingMonths; ++month)
            ASSERT_TRUE(endMonthToTheDesk(j, tag + " month " + std::to_string(month)));
        ASSERT_FALSE(child->isTempering()) << tag << " runs on after " << kTemperingMonths << " months";
        kept = CLfg_JiYuanUI::slotItem(child, slot);
        ASSERT_NE(kept, nullptr) << tag;
        EXPECT_EQ(kept->liliancount, stars + 1) << tag << ": slot " << slot;
    }
    EXPECT_EQ(jobs, kJobsToTheHall);

    // Four keepsakes of four stars: he is no longer listed for tempering, and the hall's first seat takes him.
    ASSERT_TRUE(j.pressPath("plate2013", "hall plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(j.press(frame->tab(1), "tempering tab with every star"));
    EXPECT_EQ(j.findText(fullNameOf(child), page->list()), nullptr) << "the tempering tab still lists him";
    ASSERT_TRUE(j.press(frame->tab(2), "hall tab"));
    CLfg_RuGeUI* hall = CLfg_RuGeUI::existingInstance();
    ASSERT_TRUE(hall && hall->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(hall->seatPortrait(0), "first seat"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "the seat opened no pick table; top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(fullNameOf(child), table), "heir " + fullNameOf(child)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    EXPECT_EQ(hall->pageSeat(0), child);
    j.shot("heir seated on the page");
    ASSERT_TRUE(j.press(getFrameButton(0), "confirm the hall"));
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible());
    ASSERT_TRUE(j.press(box->button(CQueryMissionUI::kOkTag), "yes"));
    EXPECT_EQ(CGeneralManager::getInstance()->getLfgGenerals()[0], child);
    EXPECT_EQ(child->getAnimalSign(), 1);
    j.shot("hall confirmed");
    backToTheDesk(j, "close the hall frame");

    ASSERT_TRUE(endMonthToTheDesk(j, "the hall's month"));
    EXPECT_EQ(CGeneralManager::getInstance()->getLfgGenerals()[0], child);
    ASSERT_TRUE(j.pressPath("plate2013", "hall plate after the month"));
    ASSERT_TRUE(j.press(frame->tab(2), "hall tab after the month"));
    ASSERT_TRUE(hall->isVisible()) << "top " << j.topScreenName();
    EXPECT_NE(j.findText(fullNameOf(child), hall), nullptr) << "the hall does not show " << fullNameOf(child) << " seated";
    j.shot("hall after the month");
    backToTheDesk(j, "close the hall frame after the month");
    EXPECT_EQ(j.missingTexts(), 0u);
}
