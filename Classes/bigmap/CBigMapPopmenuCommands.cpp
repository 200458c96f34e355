// The popup menu's commands: the system and information menus, a city's commands, a general's work, a
// march's orders and a visitor's tips.
#include "bigmap/CBigMapPopmenu.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "bigmap/BigMapCodes.h"
#include "bigmap/BigMapMenuCalls.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapTipsInfo.h"
#include "bigmap/CBigMapUI.h"
#include "gui/pages/PageOpener.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CFightWork.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIWidget.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Size in bytes of the stack buffers for cell, task and target texts. Each starts out empty and is
// passed with its size, so a call that writes nothing leaves an empty value.
constexpr int kValueSize = 64;
constexpr int kTakeOverText = 25145;
constexpr int kWithdrawText = 703;
constexpr int kTaskLabelText = 6010;
constexpr int kTargetLabelText = 5618;
constexpr int kSettingsTabs = 114;
// The two kinds of tips showTips is given: 0 for the markup tipsMarkup builds, 1 for plain text
// such as a general's description.
constexpr int kMarkupTips = 0;
constexpr int kTextTips = 1;
// The tips of the city drawn at the map's top edge would leave the window: they are raised.
constexpr int kTopEdgeCity = 94;
constexpr float kTopEdgeRaise = 160.f;

// Gives an empty string when the language manager or the entry is missing, so callers can build a
// std::string from the result without a null check.
const char* text(int id)
{
    const CLanguageManager* texts = CLanguageManager::getInstance();
    const char* found = texts ? texts->getText(static_cast<std::uint32_t>(id)) : nullptr;
    return found ? found : "";
}

// Lines of a label and a value, as the tips' markup; grown as long as the values need.
std::string tipsMarkup(const std::vector<std::pair<std::string, std::string>>& lines)
{
    std::string out = "<codelist>";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The break goes before every line but the first: one pair gives no break, two pairs give
        // one. An empty list gives just the outer element.
        if (n > 0)
            out += "<p/>";
        out += "<code ts=\"2\">" + lines[n].first + ":</code><code ts=\"1\">" + lines[n].second + "</code>";
    }
    return out + "</codelist>";
}

// The result is copied into a string before the buffer goes out of scope, so it holds even if the
// returned pointer lies in that buffer. Null becomes an empty string.
std::string cityCell(CCity* city, int column)
{
    char buffer[kValueSize] = "";
    const char* value = getCityCellText(city, column, buffer, sizeof buffer);
    return value ? value : "";
}

std::string troopsCell(CTroops* troops, int column)
{
    char buffer[kValueSize] = "";
    const char* value = getTroopsCellText(troops, column, buffer, sizeof buffer);
    return value ? value : "";
}

// The cell of a map point: the nearest cell centre.
std::pair<int, int> cellOf(float x, float y)
{
    // Cell centres lie at whole multiples of the cell size, so half a cell is added before the
    // cut: 3.6 cells becomes 4.1 and gives 4, 3.4 becomes 3.9 and gives 3. This rounds correctly
    // for positions that are not negative.
    return {static_cast<int>(x / bigmapcode::kCellSize + 0.5f), static_cast<int>(y / bigmapcode::kCellSize + 0.5f)};
}

} // namespace

