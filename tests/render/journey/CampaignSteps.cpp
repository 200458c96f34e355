/*
 * Drives a campaign through its own windows: free functions press buttons, list rows and map spots
 * through a Journey, then read the game's singletons to check that the press took effect. A
 * campaign starts with one of the start functions, which end on the desk in the player's turn
 * (phase 1). From there endTurnFromTheDesk sets the days going, and endMonthFromTheDesk or
 * runDaysUntil keeps them going by having answerDayStop clear the boxes that halt them. Nothing is
 * stored here: state lives in the game's singletons, so each step relies on the screen the
 * previous one left open. Failures come back as false, null, -1 or a short list, often with a test
 * failure that names the top screen.
 */
#include "CampaignSteps.h"

#include "JourneyHarness.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"
#include "city/CMilitaryUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/framework/LatePressCatch.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CAutoSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/elements/RecordCellText.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/state/CPolicyUI.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/widgets/MySlider.h"
#include "gui/setsystemui/DifficultyOptions.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace journey {

// Saves through the desk's SET list and reads the written file back from the data folder. An empty
// string means that the list did not open, the row could not be pressed or no file was found.
std::string saveFromSet(Journey& j, int slot)
{
    CArchiveFileUI* saves = CArchiveFileUI::getInstance();
    if (!j.pressPath("CMainUI/func295/0", "SET") || saves == nullptr || !saves->isVisible()) {
        ADD_FAILURE() << "SET opened no save list; top " << j.topScreenName();
        return {};
    }
    // The bare number is both the text looked for in the list and part of the file's name: slot 3
    // is the row "3" and the file zv_3.xml.
    const std::string number = std::to_string(slot);
    if (!j.press(j.findText(number, saves->list()), "save into slot " + number))
        return {};
    j.settle();
    const std::string name = "zv_" + number + ".xml";
    // With an error code the iterator does not throw when the folder cannot be opened: it equals
    // its end, the loop is skipped and the failure below is reported.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(j.dataFolder(), error))
        if (entry.is_regular_file() && entry.path().filename() == name) {
            // Binary mode keeps the bytes as written, with no line-end translation on platforms
            // that do one.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    ADD_FAILURE() << "nothing saved as " << name << " below " << j.dataFolder();
    return {};
}

// Four right clicks are the limit and nothing is reported when the desk is still covered after
// them, so a caller that depends on the desk has to check the top screen itself.
void backToTheDesk(Journey& j, const std::string& step)
{
    for (int clicks = 0; clicks < 4 && j.topScreenName() != "CMainUI"; ++clicks)
        j.pressRight({Journey::kWindowWidth / 2, Journey::kWindowHeight / 2}, step);
}

// Answers the list the map shows when a click hit several things. With no chooser, or fewer than
// two hits, there is nothing to choose and the result is true, so callers may call this after any
// map click.
bool pressChooserEntry(Journey& j, const std::function<bool(const BigMapHotspot&)>& wanted, const std::string& step)
{
    CBigMapUI* map = CBigMapUI::existing();
    const std::vector<BigMapHotspot>& hits = CBigMapHotspots::getInstance()->hits();
    if (map == nullptr || !map->isChooserShown() || hits.size() < 2)
        return true;
    // Button number i is taken to stand for hit number i. Children of another kind are left out so
    // that they do not shift this pairing.
    std::vector<cocos2d::ui::Button*> entries;
    for (cocos2d::Node* child : map->chooserList()->getChildren())
        if (auto* entry = dynamic_cast<cocos2d::ui::Button*>(child))
            entries.push_back(entry);
    for (std::size_t i = 0; i < hits.size() && i < entries.size(); ++i)
        if (wanted(hits[i])) {
            j.shot(step + " chooser");
            return j.press(entries[i], step + " chooser entry");
        }
    ADD_FAILURE() << step << ": the map's chooser holds no wanted entry";
    return false;
}

// Opens the map if it is not yet up, drags the city into view, clicks the middle of its drawn spot
// and settles the choice when other things lie under the same point. True means that the city's
// menu is open.
bool openCityMenuOnTheBigMap(Journey& j, const CCity* city, const std::string& tag)
{
    CBigMapUI* map = CBigMapUI::existing();
    if (!(map && map->isVisible()) && !j.pressText("Leave", tag + ": leave for the big map"))
        return false;
    // Asked for again because the map may not have existed before "Leave" was pressed; the pointer
    // taken earlier can be null.
    map = CBigMapUI::existing();
    if (!(map && map->isVisible())) {
        ADD_FAILURE() << tag << ": the big map did not open; top " << j.topScreenName();
        return false;
    }
    // The drag has to come before the spots are read: they belong to the frame drawn, and a city
    // outside the view may have none.
    viewCities(j, {city});
    // The middle of the spot the city's sprite registered for this frame.
    const BigMapHotspot* spot = nullptr;
    for (const BigMapHotspot& region : CBigMapHotspots::getInstance()->regions())
        if (region.kind == BigMapHotspot::kSpriteSpot && region.sprite && region.sprite->getCity() == city) {
            spot = &region;
            break;
        }
    if (spot == nullptr) {
        ADD_FAILURE() << tag << ": " << city->getName() << " is not drawn on the big map";
        return false;
    }
    float sx = 0, sy = 0;
    CBigMapDrawer::getInstance()->mapToScreen((spot->x0 + spot->x1) / 2, (spot->y0 + spot->y1) / 2, sx, sy);
    // The map counts from the bottom of the window, the mouse from its top.
    j.clickAt({static_cast<int>(sx), Journey::kWindowHeight - static_cast<int>(sy)});
    j.settle();
    // The same chooser list serves for the question which thing was meant and for the menu itself.
    // So the question is answered first, and the chooser still has to be shown afterwards.
    if (!pressChooserEntry(
            j, [city](const BigMapHotspot& hit) { return hit.sprite && hit.sprite->getCity() == city; }, tag))
        return false;
    if (!map->isChooserShown()) {
        ADD_FAILURE() << tag << ": the click on " << city->getName() << " opened no menu; top " << j.topScreenName();
        return false;
    }
    j.shot(tag + " menu");
    return true;
}

// Turns the wheel over the list at most three times, stopping as soon as the end is in view. A
// list that already shows its end is not touched and gives true.
bool wheelBigMapMenuToItsEnd(Journey& j, const std::string& step)
{
    CBigMapUI* map = CBigMapUI::existing();
    if (!(map && map->isChooserShown())) {
        ADD_FAILURE() << step << ": no menu of the big map is open";
        return false;
    }
    // For example, a list 300 high with 500 of content has its inner container at -200 when it
    // shows the top and at 0 when it shows the end. The half pixel allows for rounding.
    cocos2d::ui::ScrollView* list = map->chooserList();
    // The inner container stands at its lowest (the list's end in view) when its bottom is at the list's.
    const auto atTheEnd = [list] { return list->getInnerContainerPosition().y >= -0.5f; };
    for (int turn = 0; turn < 3 && !atTheEnd(); ++turn)
        j.turnWheel(j.centreOf(list), -6, step + " wheel " + std::to_string(turn));
    if (!atTheEnd())
        ADD_FAILURE() << step << ": the wheel does not bring the menu's end into view";
    return atTheEnd();
}

// The entry is named by its text id and looked for inside the chooser alone, so the same words
// elsewhere on the screen are not pressed. The list is wheeled to its end first, so the entry has
// to be among those in view there.
bool pressBigMapMenuEntry(Journey& j, int textId, const std::string& step)
{
    if (!wheelBigMapMenuToItsEnd(j, step))
        return false;
    CBigMapUI* map = CBigMapUI::existing();
    return j.press(j.findText(CLanguageManager::getInstance()->getText(textId), map->chooserList()), step);
}

namespace {

// Whether a press on a text lands on its row: the touch-enabled widget around the text is what is drawn at
// that widget's centre (the big map's chooser stands over the last rows of a page's list).
bool pressLandsOnItsRow(const Journey& j, cocos2d::Node* text)
{
    // Without a touch-enabled widget around it the text itself counts as the row.
    cocos2d::Node* row = text;
    for (cocos2d::Node* n = text; n; n = n->getParent())
        if (auto* w = dynamic_cast<cocos2d::ui::Widget*>(n); w && w->isTouchEnabled()) {
            row = n;
            break;
        }
    // The widget found at the centre may be a child of the row, such as its label, so the search
    // climbs through the parents until it meets the row or runs out.
    for (cocos2d::Node* n = j.widgetAt(j.centreOf(row)); n; n = n->getParent())
        if (n == row)
            return true;
    return false;
}

} // namespace

// Presses the rows of the first `count` officers of the city, in list order, dragging the list up
// between passes. It may return fewer than asked without reporting a failure, so the caller
// compares the size. The list's items have to be generals, since they are cast unchecked.
std::vector<CGeneral*> pressOfficersOf(Journey& j, CGeneralListVertical* list, const CCity* city, std::size_t count)
{
    std::vector<CGeneral*> chosen;
    for (int drag = 0; drag < 8 && chosen.size() < count; ++drag) {
        const cocos2d::Rect window = j.windowRect(list);
        for (int i = 0; i < list->getItemCount() && chosen.size() < count; ++i) {
            auto* officer = static_cast<CGeneral*>(list->getItem(i));
            // Every pass starts again from the first item, so the officers already pressed have to
            // be skipped: a second press on a row could take the choice back.
            if (officer->getCity() != city || std::find(chosen.begin(), chosen.end(), officer) != chosen.end())
                continue;
            cocos2d::Node* row = j.findText(fullNameOf(officer), list);
            // Window rectangles count downward, so getMaxY is the row's lower edge: a row cut off
            // at the bottom of the list is not pressed. The first wanted row that cannot be
            // reached ends the pass, since the wanted ones after it lie lower still; the drag
            // below then brings them up.
            if (row == nullptr ||
                !window.containsPoint(cocos2d::Vec2(j.windowRect(row).getMidX(), j.windowRect(row).getMaxY())) ||
                !pressLandsOnItsRow(j, row))
                break;
            if (!j.press(row, "officer " + fullNameOf(officer)))
                return chosen;
            chosen.push_back(officer);
        }
        // The drag keeps 30 pixels inside the list at both ends. With a list from 200 to 600 it
        // runs from 570 up to 230, which moves the rows by about 340.
        if (chosen.size() < count)
            j.drag({static_cast<int>(window.getMidX()), static_cast<int>(window.getMaxY()) - 30},
                   {static_cast<int>(window.getMidX()), static_cast<int>(window.getMinY()) + 30},
                   "officers up " + std::to_string(drag));
    }
    return chosen;
}

// The order is the game's own: the source's menu, personnel, move, the destination, then the
// officers and OK. An early failure gives an empty list, while too few officers gives the ones
// that were pressed without sending them, so the caller has to compare the size with `count`.
std::vector<CGeneral*> moveOfficersOnTheBigMap(Journey& j, CCity* from, CCity* to, std::size_t count,
                                               const std::string& tag)
{
    constexpr int kPersonnelText = 1712;
    constexpr int kMoveText = 14;
    if (!openCityMenuOnTheBigMap(j, from, tag + " move from " + from->getName()) ||
        !pressBigMapMenuEntry(j, kPersonnelText, tag + " personnel") ||
        !pressBigMapMenuEntry(j, kMoveText, tag + " move officers"))
        return {};
    CGeneralMoveUI* page = CGeneralMoveUI::getInstance();
    if (!(page && page->isVisible()) || !j.press(page->destinationButton(), tag + " destination button"))
        return {};
    viewCities(j, {to});
    // A press that landed is not enough: the page itself has to name the city as its destination.
    // The check stands after the press in the condition, so it reads the state the press left.
    if (!j.press(to->getMapNode(), tag + " destination " + to->getName()) || page->destination() != to) {
        ADD_FAILURE() << tag << ": " << to->getName() << " is not the move's destination";
        return {};
    }
    std::vector<CGeneral*> chosen = pressOfficersOf(j, page->list(), from, count);
    if (chosen.size() < count) {
        ADD_FAILURE() << tag << ": " << from->getName() << " has fewer than " << count << " idle officers";
        return chosen;
    }
    j.shot(tag + " officers to move");
    if (!j.press(getFrameButton(0), tag + " move OK"))
        return {};
    // The page that may follow the order covers the map, so it is cleared before the way back is
    // pressed.
    clickThroughIllustration(j);
    if (!leaveTheBigMapForTheCity(j, tag))
        return {};
    return chosen;
}

// The move leaves submenus open on the map, so "Back" is pressed up to three times until the
// chooser is gone. The button is looked for in the chooser list's parent because it stands beside
// the list and not in it.
bool leaveTheBigMapForTheCity(Journey& j, const std::string& tag)
{
    CBigMapUI* map = CBigMapUI::existing();
    for (int back = 0; back < 3 && map && map->isChooserShown(); ++back)
        j.press(j.findText("Back", map->chooserList()->getParent()), tag + " menu back " + std::to_string(back));
    return j.pressText("City", tag + " back to the city");
}

namespace {

// Joins the pieces of a line so that two lines compare by their words alone, wherever the style
// changes.
std::string joinedRuns(const RichLogLine& line)
{
    std::string text;
    for (const RichLogRun& run : line)
        text += run.style.text;
    return text;
}

} // namespace

// Counts how often the month's heading stands in the log's first tab. The expected heading is
// built from the game's own texts and laid out like the log, then compared line by line. -1 means
// that no heading could be laid out, which differs from 0, none found.
int reportLogMonthHeadings(int year, int month)
{
    char markup[1024];
    // The month's name is text 140 plus the month, so month 3 takes text 143.
    formatText(markup, sizeof markup, CMainUI::languageText(1739), year, CMainUI::languageText(140 + month));
    const RichLogLines& summary = ReportLogPages::getInstance()->tab(0);
    // Copying the log and emptying the copy makes the heading wrap as the real one does. `summary`
    // is a reference to the live log, so the clearing has to be done on the copy.
    RichLogLines heading = summary; // the same widths and looks
    heading.clear();
    if (!heading.appendMarkup(markup) || heading.lineCount() == 0)
        return -1;
    // The first line alone is compared, so a heading that wraps over two lines is still counted
    // once.
    const std::string expected = joinedRuns(heading.lines().front());
    int found = 0;
    for (const RichLogLine& line : summary.lines())
        found += joinedRuns(line) == expected;
    return found;
}

// -1 stands for no running section, so callers can compare the result or print it without a null
// check.
int runningSectionKind()
{
    return currentSection() ? currentSection()->kind : -1;
}

std::string fullNameOf(const CGeneral* general)
{
    char name[256];
    general->getFullName(name, sizeof name);
    return name;
}

// Keeps the digits of the shown text and a minus sign before them: "12,345" gives 12345 and "-50"
// gives -50. Digits split by other characters are joined, so the text has to hold a single number.
// A missing node or a text without digits gives -1.
long long deskPanelNumber(Journey& j, const std::string& text)
{
    cocos2d::Node* node = j.find("CMainUI/" + text);
    if (node == nullptr)
        return -1;
    std::string digits;
    for (char c : Journey::textOf(node))
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '-' && digits.empty())
            digits += c;
    return digits.empty() || digits == "-" ? -1 : std::stoll(digits);
}

