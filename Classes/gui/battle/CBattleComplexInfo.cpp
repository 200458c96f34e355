/*
 * Turns the units of the battle layer into the figures of the information panel and writes them
 * into widgets it looked up beforehand. BindWidgets has to run first, because it fills the
 * pointers the other methods write through; a widget it did not find stays null and is passed
 * over. Refresh is the main path: CollectSides sorts the units under their commanders, then
 * ShowSide writes out each side. The figures live only for that one call, so each refresh counts
 * again from nothing. The tile box and the log take their content straight from the caller and do
 * not depend on a refresh.
 */
#include "gui/battle/CBattleComplexInfo.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/BattlePanelNodes.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;
using battlepanel::childAt;
using battlepanel::textAt;

namespace {

constexpr int kTitleText = 2867;
constexpr int kBlockedText = 701;
constexpr int kTerrainTextBase = 4100;
// Indexed by tile kind, with 0 where a kind has no text of its own in this table. TileNameText
// reads it for kinds 1 to 10, so it needs eleven entries; a new kind means widening both the table
// and that range check.
constexpr int kTileKindTexts[] = {0, 753, 0, 0, 694, 695, 696, 697, 698, 699, 700};
constexpr int kMarchWorks[] = {6, 7};
constexpr int kFollowerWork = 21;
constexpr int kFoodFactorKind = 31;

CGeneralHead* headIn(Node* holder)
{
    return dynamic_cast<CGeneralHead*>(childAt(holder, 0));
}

void setText(ui::Text* text, const std::string& value)
{
    if (text)
        text->setString(value);
}

void setNumber(ui::Text* text, int value)
{
    setText(text, std::to_string(value));
}

void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

// The name is copied into a string before returning, since the pointer may lead into the local
// buffer. A null general or a null name gives an empty string.
std::string fullName(const CGeneral* general)
{
    char buffer[1024];
    const char* name = general ? general->getFullName(buffer, sizeof buffer) : nullptr;
    return name ? name : "";
}

const CGeneral* mainGeneralOf(const CMapSprite& unit)
{
    if (unit.m_member == nullptr || !unit.m_member->HasMainGeneral())
        return nullptr;
    return CGeneralManager::getInstance()->getGeneral(unit.m_member->MainGeneralId());
}

// The general whose march the unit belongs to: a marching general himself, a follower's master; none else.
const CGeneral* commandingGeneral(const CGeneral& general)
{
    // A general without a work counts as idle and so ends at the null return; CollectSides then
    // leaves his unit out of the figures.
    const CWork* work = general.getWork();
    const int type = work ? work->getType() : CWork::kIdle;
    if (type == kMarchWorks[0] || type == kMarchWorks[1])
        return &general;
    if (type == kFollowerWork) {
        const CWork* master = work->getMasterWork();
        return master ? master->getGeneral() : nullptr;
    }
    return nullptr;
}

} // namespace

