/*
 * Drives the battle map the way a player would, by clicks, drags and button presses sent through
 * the Journey, while reading the game's own objects to decide where to press and when to go on.
 * Tile clicks run from map position to window point, then to a spot no panel covers, dragging the
 * field when there is none. The longer steps carry a fresh campaign up to the first battle phase
 * and then answer the battle one press per call. Battle objects are looked up anew through their
 * singletons, since layers and screens come and go between frames.
 */
#include "BattleMapSteps.h"

#include "CampaignSteps.h"
#include "JourneyHarness.h"
#include "battlefield/CBattleFieldManager.h"
#include "game/CTurnBased.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/RichLogLines.h"
#include "general/CWork.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/FieldLayoutDeployment.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace journey {

// The image handed back by the shot has to be released here; a null one is passed over.
void keepShot(Journey& j, const std::string& step)
{
    if (cocos2d::Image* shot = j.shot(step))
        shot->release();
}

std::string logTail(const Journey& j, std::size_t count)
{
    const std::vector<std::string>& lines = j.logLines();
    std::string tail;
    // With 5 lines and a count of 2 the start is 5 - 2 = 3. The comparison comes first because the
    // unsigned subtraction would wrap when there are fewer lines than asked for; then the whole
    // log is returned.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

// A layer already marked released can still be the current one, so it counts as no battle.
CMapLayer* openBattle()
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    return layer && CBattleFieldManager::getCurrent() && !layer->m_released ? layer : nullptr;
}

// Map screen coordinates grow upwards and window points grow downwards, hence the subtraction from
// the window height.
WindowPoint windowPointOf(const CMapTile* tile)
{
    const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
    return {static_cast<int>(p.x), Journey::kWindowHeight - static_cast<int>(p.y)};
}

// Keeps 20 pixels off the left, right and bottom edges and 100 off the top, and requires the
// topmost widget there to be the map layer itself, so a click cannot land on a panel.
bool onTheField(Journey& j, WindowPoint p)
{
    return p.x > 20 && p.x < Journey::kWindowWidth - 20 && p.y > 100 && p.y < Journey::kWindowHeight - 20 &&
           dynamic_cast<CMapLayer*>(j.widgetAt(p)) != nullptr;
}

namespace {

// Where a person clicks the tile: its centre, else a part of it left clear of a panel over the rest (a unit at
// the field's edge stands half under the side buttons). The offsets stay within the tile.
bool clickablePoint(Journey& j, const CMapTile* tile, WindowPoint& out)
{
    const WindowPoint c = windowPointOf(tile);
    for (const WindowPoint d : {WindowPoint{0, 0}, WindowPoint{-22, 0}, WindowPoint{22, 0}, WindowPoint{0, -14},
                                WindowPoint{0, 14}, WindowPoint{-22, -14}, WindowPoint{-22, 14}}) {
        const WindowPoint p{c.x + d.x, c.y + d.y};
        if (onTheField(j, p)) {
            out = p;
            return true;
        }
    }
    return false;
}

} // namespace

// Makes at most six drags and stops early once the tile lies within 8 pixels of the aimed point on
// both axes, where more dragging gains nothing. The closing check decides the result, as the last
// drag may have helped.
bool bringIntoView(Journey& j, const CMapTile* tile)
{
    WindowPoint p;
    for (int tries = 0; tries < 6 && !clickablePoint(j, tile, p); ++tries) {
        const WindowPoint at = windowPointOf(tile);
        const WindowPoint centre{650, 330};
        // One drag is limited to 350 pixels across and 160 down. A tile at x 1100 is 450 too far
        // right, so dx becomes -350 and the drag runs from x 825 to x 475; the next round handles
        // what remains.
        const int dx = std::max(-350, std::min(350, centre.x - at.x));
        const int dy = std::max(-160, std::min(160, centre.y - at.y));
        if (std::abs(dx) < 8 && std::abs(dy) < 8)
            break;
        j.drag({650 - dx / 2, 330 - dy / 2}, {650 + dx / 2, 330 + dy / 2}, "drag the field");
    }
    return clickablePoint(j, tile, p);
}

// True means the click was sent, not that the game accepted it. The point is looked up again
// because bringIntoView reports only success.
bool clickTile(Journey& j, const CMapTile* tile, const std::string& step, bool keep)
{
    WindowPoint p;
    if (!bringIntoView(j, tile) || !clickablePoint(j, tile, p)) {
        ADD_FAILURE() << step << ": tile " << tile->column << "," << tile->row << " cannot be brought into view";
        return false;
    }
    j.moveTo(p);
    j.settle(0.2f);
    j.clickAt(p);
    j.settle(0.5f);
    if (keep)
        keepShot(j, step);
    return true;
}

// Steps along columns and rows, without diagonals: from 2,3 to 5,1 is 3 + 2 = 5.
int tileDistance(const CMapTile* a, const CMapTile* b)
{
    return std::abs(a->column - b->column) + std::abs(a->row - b->row);
}

// Units without a tile are left out, so callers may use m_tile directly. The pointers still belong
// to the layer.
std::vector<CMapSprite*> fighters(const CMapLayer* layer, int side)
{
    std::vector<CMapSprite*> out;
    for (CMapSprite* unit : layer->m_unitSprites)
        if (unit->m_side == side && unit->m_tile && IsCombatCategory(unit->m_category))
            out.push_back(unit);
    return out;
}

std::string battleLogText()
{
    const CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    if (screen == nullptr || screen->logView == nullptr)
        return "";
    std::string text;
    for (const RichLogLine& row : screen->logView->lines().lines()) {
        for (const RichLogRun& run : row)
            text += run.style.text;
        text += ' ';
    }
    std::string joined;
    // Runs of spaces shrink to one and leading ones vanish, so a text can be searched for across
    // row breaks. One trailing space may remain.
    for (char c : text)
        if (c != ' ' || (!joined.empty() && joined.back() != ' '))
            joined += c;
    return joined;
}