// Codes with a case of their own return from the switch; the others fall through to the
// information tables below. A code found in neither place does nothing.
void CBigMapPopmenu::runSystemCommand(int command)
{
    IBigMapMenuCalls& calls = bigMapMenuCalls();
    switch (command) {
    case 12:
        calls.showSettings(kSettingsTabs);
        return;
    case 14:
        calls.runMainCommand(810);
        return;
    case 15: {
        // Only an onlooker takes a camp over.
        if (CCampManager::getInstance()->getPlayerCamp() != nullptr)
            return;
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            return;
        box->setQueryGeneral(nullptr, text(kTakeOverText), 1);
        box->showQuery();
        // The answer arrives later, so the camp check above holds only for the moment of asking.
        // The callback keeps this object's pointer, so the menu has to outlive the open question.
        box->setResultCallback([this](int answer) { onTakeOverAnswer(answer); });
        return;
    }
    case 16:
        calls.runMainCommand(807);
        return;
    default:
        break;
    }
    // The information tables: 300..306 are 600..606, the rest in the menu's own order.
    if (command >= 300 && command <= 306) {
        calls.runMainCommand(command + 300);
        return;
    }
    // From 307 on there is no constant offset: 307 runs 608 but 311 runs 607, so these codes are
    // paired one by one instead of summed. The menu codes are distinct, so at most one pair
    // matches.
    static constexpr std::pair<int, int> kTables[] = {{307, 608}, {308, 609}, {309, 610},
                                                      {310, 611}, {311, 607}, {312, 612}};
    for (const auto& [menuCommand, table] : kTables)
        if (menuCommand == command)
            calls.runMainCommand(table);
}

// Needs a sprite that stands for a city, even for command 37, which passes no city on. Most cases
// only open a frame or a page; 38 and 39 change the city itself.
void CBigMapPopmenu::runCityCommand(int command, CBigMapSprite* sprite)
{
    CCity* city = sprite ? sprite->getCity() : nullptr;
    if (city == nullptr)
        return;
    IBigMapMenuCalls& calls = bigMapMenuCalls();
    switch (command) {
    case 20:
        calls.openMapFrame(16, city, false);
        break;
    case 21:
        calls.openMapFrame(28, city, true);
        break;
    case 23:
        calls.openMapFrame(25, city, true);
        break;
    case 24:
        calls.openMapFrame(26, city, true);
        break;
    case 25:
        calls.openMapFrame(27, city, true);
        break;
    case 22:
        calls.openMilitaryUI(city);
        break;
    case 26:
        pages::openPage("CCityDetailInfoUI::showCity", {}, {city}, {city});
        break;
    case 28:
        showCityTips(city);
        break;
    case 29:
        calls.openMapFrame(30, city, false);
        break;
    case 30:
        calls.openMapFrame(31, city, false);
        break;
    case 31:
        calls.openMapFrame(29, city, false);
        break;
    case 32:
        pages::openPage("CRemoveTaskUI::showForCity", {}, {city});
        break;
    case 37:
        // The same frame as command 31 opens, but with no city given.
        calls.openMapFrame(29, nullptr, false);
        break;
    case 38:
        // Written straight into the city's policy, with no question asked first: 38 clears the
        // flag and 39 sets it.
        city->policy.depute = 0;
        break;
    case 39:
        city->policy.depute = 1;
        break;
    default:
        break;
    }
}

// Commands on the work a sprite stands for; a sprite without one is ignored. Details open only
// when the work has a general, while the tips of 53 appear with or without one.
void CBigMapPopmenu::runWorkCommand(int command, CBigMapSprite* sprite)
{
    CWork* work = sprite ? sprite->getWork() : nullptr;
    if (work == nullptr)
        return;
    if (command == 51) {
        work->cancel();
    } else if (command == 52) {
        if (CGeneral* general = work->getGeneral())
            pages::openPage("CGernalDetailsUI::showGeneral", {1}, {general}, {general});
    } else if (command == 53) {
        char target[kValueSize] = "";
        work->getTargetText(target, sizeof target);
        showWorkTips(work, target);
    }
}