// True when the step's picture is loaded and the hint image is drawn whole inside the window.
bool stepHintShown(Journey& j, int step)
{
    CWorldUI_0* world = CWorldUI_0::existing();
    cocos2d::ui::ImageView* hint = world ? world->stepHintImage() : nullptr;
    if (hint == nullptr || !world->isVisible() || !hint->isVisible())
        return false;
    // Step 0 has no number in its frame name. Step 2 has "14_2_" followed by the language code, so
    // a picture missing for the running language fails the check below.
    const std::string frame = step == 0 ? std::string("elements/a1/new_world_14_") + languageCode() + ".png"
                                        : "elements/a1/new_world_14_" + std::to_string(step) + "_" + languageCode() +
                                              ".png";
    if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) == nullptr)
        return false;
    const cocos2d::Rect drawn = j.windowRect(hint);
    return drawn.size.width > 0 && drawn.getMinX() >= 0 && drawn.getMinY() >= 0 &&
           drawn.getMaxX() <= Journey::kWindowWidth && drawn.getMaxY() <= Journey::kWindowHeight;
}

// The name is copied into the returned string while the local buffer still exists. An unknown id
// gives an empty string.
std::string itemNameOf(int id)
{
    char buffer[256] = "";
    const CGameItem* item = CGameItemManager::getInstance()->findItem(id);
    return item ? item->getName(buffer, sizeof buffer) : "";
}