cocos2d::Node* menuButton(Journey& j, const CMapLayer* layer, const std::string& text)
{
    return j.findText(text, layer->MenuPanel());
}

// A negative command matches whichever enabled entry of the page and group comes first; only
// variant 0 counts.
const CMenuEntry* enabledEntry(const CMapLayer* layer, int page, int group, int command)
{
    for (const CMenuEntry& entry : layer->MenuEntries())
        if (entry.page == page && entry.group == group && entry.enabled && entry.variant == 0 &&
            (command < 0 || entry.commandId == command))
            return &entry;
    return nullptr;
}

// Returns the march, or null when a step fails. The target may already be set on failure, so judge
// success by the return value.
CWork* reachTheFirstPhase(Journey& j, const std::string& tag, CCity*& target, int armies)
{
    using Controller = CBattleInputController;
    target = nullptr;
    if (!startSampleCampaign(j, tag))
        return nullptr;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player ? player->getCapital() : nullptr;
    target = capital ? garrisonedNeighbour(capital) : nullptr;
    if (target == nullptr) {
        ADD_FAILURE() << tag << ": no garrisoned neighbour of the capital";
        return nullptr;
    }
    CWork* march = dispatchFromTheDesk(j, capital, target, armies);
    if (march == nullptr || !endTurnFromTheDesk(j, tag))
        return nullptr;
    // The statement screen or a march that changed its type also ends the wait, so a battle that
    // skips the formation screen fails at once instead of using up the time limit.
    const bool asked = runDaysUntil(
        j, [&] { return CFormationUI::isShown() || j.topScreenName() == "CBattleStatementUI" || march->type != kMarchWork; },
        900.f, tag + " formation screen");
    if (!asked || !CFormationUI::isShown()) {
        ADD_FAILURE() << tag << ": no formation screen; on top " << j.topScreenName();
        return nullptr;
    }
    j.settle();
    if (!j.pressText("Battle map", tag + " formation battle map"))
        return nullptr;
    const auto prompt = [] {
        CMapLayer* layer = openBattle();
        auto* deployment = layer ? dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout) : nullptr;
        return deployment && deployment->Layout()->IsPromptShown();
    };
    if (!j.runUntil(prompt, 120.f, 0.1f)) {
        ADD_FAILURE() << tag << ": no deployment question; on top " << j.topScreenName();
        return nullptr;
    }
    j.settle(1.f);
    // "Yes" lets the game place the units; the placement is kept.
    if (!j.pressText("Yes", tag + " deployment placed for me"))
        return nullptr;
    if (!j.runUntil(prompt, 10.f) || !j.pressText("Yes", tag + " keep this placement"))
        return nullptr;
    const bool phase = j.runUntil(
        [] {
            CMapLayer* now = openBattle();
            return now && !now->m_fieldLayout && GetInputController()->IsMode(Controller::kPickUnit);
        },
        120.f, 0.1f);
    if (!phase) {
        ADD_FAILURE() << tag << ": the first phase did not begin; mode " << GetInputController()->GetMode();
        return nullptr;
    }
    return march;
}

// Shown with every node above it.
static bool drawnWithItsParents(const cocos2d::Node* node)
{
    // A node's own flag stays set while a parent is hidden, so the whole chain is walked.
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool battleShown()
{
    const CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    return CMapLayer::GetCurrent() && CBattleFieldManager::getCurrent() && screen && screen->isVisible();
}

// Makes at most one answer per call and is meant to be called repeatedly; false means nothing
// could be answered or a press failed. The caller keeps appointed and steps between calls, and
// steps rises even when nothing is pressed.
bool answerTheBattle(journey::Journey& j, bool& appointed, int& steps)
{
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    const std::string step = "battle " + std::to_string(steps++);
    const std::string top = j.topScreenName();
    if (top == "CCommonTalkUI" || top == "CIllustrationsUI" || top == "CSoloReadyUI") {
        int boxes = 0;
        return journey::answerDayStop(j, step, boxes);
    }
    // The month's report log opens over the desk when the siege outlasts the month.
    if (journey::closeTheMonthsReportLog(j, step))
        return true;
    // A siege may outlast the month: the month asks whether the forces on the field fight on there, and its
    // turn is the player's first.
    if (top == "CAffairsQueryUI")
        return j.pressText("To the battlefield", step + " the month asks: to the battlefield");
    if (top == "CMainUI" && CTurnBased::getInstance()->phase == 1 && screen && !screen->isVisible())
        return journey::endTurnFromTheDesk(j, step + " the month's turn during the siege");
    // Past this check the screen is known to exist, which the lines below rely on.
    if (!battleShown())
        return false;
    if (cocos2d::Node* yes = j.findText("Yes", screen); yes && drawnWithItsParents(yes))
        return j.press(yes, step + " yes");
    if (cocos2d::Node* ok = j.find("resultOk"); ok && drawnWithItsParents(ok)) {
        j.shot(step + " result");
        return j.press(ok, step + " result OK");
    }
    cocos2d::ui::Button* end = screen->endPhaseButton;
    if (end && drawnWithItsParents(end) && end->isEnabled()) {
        // Appointing is tried once per battle: the flag is set before the press, so a failed press
        // is not repeated on a later call.
        if (!appointed) {
            appointed = true;
            if (!j.pressText("Appoint", step + " appoint"))
                return false;
        }
        return j.press(end, step + " end");
    }
    return false;
}

} // namespace journey