bool CBattleComplexInfo::BindWidgets()
{
    // The display must have its own panel and the heads, flags and log view inside it in place by
    // now, because the pointers are taken once here and not looked up again.
    CBattleAllUiManager* hud = CBattleAllUiManager::getCurrent();
    if (hud == nullptr || hud->infoPanel == nullptr)
        return false;
    Node* info = hud->infoPanel;
    titleText = textAt(info, 429);
    // A child that is missing or of another class makes the cast give null, which the later code
    // checks before using a flag, a head or the log view.
    flagA = dynamic_cast<CCampFlagIcon*>(childAt(childAt(info, 240), 0));
    flagB = dynamic_cast<CCampFlagIcon*>(childAt(childAt(info, 241), 0));
    headA = headIn(childAt(info, 13));
    headB = headIn(childAt(info, 2));
    nameA = textAt(info, 4);
    nameB = textAt(info, 5);
    soldiersA = textAt(info, 23);
    soldiersB = textAt(info, 28);
    foodA = textAt(info, 6);
    foodB = textAt(info, 7);
    moneyA = textAt(info, 30);
    moneyB = textAt(info, 278);
    generalsA = textAt(info, 25);
    generalsB = textAt(info, 26);
    unitsA = textAt(info, 24);
    unitsB = textAt(info, 27);
    Node* tile = childAt(info, 29);
    tileNameText = textAt(tile, 6);
    tileValueText = textAt(tile, 5);
    setShown(childAt(tile, 1), false);
    setShown(childAt(tile, 2), false);
    // The box names a tile's height only once there is a tile: a lone "Height:" reads as a missing number.
    setShown(childAt(tile, 4), false);
    logPanel = childAt(hud->logGroup, 10);
    logView = dynamic_cast<MyRichScrollView2*>(childAt(logPanel, 1));
    closeLogButton = dynamic_cast<ui::Button*>(childAt(logPanel, 0));
    openLogButton = dynamic_cast<ui::Button*>(childAt(hud->logGroup, 248));
    boxA = hud->sideBoxA;
    boxB = hud->sideBoxB;
    boxHeadA = headIn(childAt(boxA, 0));
    boxHeadB = headIn(childAt(boxB, 0));
    boxNameA = textAt(boxA, 1);
    boxNameB = textAt(boxB, 1);
    boxFoodA = textAt(boxA, 3);
    boxFoodB = textAt(boxB, 3);
    boxSoldiersA = textAt(boxA, 5);
    boxSoldiersB = textAt(boxB, 5);
    boxGeneralsA = textAt(boxA, 7);
    boxGeneralsB = textAt(boxB, 7);
    boxUnitsA = textAt(boxA, 9);
    boxUnitsB = textAt(boxB, 9);
    for (ui::Button* button : {closeLogButton, openLogButton}) {
        if (button == nullptr)
            continue;
        button->setLocalZOrder(100);
        // The flag is captured by value, so each button keeps its own meaning: the open button
        // shows the log and the close button hides it. A button holds one click listener, so
        // binding a later panel to the same buttons replaces the listener that points to the
        // earlier one.
        const bool show = button == openLogButton;
        button->addClickEventListener([this, show](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            ShowLog(show);
        });
    }
    ShowLog(true);
    // Lets the next Refresh apply the special battle's hiding once for this binding.
    shownOnce = 0;
    return true;
}

void CBattleComplexInfo::ShowLog(bool shown)
{
    setShown(logPanel, shown);
    setShown(closeLogButton, shown);
    setShown(openLogButton, !shown);
}