// Drags the table up until the row's middle lies inside the inner list, and returns the row or
// null. With `drags` 0 it just looks. No failure is reported when the row stays out of view.
cocos2d::Node* listRowInView(Journey& j, CGameElementList* table, const std::string& text, int drags)
{
    const auto inView = [&]() -> cocos2d::Node* {
        cocos2d::Node* row = j.findText(text, table);
        if (row == nullptr)
            return nullptr;
        const cocos2d::Rect shown = j.windowRect(row);
        return j.windowRect(table->getInnerList()).containsPoint(cocos2d::Vec2(shown.getMidX(), shown.getMidY()))
                   ? row
                   : nullptr;
    };
    // The drag runs between fixed window points, 240 pixels up at x 690, so the table has to lie
    // under that line. The view is tested before each drag, and a row already shown is not moved.
    for (int drag = 1; drag <= drags && inView() == nullptr; ++drag)
        j.drag({690, 560}, {690, 320}, "list up " + std::to_string(drag));
    return inView();
}

// Asks the game for the text of the item's name cell and looks for that text, so the search
// matches what the list draws. An item without such a text counts as not in view.
bool storehouseRowInView(Journey& j, CGameElementList* items, const CGameItem* item)
{
    // The items list's name column.
    constexpr int kNameColumn = 405;
    char cell[256] = "";
    const char* name = getItemCellText(const_cast<CGameItem*>(item), kNameColumn, cell, sizeof cell);
    return name != nullptr && listRowInView(j, items, name, 6) != nullptr;
}

// A hidden page is not yet gone: while its parent still holds the child named kLatePressCatchName,
// the next step has to wait. Without a parent the visibility alone decides.
bool illustrationGone()
{
    CIllustrationsUI* illustration = CIllustrationsUI::getInstance();
    const cocos2d::Node* layer = illustration->getParent();
    return !illustration->isVisible() && (layer == nullptr || layer->getChildByName(kLatePressCatchName) == nullptr);
}

// Clicks the page away, at most five times. After a click it waits up to three seconds for the
// page to go, so a click that merely turned a page is followed by another. With no page open it
// just settles, so it may be called whether or not a page came.
void clickThroughIllustration(Journey& j)
{
    CIllustrationsUI* illustration = CIllustrationsUI::getInstance();
    for (int clicks = 0; clicks < 5 && illustration->isVisible(); ++clicks) {
        j.clickAt({Journey::kWindowWidth / 2, Journey::kWindowHeight / 2});
        j.runUntil(illustrationGone, 3.f);
    }
    j.settle();
}

// Starts at the outpost's plate, gives the first officer offered a spying job at 400 a month and
// closes both windows again. The result is that officer, whose work has been checked, or null when
// a step failed.
CGeneral* sendSpyFromTheOutpost(Journey& j, const std::string& tag)
{
    constexpr int kFourHundred = 3;
    if (!j.pressPath("plate2003", tag + " outpost plate"))
        return nullptr;
    j.settle();
    if (!j.pressText("Intelligence", tag + " intelligence tab"))
        return nullptr;
    CIntelligenceUI* page = CIntelligenceUI::getInstance();
    if (!page || !page->isVisible() || !j.pressPath("CIntelligenceUI/head", tag + " spy head"))
        return nullptr;
    // The table is opened by the press on the head, so it is fetched after that press, and it has
    // to hold at least one row before the first is read.
    CGameElementList* table = CGameElementList::getMain();
    if (!table || !table->isOpen() || table->getInnerList()->getItemCount() == 0) {
        ADD_FAILURE() << tag << ": the intelligence tab offers no officer";
        return nullptr;
    }
    auto* spy = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    if (!j.press(j.findText(fullNameOf(spy), table), tag + " spy " + fullNameOf(spy)) ||
        !j.press(table->getConfirmButton(), tag + " spy OK") ||
        !j.press(page->optionButton(kFourHundred), tag + " 400 a month") ||
        !j.press(getFrameButton(0), tag + " intelligence OK"))
        return nullptr;
    clickThroughIllustration(j);
    // The officer's work is read from the game itself, since presses that landed do not prove that
    // the order was taken with the right sum.
    if (spy->getWork()->getType() != CIntelligenceUI::kWorkType || spy->getWork()->getMoney() != 400) {
        ADD_FAILURE() << tag << ": " << fullNameOf(spy) << " does not spy at 400 a month";
        return nullptr;
    }
    // Both windows are closed by frame button 2. It is looked up anew for the second press,
    // because by then the button belongs to the window beneath.
    if (!j.press(getFrameButton(2), tag + " intelligence close") || !j.press(getFrameButton(2), tag + " outpost close"))
        return nullptr;
    return spy;
}

// Prefers a neighbour held by another camp that is no minor site, and falls back on the first
// neighbour without an owner. With 12 free and 30 and 41 held, the result is 30. A minor site held
// by another camp is passed over, and null means that neither kind was found.
CCity* neighbourTarget(const CCity* capital)
{
    CCity* free = nullptr;
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!city || city == capital || !capital->isNeighbour(city) || city->getCityOwner() == capital->getCityOwner())
            continue;
        if (CCamp::isValid(city->getCityOwner()) && !city->isMinorSite())
            return city;
        if (!free && !city->getCityOwner())
            free = city;
    }
    return free;
}

// Takes the lowest id among the neighbours that another camp holds with at least one officer
// inside. Unlike neighbourTarget it accepts minor sites and has no fallback on free cities.
CCity* garrisonedNeighbour(const CCity* capital)
{
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (city && city != capital && capital->isNeighbour(city) && CCamp::isValid(city->getCityOwner()) &&
            city->getCityOwner() != capital->getCityOwner() && !city->getOfficerList().empty())
            return city;
    }
    return nullptr;
}