// Orders that need an answer are only prepared here. onRouteChosen, onWithdrawAnswer and
// onSupplyChosen carry them out later, and they check the work again because the game may have
// moved on in between.
void CBigMapPopmenu::runMarchCommand(int command, CBigMapSprite* sprite)
{
    CWork* work = sprite ? sprite->getWork() : nullptr;
    if (work == nullptr)
        return;
    switch (command) {
    case 100:
        CFightWork::setPaused(*work, 1);
        break;
    case 108:
        CFightWork::setPaused(*work, 0);
        break;
    case 101: {
        requestDrawerAction(CBigMapDrawer::kRouteChoice);
        // Local lists are enough although the choice stays open: showChoice copies the
        // destinations and writes the colours into its own vertices before it returns.
        std::vector<CBigMapRouteOverlay::Cell> destinations, own, friendly;
        const auto [startX, startY] = collectRouteChoices(work, destinations, own, friendly);
        CBigMapRouteOverlay* overlay = CBigMapRouteOverlay::getInstance();
        // The overlay hands this work back to onRouteChosen with the picked cell, so it has to be
        // set before a click can come.
        overlay->setWork(work);
        overlay->showChoice(startX, startY, &destinations, &own, &friendly);
        // The overlay owns the delegate, and setting a new one deletes that of the previous
        // choice.
        overlay->setChoiceDelegate(galehold::newDelegate(this, &CBigMapPopmenu::onRouteChosen));
        break;
    }
    case 105:
        pages::openPage("CTroopsDetailinfoUI::showTroops", {}, {&work->troops}, {&work->troops});
        break;
    case 106: {
        // The callback brings only the answer, so the work waits in this field until
        // onWithdrawAnswer takes it out.
        m_queryWork = work;
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            break;
        // The query box is shared, so a visibility callback left by an earlier question is dropped
        // before this one is shown.
        box->setVisibilityCallback(nullptr);
        box->setQueryGeneral(work->getGeneral(), text(kWithdrawText), 0);
        box->showQuery();
        box->setResultCallback([this](int answer) { onWithdrawAnswer(answer); });
        break;
    }
    case 107:
        showBattleTips(work);
        break;
    case 109: {
        // Position and city are looked up at the click, so a march that moved while the menu was
        // open is judged by where it is now. Without a city of the player nearby nothing happens.
        const auto [cx, cy] = cellOf(work->curposx, work->curposy);
        CCity* city = CCityManager::getInstance()->findCityNear(cx, cy);
        if (city && city->isPlayerCity())
            CFightWork::garrison(*work, city, 0);
        break;
    }
    case 110:
        // Uses the menu's own work, the same field onSupplyChosen reads when the number comes
        // back, so limits and order concern one march.
        openSupplyInput(m_menuWork);
        break;
    default:
        break;
    }
}

// Both commands only show tips. 200 gives the task and the target city's name, 201 the description
// of the general.
void CBigMapPopmenu::runVisitorCommand(int command, CBigMapSprite* sprite)
{
    CWork* work = sprite ? sprite->getWork() : nullptr;
    if (work == nullptr)
        return;
    if (command == 200) {
        const CCity* target = work->getTargetCity();
        const char* name = target ? target->getName() : nullptr;
        showWorkTips(work, name ? name : "");
    } else if (command == 201) {
        requestDrawerAction(CBigMapDrawer::kDetails);
        const CGeneral* general = work->getGeneral();
        const CLanguageManager* texts = CLanguageManager::getInstance();
        // The description is found through the key held in desc0. Without a general, a language
        // manager or a text for the key, the tips are still shown, but empty.
        const char* description = general && texts ? texts->getTextForKey(general->desc0.c_str()) : nullptr;
        char line[1024] = "";
        // The text is an argument and not the format, so a percent sign in it is printed as it
        // stands.
        formatText(line, sizeof line, "%s", description ? description : "");
        showTipsAtSelected(line, kTextTips);
    }
}

// Shared by work command 53 and visitor command 200, which differ only in where the target's name
// comes from. A null target shows as an empty value, and the work's route is coloured along with
// the tips.
void CBigMapPopmenu::showWorkTips(CWork* work, const char* target)
{
    requestDrawerAction(CBigMapDrawer::kDetails);
    char task[kValueSize] = "";
    work->getTaskText(task, sizeof task);
    const std::string markup =
        tipsMarkup({{text(kTaskLabelText), task}, {text(kTargetLabelText), target ? target : ""}});
    showTipsAtSelected(markup.c_str(), kMarkupTips);
    showRouteOf(work);
}

