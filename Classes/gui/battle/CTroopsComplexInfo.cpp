/*
 * Fills the battle screen's troop panel from the unit standing on a map tile. Init looks the
 * widgets up by tag and leaves them hidden; ShowTile then hides the panel or fills its heads,
 * texts, combat values, buff icons and badges and sets detailsShown. Whether a filled panel is
 * visible also depends on g_panelExpanded, which the two buttons change through SetExpanded.
 * Widget pointers stay null if Init finds no current HUD, so they are tested before use, and Init
 * has to run before ShowTile for anything to appear.
 */
#include "gui/battle/CTroopsComplexInfo.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/ElementColumns.h"
#include "gui/battle/BattlePanelNodes.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using battlepanel::childAt;
using battlepanel::floorOf;
using battlepanel::textAt;

namespace {

// One flag for all panel objects, not a member. The constructor resets it, and so does
// constructing the derived weapon panel, because that runs the same base constructor.
bool g_panelExpanded = false;

constexpr int kTypeNameColumn = 483;
constexpr int kSkillLevelShown = 49;
constexpr const char* kBadgeOn = "elements/a1/public_button_32_n.png";
constexpr const char* kBadgeOff = "elements/a1/public_button_32_d.png";
// Tech types of short attack, short defence, long attack and long defence, by army class 1..3.
constexpr int kTechTypes[3][4] = {{6, 8, 7, 9}, {10, 12, 11, 13}, {14, 16, 15, 17}};

ui::ImageView* imageAt(Node* parent, int tag)
{
    // A node of another class gives null here, so a changed layout costs a picture and not a bad
    // cast.
    return dynamic_cast<ui::ImageView*>(childAt(parent, tag));
}

void setText(ui::Text* text, const std::string& value)
{
    if (text)
        text->setString(value);
}

std::string fullName(int generalId)
{
    const CGeneral* general = generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    char buffer[1024];
    const char* name = general ? general->getFullName(buffer, sizeof buffer) : nullptr;
    // The name may lie in the local buffer, so it is copied into the returned string before the
    // buffer goes. An id of 0 or below, an unknown general or a null name gives an empty string.
    return name ? name : "";
}

const char* language(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// A head made inside a holder made transparent; the holder's own picture stays hidden under it.
CGeneralHead* headInto(Node* holder, int kind)
{
    if (holder == nullptr)
        return nullptr;
    holder->setOpacity(0);
    CGeneralHead* head = CGeneralHead::createHead(kind);
    if (head) {
        const Size size = holder->getContentSize();
        head->setPosition(Vec2(size.width / 2, size.height / 2));
        // The holder's opacity of 0 can pass down to the head; with cascading off it stops there
        // and does not reach the head's own children.
        head->setCascadeOpacityEnabled(false);
        holder->addChild(head);
    }
    return head;
}

} // namespace

CTroopsComplexInfo::CTroopsComplexInfo()
{
    g_panelExpanded = false;
}

bool CTroopsComplexInfo::PanelExpanded()
{
    return g_panelExpanded;
}

// Stores the choice, then applies it to whatever exists. The panel itself appears only if ShowTile
// has filled it (detailsShown is 1), so expanding never reveals stale or empty texts. The two
// buttons swap, so one of them is offered at a time.
void CTroopsComplexInfo::SetExpanded(bool expanded)
{
    g_panelExpanded = expanded;
    if (panel)
        panel->setVisible(expanded && detailsShown == 1);
    if (collapseButton)
        collapseButton->setVisible(expanded);
    if (expandButton)
        expandButton->setVisible(!expanded);
}

void CTroopsComplexInfo::Init()
{
    CBattleAllUiManager* hud = CBattleAllUiManager::getCurrent();
    if (hud == nullptr)
        return;
    Node* troops = hud->troopGroup;
    detailsShown = 0;
    panel = childAt(troops, 1);
    sideEmblemA = imageAt(hud->infoPanel, 258);
    sideEmblemB = imageAt(hud->infoPanel, 259);
    appointMark = childAt(panel, 240);
    soldiersText = textAt(panel, 1172);
    sameClanMark = childAt(panel, 239);
    mark238 = childAt(panel, 238);
    expandButton = dynamic_cast<ui::Button*>(childAt(troops, 866));
    collapseButton = dynamic_cast<ui::Button*>(childAt(troops, 939));
    // The listeners capture this, so the panel object has to outlive both buttons.
    if (expandButton)
        expandButton->addClickEventListener([this](Ref*) { SetExpanded(true); });
    if (collapseButton)
        collapseButton->addClickEventListener([this](Ref*) { SetExpanded(false); });
    mainHead = headInto(childAt(panel, 333), 2);
    viceHead = headInto(childAt(panel, 334), 4);
    classIcon = imageAt(panel, 226);
    mainName = textAt(panel, 3);
    viceName = textAt(panel, 4);
    typeName = textAt(panel, 5);
    // The order has to match the array CombatValues returns, because ShowTile pairs the two by
    // index.
    values = {textAt(panel, 7), textAt(panel, 8), textAt(panel, 10), textAt(panel, 246), textAt(panel, 248)};
    moraleText = textAt(panel, 9);
    energyText = textAt(panel, 11);
    experienceText = textAt(panel, 255);
    weaponText = textAt(panel, 12);
    boatText = textAt(panel, 13);
    for (int j = 0; j < kBadges; ++j) {
        badges[static_cast<std::size_t>(j)] = imageAt(panel, 20 + j);
        // The caption is child 0 of the badge, so the badge has to be looked up first.
        badgeTexts[static_cast<std::size_t>(j)] = textAt(badges[static_cast<std::size_t>(j)], 0);
    }
    specialBadge = imageAt(panel, 39);
    specialText = textAt(specialBadge, 0);
    spareBadge = childAt(panel, 40);
    for (int i = 0; i < kBuffIcons; ++i)
        buffIcons[static_cast<std::size_t>(i)] = imageAt(panel, 228 + i);
    Hide();
}

// Both buttons go with the panel, so nothing can be expanded while no unit is shown.
// g_panelExpanded is left alone, and the next filled tile comes back in the state the player
// chose.
void CTroopsComplexInfo::Hide()
{
    detailsShown = 0;
    for (Node* node : std::initializer_list<Node*>{panel, collapseButton, expandButton})
        if (node)
            node->setVisible(false);
    for (ui::ImageView* icon : buffIcons)
        if (icon)
            icon->setVisible(false);
}

void CTroopsComplexInfo::SetSideEmblems(const std::string& pictureA, const std::string& pictureB)
{
    // PLIST makes the string a sprite frame name and not a file path, so the frame's sheet has to
    // be loaded already.
    if (sideEmblemA)
        sideEmblemA->loadTexture(pictureA, ui::Widget::TextureResType::PLIST);
    if (sideEmblemB)
        sideEmblemB->loadTexture(pictureB, ui::Widget::TextureResType::PLIST);
}

// Returns string literals, never null, so callers test the first character and need not free or
// copy anything. Types 11 and 19 depend on the panel: the same picture stands for 19 on the troop
// panel and for 11 on the weapon panel, where 19 has a picture of its own.
const char* CTroopsComplexInfo::BuffPicture(int buffType, bool weaponPanel)
{
    switch (buffType) {
    case 9:
        return "elements/a1/new_battlefield_15_1.png";
    case 11:
        return weaponPanel ? "elements/a1/new_battlefield_15.png" : "";
    case 12:
        return "elements/a1/new_battlefield_15_4.png";
    case 13:
        return "elements/a1/new_battlefield_15_3.png";
    case 14:
        return "elements/a1/new_battlefield_15_6.png";
    case 15:
        return "elements/a1/new_battlefield_15_2.png";
    case 16:
    case 17:
        return "elements/a1/new_battlefield_15_7.png";
    case 19:
        return weaponPanel ? "elements/a1/new_battlefield_15_5.png" : "elements/a1/new_battlefield_15.png";
    case 21:
        return "elements/a1/new_battlefield_15_8.png";
    default:
        return "";
    }
}

// A first-side unit passes the side test even when hidden; a second-side unit passes only without
// the hiding buff and with m_hidden at 0. Class 5 is left to the weapon panel, and types 42 to 45
// appear on neither.
bool CTroopsComplexInfo::ShowsUnit(const CMapSprite& unit)
{
    const bool visibleSide =
        unit.m_side == kSideFirst || (unit.m_side == kSideSecond && !unit.HasBuff(kBuffHidden) && unit.m_hidden == 0);
    return visibleSide && unit.m_armyClass != 5 && (unit.m_armyType < 42 || unit.m_armyType > 45);
}

// Picks one of three sources: the stored values, the boat's values or the unit's values with tech
// added. The order of the tests matters: the listed types leave before the boat is considered, and
// a unit on a boat leaves before its class is used as an index.
std::array<int, 5> CTroopsComplexInfo::CombatValues(const CMapSprite& unit)
{
    const CArmyType* own = unit.m_member ? unit.m_member->getArmyType() : nullptr;
    const int destroy = own ? own->Destroy : 0;
    const int t = unit.m_armyType;
    if (t == 37 || t == 40 || t == 42 || t == 43 || t == 44)
        return {unit.m_shortAttack, unit.m_shortDefence, destroy, unit.m_longAttack, unit.m_longDefence};
    const int boatType = unit.m_member ? unit.m_member->getBoatType() : 0;
    const CArmyType* boat = boatType > 0 ? CArmyTypeManager::getInstance()->getArmyType(boatType) : nullptr;
    // On a boat the five base values come from the boat's army type, not from the unit, and no
    // tech bonus is passed. The fourth argument follows the kind of value: 0 for attack, 1 for
    // defence, 2 for destroy.
    if (unit.m_onBoat && boat) {
        return {floorOf(CalcArmyFinalAttackVaule(boat->ShortAttack, &unit, 0, 0, nullptr)),
                floorOf(CalcArmyFinalAttackVaule(boat->ShortDefense, &unit, 0, 1, nullptr)),
                floorOf(CalcArmyFinalAttackVaule(boat->Destroy, &unit, 0, 2, nullptr)),
                floorOf(CalcArmyFinalAttackVaule(boat->LongAttack, &unit, 0, 0, nullptr)),
                floorOf(CalcArmyFinalAttackVaule(boat->LongDefense, &unit, 0, 1, nullptr))};
    }
    if (unit.m_armyClass < 1 || unit.m_armyClass > 3) {
        // A water unit off its boats shows its own values as they stand.
        return {unit.m_shortAttack, unit.m_shortDefence, destroy, unit.m_longAttack, unit.m_longDefence};
    }
    // The range test above keeps this index within 0 to 2. Class 2, for example, takes row 1 and
    // so tech types 10, 12, 11 and 13.
    const int* tech = kTechTypes[unit.m_armyClass - 1];
    auto plus = [&unit](int type) {
        // Tech is asked for only when the member has a camp; otherwise the bonus is 0.
        return unit.m_member && unit.m_member->HasCamp() ? unit.m_member->TechPlus(type) : 0.0f;
    };
    return {floorOf(CalcArmyFinalAttackVaule(unit.m_shortAttack, &unit, plus(tech[0]), 0, nullptr)),
            floorOf(CalcArmyFinalAttackVaule(unit.m_shortDefence, &unit, plus(tech[1]), 1, nullptr)),
            floorOf(CalcArmyFinalAttackVaule(destroy, &unit, 0, 2, nullptr)),
            floorOf(CalcArmyFinalAttackVaule(unit.m_longAttack, &unit, plus(tech[2]), 0, nullptr)),
            floorOf(CalcArmyFinalAttackVaule(unit.m_longDefence, &unit, plus(tech[3]), 1, nullptr))};
}

// Clears all icons first, so a unit with fewer buffs than the last one leaves none behind. A buff
// without a picture takes no slot: types 9, 5, 12 fill icons 0 and 1, and the result is 2.
int CTroopsComplexInfo::ShowBuffIcons(const CMapSprite& unit, bool weaponPanel)
{
    for (ui::ImageView* icon : buffIcons)
        if (icon)
            icon->setVisible(false);
    int shown = 0;
    for (const CBuffer* buff : unit.m_buffs) {
        if (shown == kBuffIcons)
            break;
        const char* picture = BuffPicture(buff->m_type, weaponPanel);
        if (*picture == '\0')
            continue;
        if (ui::ImageView* icon = buffIcons[static_cast<std::size_t>(shown)]) {
            icon->loadTexture(picture, ui::Widget::TextureResType::PLIST);
            icon->setVisible(true);
        }
        // Counts the slot even when its widget is missing, so later buffs keep their places.
        ++shown;
    }
    return shown;
}

// A given classPicture replaces the army type's own icon; null asks the type for its path. Without
// a type the name is cleared and the icon keeps its last picture.
void CTroopsComplexInfo::ShowTypeName(const CMapSprite& unit, const char* classPicture)
{
    const CArmyType* type = unit.m_member ? unit.m_member->getArmyType() : nullptr;
    char buffer[256];
    const char* name =
        type ? getArmyTypeCellText(const_cast<CArmyType*>(type), kTypeNameColumn, buffer, sizeof buffer) : "";
    setText(typeName, name ? name : "");
    if (classIcon == nullptr || typeName == nullptr)
        return;
    if (classPicture) {
        classIcon->loadTexture(classPicture, ui::Widget::TextureResType::PLIST);
    } else if (type) {
        char path[256];
        if (const char* icon = type->getClassIconPath(path, sizeof path))
            classIcon->loadTexture(icon, ui::Widget::TextureResType::PLIST);
    }
    // Done after the texture is loaded, because the width may change with the picture. With the
    // name at x 200 and an icon 40 wide, the icon goes to 150.
    classIcon->setPositionX(typeName->getPositionX() - classIcon->getContentSize().width - 10);
}

// Lays the skill badges out from left to right, each as wide as its caption, then puts the special
// skill after the last one. A missing badge is skipped without leaving a gap.
void CTroopsComplexInfo::LayoutBadges(const CMapSprite& unit)
{
    const CCorpsMember* member = unit.m_member;
    ui::ImageView* first = badges[0];
    if (first == nullptr)
        return;
    // The first badge is both the anchor and part of the row. It is put back at this same point,
    // so repeated calls do not make the row drift.
    const Vec2 origin = first->getPosition();
    float x = origin.x;
    float y = origin.y;
    float previousRight = 0;
    char caption[256];
    for (int j = 0; j < kBadges; ++j) {
        ui::ImageView* badge = badges[static_cast<std::size_t>(j)];
        ui::Text* text = badgeTexts[static_cast<std::size_t>(j)];
        if (badge == nullptr)
            continue;
        // A badge is lit when either general's level is above 49, so 50 is the lowest level that
        // counts.
        const bool usable =
            member && (member->MainSkillLevel(j) > kSkillLevelShown || member->ViceSkillLevel(j) > kSkillLevelShown);
        badge->loadTexture(usable ? kBadgeOn : kBadgeOff, ui::Widget::TextureResType::PLIST);
        // While a widget adapts to its content, cocos2d replaces a set size with the picture's
        // own, so this has to precede setContentSize.
        badge->ignoreContentAdaptWithSize(false);
        setText(text, getColumnCaption(kFirstSkillColumn + j, caption, sizeof caption));
        // Measured after the caption is set, since the badge takes its size from the text.
        const Size textSize = text ? text->getContentSize() : Size::ZERO;
        const Size size(textSize.width + 30, textSize.height + 22);
        badge->setContentSize(size);
        if (text)
            text->setPosition(Vec2(14 + textSize.width / 2, size.height / 2));
        if (j > 0) {
            x = previousRight + kBadgeGap;
            // With the last right edge at 1500, a badge 100 wide would reach 1600, over 1570, and
            // starts the second row. y is taken from the origin and not from the current row, so
            // there are two rows at most.
            if (previousRight + size.width > kBadgeRowWidth) {
                x = origin.x;
                y = origin.y - kBadgeRowDrop;
            }
        }
        badge->setPosition(Vec2(x, y));
        previousRight = x + size.width;
    }
    const int special = member ? member->MainSpecialSkill() : 0;
    const TSpecialSkill* record = special > 0 ? CSpecialSkillManager::getInstance()->getSkill(special) : nullptr;
    if (specialBadge) {
        // Hidden when the main general has no special skill or the manager has no record of it.
        specialBadge->setVisible(record != nullptr);
        if (record) {
            char name[1024];
            const char* skillName = CSpecialSkillManager::getInstance()->getSkillName(special, name, sizeof name);
            setText(specialText, skillName ? skillName : "");
            const Size textSize = specialText ? specialText->getContentSize() : Size::ZERO;
            specialBadge->ignoreContentAdaptWithSize(false);
            specialBadge->setContentSize(Size(textSize.width + 30, textSize.height + 22));
            if (specialText)
                specialText->setPosition(Vec2(14 + textSize.width / 2, (textSize.height + 22) / 2));
            specialBadge->setPosition(Vec2(previousRight + kBadgeGap, origin.y - kBadgeRowDrop));
        }
    }
    if (spareBadge)
        spareBadge->setVisible(false);
}

// Takes the tile under the mouse; a null tile counts as one without a unit. Everything is filled
// before the visibility is set at the end.
void CTroopsComplexInfo::ShowTile(const CMapTile* tile)
{
    const CMapSprite* unit = tile ? tile->unit : nullptr;
    if (unit && unit->m_member) {
        const int id = unit->m_member->MainGeneralId();
        const int start = unit->m_startSoldiers;
        const CMapLayer* layer = CMapLayer::GetCurrent();
        // These generals leave the method before Hide, so the panel keeps whatever it showed
        // before. For id 9598 that happens from 350000 starting soldiers on; with 349999 the unit
        // is treated like any other.
        if (((id == 9598 || id == 9599) && start > 349999) || ((id == 9600 || id == 9601) && start > 249999) ||
            ((id == 9602 || id == 9603) && layer && layer->m_strategyFlag == 0))
            return;
    }
    // The member has to be tested here because a reference to it is bound just below.
    if (unit == nullptr || !ShowsUnit(*unit) || unit->m_member == nullptr) {
        Hide();
        return;
    }
    const CCorpsMember& member = *unit->m_member;
    if (mainHead)
        mainHead->setGeneral(CGeneralManager::getInstance()->getGeneral(member.MainGeneralId()), 1);
    const int vice = member.ViceGeneralId();
    if (viceHead)
        viceHead->setGeneral(vice > 0 ? CGeneralManager::getInstance()->getGeneral(vice) : nullptr, 1);
    setText(mainName, fullName(member.MainGeneralId()));
    setText(soldiersText, std::to_string(member.getSoldiers()));
    setText(viceName, vice > 0 ? fullName(vice) : "");
    if (appointMark && viceName) {
        // Needs the new vice name, whose width sets the position: a name centred at x 300 and 80
        // wide puts the mark at 345.
        appointMark->setPositionX(viceName->getPositionX() + viceName->getContentSize().width / 2 + 5);
        appointMark->setVisible(unit->HasBuff(kBuffAppoint));
    }
    if (sameClanMark)
        sameClanMark->setVisible(false);
    ShowBuffIcons(*unit, false);
    ShowTypeName(*unit, nullptr);
    const std::array<int, 5> shown = CombatValues(*unit);
    for (std::size_t i = 0; i < values.size(); ++i)
        setText(values[i], std::to_string(shown[i]));
    setText(moraleText, std::to_string(member.getMorale()));
    char energy[32];
    setText(energyText, formatText(energy, sizeof energy, "%d/100", member.getEnergy()));
    setText(experienceText, std::to_string(member.getExperience()));
    const int weapon = member.m_weaponType;
    // The text ids run parallel to the types: weapon 39 gives 631 and boat 33 gives 595. Any type
    // outside its range gets text 1585.
    setText(weaponText, language(weapon >= 37 && weapon <= 41 ? 629 + weapon - 37 : 1585));
    const int boat = member.getBoatType();
    setText(boatText, language(boat >= 32 && boat <= 35 ? 594 + boat - 32 : 1585));
    LayoutBadges(*unit);
    // Set even when the panel stays collapsed, so a later click on the expand button can show what
    // was filled here.
    detailsShown = 1;
    if (panel)
        panel->setVisible(g_panelExpanded);
    if (collapseButton)
        collapseButton->setVisible(g_panelExpanded);
    if (expandButton)
        expandButton->setVisible(!g_panelExpanded);
}