// Looks at all cities of other camps with officers inside, neighbours or not, and keeps the
// nearest. `minTroops` is inclusive, and null means that no city qualifies.
CCity* nearestHeldCity(const CCity* capital, bool walledOnly, int minTroops)
{
    CCity* best = nullptr;
    int bestDistance = 0;
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (!city || !CCamp::isValid(city->getCityOwner()) || city->getCityOwner() == capital->getCityOwner() ||
            city->getOfficerList().empty() || (walledOnly && city->isMinorSite()) || city->getTotalTroops() < minTroops)
            continue;
        // Distance is counted along the grid: from (10, 10) to (13, 14) it is 3 + 4 = 7. The
        // comparison below is strict, so of two equally near cities the lower id stays.
        const int distance = std::abs(city->PosX - capital->PosX) + std::abs(city->PosY - capital->PosY);
        if (!best || distance < bestDistance) {
            best = city;
            bestDistance = distance;
        }
    }
    return best;
}

bool statementShown()
{
    const CBattleStatementUI* statement = CBattleStatementUI::existing();
    return statement && statement->isVisible();
}

// Answers at most one thing per call and returns false when none of them is shown, which suits a
// caller that asks again and again while the days run. `boxes` goes up with each answer so that
// the step names differ.
bool answerTheSiegeMonth(Journey& j, const std::string& what, int& boxes)
{
    // The new month's report log may stand over the desk: endTurnFromTheDesk reads and closes it first.
    const std::string top = j.topScreenName();
    // Phase 1 is the player's turn. In the other phases the desk can be on top too, and there is
    // no turn to end then.
    if ((top == "CMainUI" || top == "CReportLogScreen") && CTurnBased::getInstance()->phase == 1)
        return endTurnFromTheDesk(j, what + " month " + std::to_string(boxes++));
    if (const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing(); viewer && viewer->isVisible())
        return j.press(viewer->panel()->getChildByTag(2), what + " viewer close " + std::to_string(boxes++));
    // The formation screen is answered with the automatic battle, so this helper does not lead
    // onto the battle map.
    if (CFormationUI::isShown())
        return j.press(CFormationUI::existing()->answerButton(CFormationUI::kAutoBattleTag),
                       what + " formation " + std::to_string(boxes++));
    return false;
}

// Sends a march through the dispatch screen and returns its work. The source is picked if it is
// not the capital, then the target, then the armies, filled in by "Auto" and cut down if asked.
// `armies` 0 keeps the automatic force and `leaderThousands` 0 keeps the leader's soldiers.
CWork* dispatchFromTheDesk(Journey& j, CCity* source, CCity* target, int armies, bool clickDeparture,
                           int leaderThousands)
{
    constexpr int kMarchWork = 6;
    // A city outside the map's first view, or under its panels, is brought into view by dragging the map.
    const auto pickOnTheMap = [&j](CCity* city, const std::string& step) {
        cocos2d::ui::Button* mark = city->getMapNode();
        // If another widget is found at the mark's centre, the mark is covered or out of view, and
        // a press there would hit the wrong thing.
        if (mark && j.widgetAt(j.centreOf(mark)) != mark)
            viewCities(j, {city});
        return j.press(city->getMapNode(), step);
    };
    if (!j.pressPath("CMainUI/291", "desk troop dispatch"))
        return nullptr;
    // The dispatch sets out from the desk's city unless another is picked as its source.
    const CCamp* owner = source->getCityOwner();
    if (owner && source != owner->getCapital() &&
        (!j.pressText("Source", "dispatch source") || !pickOnTheMap(source, "map pick source")))
        return nullptr;
    if (!j.pressText("Target", "dispatch target") || !pickOnTheMap(target, "map pick target") ||
        !j.pressText("Armies", "dispatch armies tab") ||
        !j.pressText("Auto", "dispatch armies auto"))
        return nullptr;
    // The force is cut down by the second row's close button (the rows beyond scroll out of the window), the
    // leader's first row kept, until it holds the armies asked for.
    const auto chosen = [] {
        const CMilitaryUI* screen = CMilitaryUI::existing();
        return screen ? screen->composition().count() : 0;
    };
    // Each strike removes the second row and the rows below move up, so the same path serves
    // again. From five armies to two takes three strikes. The row count bounds the loop in case a
    // strike changes nothing.
    for (int cut = 0; armies > 0 && cut < CMilitaryUI::kRowCount && chosen() > armies; ++cut)
        if (!j.pressPath("CMilitaryUI/1727/1/11", "dispatch strike off army " + std::to_string(cut)))
            return nullptr;
    // Also catches an automatic force that was smaller than asked from the start, which the loop
    // above leaves as it is.
    if (armies > 0 && chosen() != armies) {
        ADD_FAILURE() << "the force holds " << chosen() << " armies, not " << armies;
        return nullptr;
    }
    // The leader's soldiers are typed on his count's pad: cleared, the thousands, times a thousand.
    if (leaderThousands > 0 &&
        (!j.pressPath("CMilitaryUI/1727/0/6", "dispatch leader's soldiers") ||
         !j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kClearKey), "pad clear") ||
         !j.pressPath("CNumberInputdlgUI/" + std::to_string(leaderThousands), "pad thousands") ||
         !j.pressPath("CNumberInputdlgUI/1000", "pad x1000") ||
         !j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kOkKey), "pad OK")))
        return nullptr;
    if (!j.pressText("Summary", "dispatch summary") || !j.pressText("Dispatch", "dispatch send"))
        return nullptr;
    // The march is found among the source's officers by the type of their work. If several
    // officers march, the last in the list supplies the result.
    CWork* march = nullptr;
    for (CGeneral* g : source->officers)
        if (g->getWork()->type == kMarchWork)
            march = g->getWork();
    if (march == nullptr) {
        ADD_FAILURE() << "no march left " << source->getName();
        return nullptr;
    }
    // The warnings the attack brings (relations, prestige) close with a click.
    for (int box = 0; box < 3 && j.topScreenName() == "CCommonTalkUI"; ++box)
        j.press(CCommonTalkUI::getInstance()->backdrop(), "talk box " + std::to_string(box));
    // So does the departure's page that follows them.
    for (int page = 0; clickDeparture && page < 3 && j.topScreenName() == "CIllustrationsUI"; ++page)
        j.pressPath("CIllustrationsUI/backdrop", "departure page " + std::to_string(page));
    return march;
}

// The full test for the player being able to act: the world section runs, it is his phase, the
// desk is visible and no illustration lingers. The phase alone would be true while something still
// covers the desk.
bool onTheDesk()
{
    const CMainUI* desk = CMainUI::existing();
    return runningSectionKind() == CSection::kWorld && CTurnBased::getInstance()->phase == 1 && desk &&
           desk->isVisible() && illustrationGone();
}

// Ends up to `months` turns and returns the first alert that `wanted` accepts, still open and
// unanswered. Null without a reported failure means that the months ran out; when a turn could not
// be ended or the days stalled, the helper called has named it.
CFightAlertNotifyUI* alertAfterMonths(Journey& j, int months,
                                      const std::function<bool(const CFightAlertNotifyUI&)>& wanted)
{
    const auto shown = [] {
        CFightAlertNotifyUI* alert = CFightAlertNotifyUI::existing();
        return alert && alert->isVisible() ? alert : nullptr;
    };
    for (int month = 0; month < months; ++month) {
        const std::string tag = "month " + std::to_string(month);
        if (!endTurnFromTheDesk(j, tag))
            return nullptr;
        // Tells the two ways of stopping apart. If a wanted alert is found the flag keeps its
        // false, and if the desk is back it turns true and the next month is tried.
        bool turnBack = false;
        const bool stopped = runDaysUntil(
            j,
            [&] {
                if (const CFightAlertNotifyUI* alert = shown(); alert && wanted(*alert))
                    return true;
                // This cannot be true at the start of the month, because endTurnFromTheDesk
                // returns true only once the phase has left the player's.
                return (turnBack = onTheDesk());
            },
            900.f, tag,
            [&](int&) {
                // Any other question: the city lets the march come.
                CFightAlertNotifyUI* alert = shown();
                // Without an alert this gives false, which tells runDaysUntil that nothing was
                // answered and the days should run on.
                return alert && j.press(alert->button(CFightAlertNotifyUI::kLetCome), tag + " let it come");
            });
        if (!stopped)
            return nullptr;
        if (!turnBack)
            return shown();
    }
    return nullptr;
}