void CBigMapPopmenu::showCityTips(CCity* city)
{
    requestDrawerAction(CBigMapDrawer::kDetails);
    // Each pair is a label's text id and the city column whose value stands beside it, in the
    // order shown.
    static constexpr std::pair<int, int> kLines[] = {{5632, 175}, {5633, 192},  {5626, 176},
                                                     {5629, 177}, {71374, 179}, {5617, 256}};
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [label, column] : kLines)
        lines.emplace_back(text(label), cityCell(city, column));
    // The temporary markup string lives only until this call ends, so showTips must not hold on to
    // the pointer.
    showTipsAtSelected(tipsMarkup(lines).c_str(), kMarkupTips);
    if (city->id != kTopEdgeCity)
        return;
    const CBigMapUI* screen = CBigMapUI::existing();
    cocos2d::ui::Widget* box = screen && screen->tips() ? screen->tips()->tipBox() : nullptr;
    // Has to follow showTipsAtSelected, because it adds to the position the box has by then: a box
    // at y 300 ends at 460.
    if (box)
        box->setPosition(box->getPosition() + cocos2d::Vec2(0, kTopEdgeRaise));
}

// Shows the force's figures and the place it is bound for: the general's city on the way back,
// otherwise the city of the battlefield the fight aims at.
void CBigMapPopmenu::showBattleTips(CWork* work)
{
    requestDrawerAction(CBigMapDrawer::kDetails);
    std::string place;
    const CGeneral* general = work->getGeneral();
    // All three conditions are needed. A returning force whose general or city is missing takes
    // the battlefield branch instead.
    if (work->getState() == bigmapcode::kReturning && general && general->getCity()) {
        char name[kValueSize] = "";
        place = general->getCity()->formatName(name, sizeof name);
    } else {
        // A battlefield is named by the city it lies before.
        const TFightData* fight = CFightWork::data(*work);
        // Each lookup passes a null on to the next, so a march without fight data, or one aimed at
        // no battlefield, ends with an empty place and no crash on the way.
        const TBattleFieldInfo* field =
            fight ? CBattleFieldInfoManager::getInstance()->findAt(fight->targetposx, fight->targetposy) : nullptr;
        const CCity* city = field ? CCityManager::getInstance()->findCity(field->cityId) : nullptr;
        const char* name = city ? city->getName() : nullptr;
        place = name ? name : "";
    }
    // The first three labels also appear in the city tips, but here their values come from the
    // columns of the troops.
    const std::string markup = tipsMarkup({{text(5633), troopsCell(&work->troops, 567)},
                                           {text(5629), troopsCell(&work->troops, 569)},
                                           {text(5626), troopsCell(&work->troops, 571)},
                                           {text(kTargetLabelText), place}});
    showTipsAtSelected(markup.c_str(), kMarkupTips);
    showRouteOf(work);
}

void CBigMapPopmenu::showTipsAtSelected(const char* tips, int kind)
{
    CBigMapUI* screen = CBigMapUI::existing();
    if (screen == nullptr)
        return;
    // With nothing selected the map position stays 0,0, so the tips appear where the map's origin
    // lies on the screen.
    float mx = 0, my = 0, sx = 0, sy = 0;
    if (m_selected)
        m_selected->getMapPosition(mx, my);
    CBigMapDrawer::getInstance()->mapToScreen(mx, my, sx, sy);
    screen->showTips(sx, sy, tips, kind);
}

void CBigMapPopmenu::showRouteOf(CWork* work)
{
    // A work without a path leaves the overlay as it is, while an empty path goes on to showRoute,
    // which hides it.
    const CWork::TileList* path = work->getPath();
    if (path == nullptr)
        return;
    const std::vector<CBigMapRouteOverlay::Cell> cells(path->begin(), path->end());
    CBigMapRouteOverlay::getInstance()->showRoute(&cells);
}