void CBattleComplexInfo::CollectSides(const CMapLayer& layer, std::array<TSide, 2>& sides) const
{
    // The corps' own food and money are read through pointers at each call, so the panel follows
    // changes made elsewhere; a null pointer counts as 0.
    int* foods[2] = {m_foodPtrA, m_foodPtrB};
    int* moneys[2] = {m_moneyPtrA, m_moneyPtrB};
    for (int side = 0; side < 2; ++side) {
        TSide& s = sides[static_cast<std::size_t>(side)];
        s = TSide{};
        const CCorps* corps = layer.m_corps[static_cast<std::size_t>(side)];
        s.slots[0].general = corps ? corps->getCommander() : nullptr;
        s.slots[0].food = foods[side] ? *foods[side] : 0;
        s.slots[0].money = moneys[side] ? *moneys[side] : 0;
    }
    const std::vector<CMapSprite*>& units = layer.UnitSprites();
    // This pass runs before the counting below, as a second commander's unit may stand behind his
    // followers in the list, and they can only be counted once his slot is filled.
    if (m_testBattle) {
        // The battle test screen marks its second commander's units by their group.
        for (const CMapSprite* unit : units) {
            if (unit->m_side < 0 || unit->m_side > 1 || unit->m_armyClass < 1 || unit->m_armyClass > 4 ||
                unit->m_member == nullptr || !unit->m_member->m_commander || unit->m_allyGroup == -1)
                continue;
            TSide& s = sides[static_cast<std::size_t>(unit->m_side)];
            s.slots[1].general = mainGeneralOf(*unit);
            s.count = 2;
        }
    }
    for (const CMapSprite* unit : units) {
        // The side is checked before it serves as an index into the two sides; units of an army
        // class outside 1 to 4 are not counted.
        if (unit->m_side < 0 || unit->m_side > 1 || unit->m_armyClass < 1 || unit->m_armyClass > 4)
            continue;
        const CGeneral* general = mainGeneralOf(*unit);
        if (general == nullptr)
            continue;
        TSide& s = sides[static_cast<std::size_t>(unit->m_side)];
        const CGeneral* commander = nullptr;
        // In the test battle the group alone decides: -1 belongs to the first commander, any other
        // group to the second if there is one. Otherwise the general's work names the commander,
        // and a general who is neither marching nor following gives null.
        if (m_testBattle)
            commander = unit->m_allyGroup == -1 ? s.slots[0].general : (s.count > 1 ? s.slots[1].general : nullptr);
        else
            commander = commandingGeneral(*general);
        if (commander == nullptr)
            continue;
        int slot = 0;
        // Slot 0 already holds the corps' commander, so his units join it, and a new slot opens
        // only for a general not yet listed. The search compares pointers, not ids.
        while (slot < s.count && s.slots[static_cast<std::size_t>(slot)].general != commander)
            ++slot;
        if (slot == s.count) {
            // A fourth commander has no slot: his units count nowhere rather than past the three.
            if (s.count == kSlots)
                continue;
            TSlot& added = s.slots[static_cast<std::size_t>(slot)];
            added.general = commander;
            added.money = commander->getWork()->getMoney();
            added.food = commander->getWork()->getFood();
            ++s.count;
        }
        TSlot& into = s.slots[static_cast<std::size_t>(slot)];
        const CArmyType* type = unit->m_member->getArmyType();
        const float factor = layer.SettingFactor(kFoodFactorKind, unit->m_member->IsPlayerCamp() ? 1 : 0);
        // Adds what this unit eats in a round. With 1000 soldiers, a FightCost of 0.5 and a factor
        // of 1 it adds 500, on top of the 1 each slot starts with.
        into.consumption +=
            static_cast<float>(unit->m_member->getSoldiers()) * (type ? type->FightCost : 0.0f) * factor;
        into.soldiers += unit->m_member->getSoldiers();
        into.units += 1;
        // The main general is certain at this point, so a unit counts one general, or two when it
        // has a vice general as well.
        into.generals += unit->m_member->ViceGeneralId() > 0 ? 2 : 1;
    }
}

// The rounds are cut down to a whole number: food 900 with a consumption of 51 gives 17.6 and
// reads "900(17)". Slots start their consumption at 1 rather than 0, so a commander without units
// still has a divisor.
std::string CBattleComplexInfo::FoodText(int food, float consumption)
{
    char text[64];
    formatText(text, sizeof text, "%d(%d)", food, static_cast<int>(static_cast<float>(food) / consumption));
    return text;
}

void CBattleComplexInfo::Refresh()
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer == nullptr)
        return;
    // The second side's generals, units and soldiers stay hidden afterwards: ShowSide goes on
    // writing their texts but does not touch their visibility.
    if (!shownOnce && layer->SpecialBattle(1)) {
        for (Node* node : std::initializer_list<Node*>{generalsB, unitsB, soldiersB})
            setShown(node, false);
    }
    shownOnce = 1;
    std::array<TSide, 2> sides;
    CollectSides(*layer, sides);
    char title[1024];
    formatText(title, sizeof title, CLanguageManager::getInstance()->getText(kTitleText), m_title.c_str());
    setText(titleText, title);
    if (flagA && sides[0].slots[0].general)
        flagA->setCamp(sides[0].slots[0].general->getCamp());
    if (flagB && sides[1].slots[0].general)
        flagB->setCamp(sides[1].slots[0].general->getCamp());
    if (m_testBattle) {
        for (Node* node : std::initializer_list<Node*>{moneyA, foodA, boxFoodA, moneyB, foodB, boxFoodB})
            setShown(node, false);
    }
    ShowSide(0, sides[0]);
    ShowSide(1, sides[1]);
}