// Pairs of option and level in the form startSampleCampaignAs takes. The second number is the
// slider's level, and not the value shown beside it.
std::vector<std::pair<int, int>> hardestRivals()
{
    constexpr int kRivalMoneyAndFood = 1;
    constexpr int kMonthsOfPeace = 17;
    constexpr int kRivalMarchesOut = 19;
    constexpr int kRivalAttackHardness = 20;
    return {{kRivalMoneyAndFood, 5}, {kMonthsOfPeace, 0}, {kRivalMarchesOut, 5}, {kRivalAttackHardness, 5}};
}

namespace {

// The new campaign's opening, skipped by its button, gives way to the player's first turn on the desk.
bool skipOpeningToTheDesk(Journey& j, const std::string& tag)
{
    // The skip button is waited for because the opening takes time to come up, and its appearance
    // shows that the start was accepted.
    if (!j.runUntil([&] { return j.find("CGameStartUI/3") != nullptr; }, 10.f)) {
        ADD_FAILURE() << tag << ": no opening; top screen " << j.topScreenName();
        return false;
    }
    j.settle();
    if (!j.pressPath("CGameStartUI/3", tag + " opening skip"))
        return false;
    if (!j.runUntil(onTheDesk, 20.f)) {
        ADD_FAILURE() << tag << ": the player's turn does not start on the desk; section " << runningSectionKind()
                      << ", top " << j.topScreenName();
        return false;
    }
    j.settle();
    return true;
}

} // namespace

// Starts from the title menu and ends on the desk in the player's first turn. The section check is
// an EXPECT: it marks the test as failed but lets the steps go on.
bool startSampleCampaign(Journey& j, const std::string& tag)
{
    if (!j.pressText("New game", tag + " title new game"))
        return false;
    EXPECT_EQ(runningSectionKind(), CSection::kStageSelect) << j.topScreenName();
    if (!j.chooseSampleScenario(tag))
        return false;
    return skipOpeningToTheDesk(j, tag);
}

namespace {

// The option's slider set by a click on the dot of the level; the number beside it shows the level's value.
bool clickDifficultyLevel(Journey& j, CSetSystemUI* settings, int option, int level, const std::string& step)
{
    // Sets one option and checks it in two ways: the slider's own level decides the result, while
    // the number drawn beside it is compared with the value that belongs to the level. An option
    // already at its level gets no click.
    MySlider* slider = settings->optionSlider(option);
    if (!slider) {
        ADD_FAILURE() << step << ": no slider for option " << option;
        return false;
    }
    // The list glides on for a moment after a drag: a click then only stops it, so the player clicks again.
    for (int click = 0; click < 2 && slider->getStep() != level; ++click) {
        j.clickAt(j.centreOf(slider->getStepDots(level).first));
        j.settle();
    }
    j.shot(step);
    EXPECT_EQ(Journey::textOf(settings->optionValueText(option)),
              std::to_string(CSetSystemUI::optionLevelValue(option, level)))
        << step;
    if (slider->getStep() != level) {
        ADD_FAILURE() << step << ": option " << option << " stands at level " << slider->getStep();
        return false;
    }
    return true;
}

// A press on the land just beside the city's button, where only the map's picture lies: the camp owning that
// land becomes the camp choice's candidate, as a press on one of its cities makes it.
bool pressLandBeside(Journey& j, CCity* city, const std::string& step)
{
    constexpr int kMapPictureTag = 405;
    const WindowPoint at = j.centreOf(city->getMapNode());
    // The nearest first: the names' plates, stood apart at the readable size, may cover the land right beside it.
    std::vector<WindowPoint> offsets;
    // Three distances and eight directions make 24 places, the straight directions before the
    // diagonals. At reach 14 the first place is 14 pixels below the city's centre, since the
    // window counts downward.
    for (const int reach : {14, 24, 36})
        for (const WindowPoint step : {WindowPoint{0, 1}, WindowPoint{0, -1}, WindowPoint{-1, 0}, WindowPoint{1, 0},
                                       WindowPoint{-1, 1}, WindowPoint{1, 1}, WindowPoint{-1, -1}, WindowPoint{1, -1}})
            offsets.push_back({step.x * reach, step.y * reach});
    for (const WindowPoint offset : offsets) {
        const WindowPoint land{at.x + offset.x, at.y + offset.y};
        // Places covered by a plate, a button or a panel are passed over, since a press there
        // would do something else than choose the land.
        cocos2d::ui::Widget* under = j.widgetAt(land);
        if (under == nullptr || under->getTag() != kMapPictureTag)
            continue;
        j.clickAt(land);
        const CCampSelectUI* select = CCampSelectUI::existing();
        if (select != nullptr && select->candidate() == city->getCityOwner())
            return true;
        // Land a little farther may be a neighbour's: the next place is pressed in its turn.
    }
    ADD_FAILURE() << step << ": no bare land of its camp beside " << city->getName();
    return false;
}

} // namespace

// Starts a campaign as the camp whose capital is named `seat`, with the given difficulty levels.
// The camp is chosen by its land, then by its capital, then started; the difficulty tab follows.
// Besides reaching the desk, it checks that the camp played is the one chosen.
bool startSampleCampaignAs(Journey& j, const std::string& seat, const std::vector<std::pair<int, int>>& levels,
                           const std::string& tag)
{
    constexpr int kDifficultyTab = 5;
    if (!j.pressText("New game", tag + " title new game") ||
        !j.pressPath("CScriptselectUI/lower_area/start", tag + " scenario selection start"))
        return false;
    CCity* capital = nullptr;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp && camp->getCapital() && seat == camp->getCapital()->getName())
            capital = camp->getCapital();
    if (!capital) {
        ADD_FAILURE() << tag << ": no camp in play is seated at " << seat;
        return false;
    }
    if (!pressLandBeside(j, capital, tag + " camp selection land of " + seat) ||
        !j.press(capital->getMapNode(), tag + " camp selection " + seat) ||
        !j.pressPath("CCampSelectUI/summary/start", tag + " camp selection start"))
        return false;
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    if (!settings || !settings->isVisible() || !j.press(settings->tabBox(kDifficultyTab), tag + " difficulty tab"))
        return false;
    // Notes every slider's level before anything is moved, option 1 at index 0, so that the end
    // can prove which ones stayed.
    std::vector<int> before;
    for (int option = 1; option <= kDifficultyOptionCount; ++option)
        before.push_back(settings->optionSlider(option) ? settings->optionSlider(option)->getStep() : -1);
    for (const auto& [option, level] : levels) {
        // A missing slider skips both drags, and clickDifficultyLevel then reports it.
        MySlider* slider = settings->optionSlider(option);
        // Dragged by the list's right margin, clear of the sliders, so that none of them moves.
        for (int drag = 0; slider && drag < 8 && j.centreOf(slider->getStepDots(level).first).y > 500; ++drag)
            j.drag({1070, 520}, {1070, 240}, tag + " difficulty list up");
        for (int drag = 0; slider && drag < 8 && j.centreOf(slider->getStepDots(level).first).y < 200; ++drag)
            j.drag({1070, 240}, {1070, 520}, tag + " difficulty list down");
        if (!clickDifficultyLevel(j, settings, option, level, tag + " option " + std::to_string(option)))
            return false;
    }
    // The options not named keep their levels: no drag moved a slider.
    for (int option = 1; option <= kDifficultyOptionCount; ++option)
        if (std::none_of(levels.begin(), levels.end(), [option](const auto& set) { return set.first == option; })) {
            EXPECT_EQ(settings->optionSlider(option)->getStep(), before[static_cast<std::size_t>(option - 1)])
                << tag << ": option " << option << " moved";
        }
    if (!j.pressPath("CSetSystemUI/panel/confirm", tag + " new game settings confirm"))
        return false;
    if (!skipOpeningToTheDesk(j, tag))
        return false;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!player || player->getCapital() != capital) {
        ADD_FAILURE() << tag << ": the player's camp is not the one seated at " << seat;
        return false;
    }
    return true;
}

// Has to be called in the player's phase, and returns true once the phase has left it. The date
// box may end the turn itself or lead to the big map, whose turn button then has to be pressed.
bool endTurnFromTheDesk(Journey& j, const std::string& tag)
{
    CTurnBased* turn = CTurnBased::getInstance();
    // The month's report log may still stand over the desk: read, it is closed before the date box.
    closeTheMonthsReportLog(j, tag);
    if (!j.pressPath("CMainUI/turnbased", tag + " date box"))
        return false;
    // The result of the wait is not used: the phase is read again right after it and decides which
    // way is taken.
    j.runUntil([&] { return turn->phase != 1; }, 10.f);
    if (turn->phase == 1) {
        CBigMapUI* map = CBigMapUI::existing();
        if (!map || !map->isVisible() || !map->turnButton()) {
            ADD_FAILURE() << tag << ": the date box ended nothing; top " << j.topScreenName();
            return false;
        }
        if (!j.press(map->turnButton(), tag + " big map turn button"))
            return false;
        j.runUntil([&] { return turn->phase != 1; }, 10.f);
    }
    if (turn->phase == 1) {
        ADD_FAILURE() << tag << ": the player's turn did not end";
        return false;
    }
    return true;
}

bool quickDuelShown()
{
    const CAutoSoloBattleUI* quick = CAutoSoloBattleUI::existing();
    return quick && quick->isVisible();
}

bool finishQuickDuel(Journey& j, const std::string& step)
{
    CAutoSoloBattleUI* quick = CAutoSoloBattleUI::existing();
    // The playback runs in frames of a tenth of a second for up to 30 seconds; the end box is
    // pressed once the duel says that it has finished.
    if (!quick || !j.runUntil([quick] { return quick->finished(); }, 30.f, 0.1f)) {
        ADD_FAILURE() << step << ": the quick duel's playback did not end";
        return false;
    }
    j.shot(step + " quick duel played");
    return j.press(quick->finishButton(), step + " quick duel end box");
}

// Clears one thing that halts the days and returns whether it was cleared. `boxes` rises with
// every call, even when nothing known is shown, because it just numbers the step names.
bool answerDayStop(Journey& j, const std::string& what, int& boxes)
{
    const std::string top = j.topScreenName();
    const std::string step = what + " " + std::to_string(boxes++);
    if (top == "CCommonTalkUI") {
        // The box is clicked away over the big map through its days: the same press must not tap the map
        // beneath and open its menu, which would hold the days.
        CBigMapUI* map = CBigMapUI::existing();
        // Remembers whether the menu was closed before the press. Without this, a menu that was
        // already open would be blamed on the press.
        const bool overTheMap = map && map->isVisible() && !map->isChooserShown();
        const bool pressed = j.press(CCommonTalkUI::getInstance()->backdrop(), step + " talk box");
        j.settle();
        EXPECT_FALSE(overTheMap && map->isChooserShown())
            << step << ": the press that closed the talk box also opened the big map's menu";
        return pressed;
    }
    if (top == "CIllustrationsUI") {
        // Its pages turn by themselves through the days: a click in the frame the last one ends would fall on
        // the map beneath and open its menu, so the player lets them run.
        j.shot(step + " page");
        return j.runUntil(illustrationGone, 60.f);
    }
    // The policy page is recognised by being visible and not by the top screen's name. It stands
    // before the branches below, so it is answered first.
    if (const CPolicyUI* policy = CPolicyUI::existingInstance(); policy && policy->isVisible() && getFrameButton(0))
        // A march that garrisons a city waits on the city's policy page: kept as it is.
        return j.press(getFrameButton(0), step + " garrisoned city's policy OK");
    if (top == "CSoloReadyUI") {
        // A challenge on the way: random rounds, the fight, and not watched, so it is played back at once.
        if (!j.pressText("Random", step + " duel random rounds") || !j.pressText("Fight", step + " duel fight"))
            return false;
        // The question whether to watch does not have to come. Refusing it leads to the quick
        // duel, and when that is not shown there is nothing more to finish.
        if (j.topScreenName() == "CQueryMissionUI" &&
            !j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), step + " duel unwatched"))
            return false;
        return !quickDuelShown() || finishQuickDuel(j, step);
    }
    // A free general of the capital who asks for a place: the player declines.
    if (top == "CQueryMissionUI")
        return j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), step + " plea declined");
    return false;
}

// Ends the turn and runs the days until the desk is back one month later, answering up to eight
// stops on the way. `duringDays` may be empty; otherwise it is called once, soon after the days
// have begun.
bool endMonthFromTheDesk(Journey& j, const std::string& tag, const std::function<void()>& duringDays,
                         float frameSeconds)
{
    CTurnBased* turn = CTurnBased::getInstance();
    // Taken before the turn ends, so that the end of the month can be told from the desk still
    // standing as it did at the start.
    const int monthsBefore = campaignInPlay().getMonthsElapsed();
    if (!endTurnFromTheDesk(j, tag))
        return false;
    if (duringDays) {
        // The condition is never met, so this simply lets half a second of days pass before the
        // shot.
        j.runUntil([] { return false; }, 0.5f);
        j.shot(tag + " days");
        duringDays();
    }
    // Both parts are needed: the counter can rise before the desk is ready, and the desk alone
    // says nothing about the month.
    const auto monthOver = [&] { return campaignInPlay().getMonthsElapsed() > monthsBefore && onTheDesk(); };
    const auto stopped = [&] {
        const std::string top = j.topScreenName();
        return top == "CCommonTalkUI" || top == "CIllustrationsUI" || top == "CSoloReadyUI" ||
               top == "CQueryMissionUI";
    };
    int boxes = 0;
    // A round waits for the month's end or a stop, then answers the stop. The loop ends early on a
    // timeout, when the month is over or when a stop could not be answered; the check below tells
    // these apart.
    for (int stop = 0; stop < 8 && !monthOver(); ++stop)
        if (!j.runUntil([&] { return monthOver() || stopped(); }, 900.f, frameSeconds) || monthOver() ||
            !answerDayStop(j, tag + " day stop", boxes))
            break;
    if (!monthOver()) {
        ADD_FAILURE() << tag << ": the month did not end; phase " << turn->phase << ", day " << turn->day;
        return false;
    }
    j.settle();
    j.shot(tag + " next turn");
    closeTheMonthsReportLog(j, tag);
    return true;
}