void CBattleComplexInfo::ShowSide(int side, const TSide& figures)
{
    const bool a = side == 0;
    // Only two of the three slots are drawn; the third is collected but has no widgets. An empty
    // second slot hides the side box, while an empty first slot leaves the main widgets with their
    // former content.
    for (int j = 0; j < 2; ++j) {
        const TSlot& slot = figures.slots[static_cast<std::size_t>(j)];
        const bool shown = j < figures.count && slot.general != nullptr;
        if (j == 1) {
            setShown(a ? boxA : boxB, shown);
            if (!shown)
                continue;
        } else if (!shown) {
            continue;
        }
        CGeneralHead* head = j == 0 ? (a ? headA : headB) : (a ? boxHeadA : boxHeadB);
        if (head)
            head->setGeneral(slot.general, 0);
        setText(j == 0 ? (a ? nameA : nameB) : (a ? boxNameA : boxNameB), fullName(slot.general));
        // Money is written for the first commander only, since the side boxes have no text for it.
        if (j == 0)
            setNumber(a ? moneyA : moneyB, slot.money);
        setText(j == 0 ? (a ? foodA : foodB) : (a ? boxFoodA : boxFoodB), FoodText(slot.food, slot.consumption));
        setNumber(j == 0 ? (a ? unitsA : unitsB) : (a ? boxUnitsA : boxUnitsB), slot.units);
        setNumber(j == 0 ? (a ? generalsA : generalsB) : (a ? boxGeneralsA : boxGeneralsB), slot.generals);
        setNumber(j == 0 ? (a ? soldiersA : soldiersB) : (a ? boxSoldiersA : boxSoldiersB), slot.soldiers);
    }
}

// A block wins over the kind, and the kind over the terrain. An unblocked tile of kind 4 gives
// text 694, while one of kind 0 with terrain 3 gives 4103.
int CBattleComplexInfo::TileNameText(const CMapTile& tile)
{
    if (tile.block != 0)
        return kBlockedText;
    if (tile.kind >= 1 && tile.kind <= 10)
        return kTileKindTexts[tile.kind];
    return kTerrainTextBase + tile.terrain;
}

// A height of 3 shows as 3 on a kind-6 tile and as -3 on any other.
int CBattleComplexInfo::TileValue(const CMapTile& tile)
{
    // Kept as the players know it: a kind-6 tile shows its height, every other tile the height negated.
    return tile.kind == 6 && tile.combatHeight >= 0 ? tile.combatHeight : -tile.combatHeight;
}

void CBattleComplexInfo::ShowTileInfo(const CMapTile* tile)
{
    // Without a tile the box keeps showing the last one.
    if (tile == nullptr)
        return;
    setText(tileNameText, CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(TileNameText(*tile))));
    setNumber(tileValueText, TileValue(*tile));
    // The height label has no member of its own, so it is reached through the parent of the name
    // text. The value is then set one unit behind the label's width, which keeps the two together
    // when the label's length differs between languages.
    ui::Text* label = tileNameText ? textAt(tileNameText->getParent(), 4) : nullptr;
    setShown(label, true);
    if (label && tileValueText)
        tileValueText->setPositionX(label->getPositionX() + label->getContentSize().width + 1);
}

// The search from position 0 looks at the first character only, so a "<" further inside a message
// does not turn it into markup. An empty message goes the plain way.
void CBattleComplexInfo::AppendMarkup(const std::string& markup)
{
    if (logView == nullptr)
        return;
    // The log's messages are plain lines unless a text of the tables brings its own markup.
    if (markup.rfind('<', 0) == 0)
        logView->appendMarkup(markup.c_str());
    else
        logView->appendText(markup.c_str());
    logView->scrollToEnd();
}

void CBattleComplexInfo::AppendText(const std::string& text)
{
    if (logView == nullptr)
        return;
    logView->appendText(text.c_str());
    logView->scrollToEnd();
}

void CBattleComplexInfo::ClearLog()
{
    if (logView)
        logView->clearRows();
}