// True only when a log was closed. False is also the plain case of no log on top, so callers that
// just want a clear desk ignore the result.
bool closeTheMonthsReportLog(Journey& j, const std::string& tag)
{
    // The closes that open the court's tournament entrance and ask the horse-show question.
    constexpr int kTournamentClose = 0;
    constexpr int kHorseShowClose = 2;
    // With the two close modes named above, the X does more than close the log, so it is left for
    // the journey that wants what follows.
    const int mode = ReportLogPages::getInstance()->closeMode();
    if (j.topScreenName() != "CReportLogScreen" || mode == kTournamentClose || mode == kHorseShowClose)
        return false;
    return j.pressText("X", tag + " report log closed");
}

// Drops the tags and all white space: "Day 3: won" becomes "Day3:won". Texts that differ in
// markup, blanks or line wraps then compare as equal.
std::string drawnWords(const std::string& markup)
{
    std::string words;
    bool inTag = false;
    for (char c : markup) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag && !std::isspace(static_cast<unsigned char>(c)))
            words += c;
    }
    return words;
}

// Works on the open load list: the row has to bring up the confirm panel first, and a row that
// loads without asking counts as a failure. Ends on the desk, with the month's report log closed
// where that is allowed.
bool loadTheRowOfTheLoadTab(Journey& j, const std::string& row, const std::string& tag)
{
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    if (!list || !j.press(j.findText(row, list->list()), tag + " row " + row))
        return false;
    if (!list->confirmPanel()->isVisible()) {
        ADD_FAILURE() << tag << ": choosing " << row << " asks nothing first";
        return false;
    }
    if (!j.press(list->confirmPanel()->getChildByTag(CArchiveFileUI::kOkTag), tag + " load question OK"))
        return false;
    if (!j.runUntil(onTheDesk, 30.f)) {
        ADD_FAILURE() << tag << ": the loaded campaign does not reach the desk; top " << j.topScreenName();
        return false;
    }
    j.settle();
    closeTheMonthsReportLog(j, tag + " loaded");
    return true;
}

// Opens the log from the desk, looks for the line on the tab and closes the log again. A line that
// is not found just gives false, so the caller has to report it.
bool reportLogShowsFromTheDesk(Journey& j, const std::string& line, int kind, const std::string& tag)
{
    if (!j.pressText("Events", tag + " desk events") || !j.pressText("Report log", tag + " events report log"))
        return false;
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    if (j.topScreenName() != "CReportLogScreen" || log == nullptr) {
        ADD_FAILURE() << tag << ": the report log did not open; top " << j.topScreenName();
        return false;
    }
    if (!j.press(log->tabButton(kind), tag + " report log tab " + std::to_string(kind)))
        return false;
    // The tab opens on its latest rows: the log is dragged down, as a player scrolls back, until the line shows.
    const std::string wanted = drawnWords(line);
    const cocos2d::Rect box = j.windowRect(log->page(kind));
    // The drag runs from a fifth to four fifths of the page's height: on a page from 100 to 600 it
    // goes from 200 down to 500 and shows rows 300 pixels older.
    const WindowPoint top{static_cast<int>(box.getMidX()), static_cast<int>(box.getMinY() + box.size.height * 0.2f)};
    const WindowPoint bottom{top.x, static_cast<int>(box.getMinY() + box.size.height * 0.8f)};
    bool found = false;
    for (int drag = 0; drag < 8 && !found; ++drag) {
        // The rows are joined without blanks, as drawnWords leaves them, so a line that wraps over
        // several rows is still found as one piece.
        std::string shown;
        for (const std::string& row : j.shownTexts(log->page(kind)))
            shown += drawnWords(row);
        found = shown.find(wanted) != std::string::npos;
        if (!found)
            j.drag(top, bottom, tag + " report log back " + std::to_string(drag));
    }
    j.shot(tag + " report log");
    j.pressText("X", tag + " report log closed");
    return found;
}

// Runs the days until `done`, clearing what halts them. The order matters: `done` is asked first
// so that a box the caller waits for is not answered, then the common boxes, then the caller's
// `step`, and last a plea. `step` may be empty, and it returns true when it answered something.
bool runDaysUntil(Journey& j, const std::function<bool()>& done, float limitSeconds, const std::string& what,
                  const std::function<bool(int& boxes)>& step)
{
    int boxes = 0;
    // Each round is charged five seconds, even one that just answered a box or ended early. A
    // limit of 900 therefore means at most 180 rounds, and boxes that keep coming cannot hold the
    // loop for good.
    for (float spent = 0; spent < limitSeconds; spent += 5.f) {
        const std::string top = j.topScreenName();
        if (done())
            return true;
        if (top == "CCommonTalkUI" || top == "CIllustrationsUI" || top == "CSoloReadyUI") {
            answerDayStop(j, what, boxes);
            continue;
        }
        if (step && step(boxes))
            continue;
        // A free general's plea that the journey's own step left: declined, as the month goes on.
        if (top == "CQueryMissionUI" && CTurnBased::getInstance()->phase != 1 && answerDayStop(j, what, boxes))
            continue;
        // The wait also ends when another screen comes on top, so that the next round can answer
        // it at once and not after the full five seconds.
        if (j.runUntil([&] { return done() || j.topScreenName() != top; }, 5.f, 0.1f) && done())
            return true;
    }
    j.shot(what + " not reached");
    ADD_FAILURE() << what << ": not reached; on top " << j.topScreenName() << ", phase "
                  << CTurnBased::getInstance()->phase << ", day " << CTurnBased::getInstance()->day;
    return false;
}

// Leaves the campaign by the settings' title button and its question. Along the way it checks that
// the second answer reads "Cancel", that Escape leaves the question open and that the settings do
// not stay over the title menu.
bool leaveForTheTitle(Journey& j, const std::string& tag)
{
    if (!j.pressPath("CMainUI/func294/0", tag + " desk settings"))
        return false;
    if (!j.pressText("Title", tag + " settings title"))
        return false;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    // The question's second answer is a refusal.
    EXPECT_EQ(Journey::textOf(box->button(CQueryMissionUI::kCancelTag)->getChildByTag(0)), "Cancel");
    // A question waits for its answer: Escape, which closes the boxes, neither answers nor closes it.
    j.pressKey(SDLK_ESCAPE, tag + " leave question escape");
    EXPECT_TRUE(box->isVisible()) << tag << ": Escape answered the question";
    if (!j.press(box->button(CQueryMissionUI::kOkTag), tag + " leave question ok"))
        return false;
    if (!j.runUntil([] { return runningSectionKind() == CSection::kLaunch; }, 10.f)) {
        ADD_FAILURE() << tag << ": no title menu; section " << runningSectionKind();
        return false;
    }
    j.settle();
    const CSetSystemUI* settings = CSetSystemUI::existingInstance();
    EXPECT_FALSE(settings && settings->isVisible()) << tag << ": the settings stay over the title menu";
    return true;
}

// Counts how often the name of each key or ordinary city is drawn, by the map's sprites and by the
// text widgets of the running scene. 0 means not drawn and 2 drawn twice.
std::map<std::string, int> drawnCityNames(Journey& j)
{
    std::map<std::string, int> count;
    std::vector<CCity*> cities;
    CCityManager::getInstance()->collectKeyCities(cities);
    CCityManager::getInstance()->collectOrdinaryCities(cities);
    // Every name is entered with 0 first. The searches below count only names already in the map,
    // so other texts add no entries.
    for (const CCity* city : cities)
        count[city->getName()] = 0;
    const CBigMapUI* map = CBigMapUI::existing();
    if (map && map->isVisible())
        for (const CMapCitySprite* sprite : CMapCitySpriteList::getInstance()->drawnSprites())
            if (sprite->detailsShown())
                if (auto at = count.find(sprite->getDisplayName()); at != count.end())
                    ++at->second;
    for (const std::string& text : j.shownTexts(cocos2d::Director::getInstance()->getRunningScene()))
        if (auto at = count.find(text); at != count.end())
            ++at->second;
    return count;
}

// Left squared because it serves for comparing: offsets of 3 and 4 give 25. That order is the same
// as with the root, and the numbers stay whole.
int squaredDistance(const CCity* a, const CCity* b)
{
    const int dx = a->PosX - b->PosX, dy = a->PosY - b->PosY;
    return dx * dx + dy * dy;
}

// Drags the big map until the middle point of the cities is near the window's middle. At least one
// city has to be given. ASSERT_NE returns from this function alone, so the caller goes on after a
// missing drawer and has to notice by its own checks.
void viewCities(Journey& j, const std::vector<const CCity*>& shown)
{
    const CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    ASSERT_NE(drawer, nullptr);
    float x = 0, y = 0;
    // The mean of the positions, added up in shares: two cities at 10 and 20 give 5 + 10 = 15.
    for (const CCity* c : shown) {
        x += static_cast<float>(c->PosX) / static_cast<float>(shown.size());
        y += static_cast<float>(c->PosY) / static_cast<float>(shown.size());
    }
    // A grid step is two of the overview's units. The map follows the mouse, so a drag from the window's
    // middle part brings the spot as far as the drag goes; a far spot takes a few drags, and a spot the map's
    // edge holds back stops coming nearer. A short last move would be a tap (a city's menu), so drags end once
    // the spot is near the middle.
    const float step = 2.f * CBigMapMiniMap::kMapPixelsPerUnit;
    constexpr float kNear = 40.f, kLongest = 480.f;
    const float midX = Journey::kWindowWidth / 2.f, midY = Journey::kWindowHeight / 2.f;
    float before = -1;
    for (int drag = 0; drag < 12; ++drag) {
        float sx = 0, sy = 0;
        drawer->mapToScreen(x * step, y * step, sx, sy);
        // The map counts from the bottom of the window, the mouse from its top.
        const float dx = midX - sx, dy = midY - (Journey::kWindowHeight - sy);
        const float far = std::hypot(dx, dy);
        // Two ways to stop: the spot is within 40 pixels of the middle, or the last drag brought
        // it less than 40 nearer, which happens at the map's edge. `before` is negative until the
        // first drag, so the second test cannot stop the loop at once.
        if (far < kNear || (before >= 0 && far > before - kNear))
            break;
        before = far;
        // Limits a drag to 480 pixels. A spot 960 away gives a part of one half. The drag is laid
        // evenly around the middle, 240 to either side, so both ends stay clear of the window's
        // borders.
        const float part = std::min(1.f, kLongest / far);
        const float mx = dx * part / 2, my = dy * part / 2;
        j.drag({static_cast<int>(midX - mx), static_cast<int>(midY - my)},
               {static_cast<int>(midX + mx), static_cast<int>(midY + my)},
               std::string("drag the map toward ") + shown[0]->getName());
    }
}

// Skips `from` itself, so it may be in the list. Of two equally near cities the earlier one stays,
// and null means that there was no other city.
CCity* nearestTo(const CCity* from, const std::vector<CCity*>& among)
{
    CCity* best = nullptr;
    for (CCity* c : among)
        if (c != from && (!best || squaredDistance(c, from) < squaredDistance(best, from)))
            best = c;
    return best;
}

// Opens the details of the type in the given row, counted from 0, of the army type table that is
// already open. The checks at the end mark the test as failed when the page shows another type or
// another number of types, but the page is returned all the same.
CArmyDetailinfoUI* openArmyTypeDetailsFromRow(Journey& j, int row)
{
    CGameElementList* table = CGameElementList::getArmyTypeList();
    if (table == nullptr || !table->isOpen() || row >= table->getInnerList()->getItemCount()) {
        ADD_FAILURE() << "no army type table with a row " << row << "; top " << j.topScreenName();
        return nullptr;
    }
    auto* picked = static_cast<CArmyType*>(table->getInnerList()->getItem(row));
    if (picked == nullptr || !j.press(j.findText(picked->getName(), table), std::string("army type row ") + picked->getName()))
        return nullptr;
    CArmyDetailinfoUI* details = CArmyDetailinfoUI::getInstance();
    if (details == nullptr || !details->isVisible()) {
        ADD_FAILURE() << "no army type details; top " << j.topScreenName();
        return nullptr;
    }
    EXPECT_EQ(j.topScreenName(), "CArmyDetailinfoUI");
    EXPECT_EQ(details->shownType(), picked);
    EXPECT_EQ(details->nameText()->getString(), picked->getName());
    EXPECT_EQ(details->browseList()->getItemCount(), table->getInnerList()->getItemCount());
    return details;
}

// Starts as the first camp in play. `setSettings` is called with the settings screen open and has
// to be set; false from it stops the start. `answerConfirm` may be empty and is called after the
// confirm button, for a question that button may bring.
bool startNewGameWithSettings(Journey& j, const std::function<bool()>& setSettings,
                              const std::function<bool()>& answerConfirm)
{
    if (!j.pressText("New game", "title new game") ||
        !j.pressPath("CScriptselectUI/lower_area/start", "scenario selection start"))
        return false;
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    CCity* capital = camps.empty() ? nullptr : camps.front()->getCapital();
    if (capital == nullptr || !j.press(capital->getMapNode(), "camp selection capital") ||
        !j.pressPath("CCampSelectUI/summary/start", "camp selection start"))
        return false;
    if (CSetSystemUI::existingInstance() == nullptr || !setSettings() ||
        !j.pressPath("CSetSystemUI/panel/confirm", "new game settings confirm") || (answerConfirm && !answerConfirm()))
        return false;
    return skipTheOpening(j);
}

// Expects the camp selection with a camp already chosen. Editing is switched on in the campaign
// tab before the confirm button, since that button leads on to the opening.
bool startChosenCampWithEditing(Journey& j)
{
    if (!j.pressPath("CCampSelectUI/summary/start", "camp selection start"))
        return false;
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    if (settings == nullptr || !j.press(settings->tabBox(1), "campaign settings") ||
        !j.pressPath("CSetSystemUI/page1/content/row12/box2", "editing on") ||
        !j.pressPath("CSetSystemUI/panel/confirm", "new game settings confirm"))
        return false;
    return skipTheOpening(j);
}

// Waits for the opening, skips it and waits for the player's phase. The result is whether the desk
// is then on top, so a box standing over it gives false without a reported failure.
bool skipTheOpening(Journey& j)
{
    if (!j.runUntil([&j] { return j.find("CGameStartUI/3") != nullptr; }, 20.f)) {
        ADD_FAILURE() << "no opening; top " << j.topScreenName();
        return false;
    }
    j.settle();
    if (!j.pressPath("CGameStartUI/3", "opening skip"))
        return false;
    const CTurnBased* turn = CTurnBased::getInstance();
    if (!j.runUntil([turn] { return runningSectionKind() == CSection::kWorld && turn->phase == 1; }, 20.f)) {
        ADD_FAILURE() << "the player's turn did not come; top " << j.topScreenName();
        return false;
    }
    j.settle();
    return j.topScreenName() == "CMainUI";
}

const char* languageTextOf(int id)
{
    return CMainUI::languageText(id);
}

// Searches the log's stored lines without opening its screen. The text is compared as stored, with
// any markup and blanks in place, unlike reportLogShowsFromTheDesk, which compares the bare words
// drawn.
bool reportLogHolds(const std::string& words)
{
    const auto& lines = CReportLog::getInstance()->lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const CReportLog::Line& line) { return line.text.find(words) != std::string::npos; });
}

} // namespace journey
