/*
 * Builds the army rows of the dispatch screen and fills them, together with the totals, food and
 * summary shown around them. createRows clones the model row and bindRow looks up each row's
 * widgets once, so the later methods work on stored pointers. refreshRows then redraws everything
 * from the composition, which is the shared state: it puts the leader's army first, empties all
 * rows, fills one per army, lets refreshTotals settle food and money, and has refreshSummary print
 * the results last.
 */
#include "city/CMilitaryUI.h"
#include "city/MilitaryUIParts.h"

#include "2d/CCLabel.h"
#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "game/CArmyUnitPowers.h"
#include "general/RelationRules.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>

using namespace cocos2d;
using militaryui::setText;
using militaryui::text;

namespace {

constexpr const char* kRowBackground = "elements/a1/military_1_1.png";
constexpr const char* kNoEquipmentPicture = "elements/a1/new_public_48.png";
constexpr const char* kLabelValue = "<codelist><code ts=\"4\">%s</code><code ts=\"50\"> %d</code></codelist>";
// The arguments are the soldiers and then the limit: 1200 of 5000 fills in 1200 and /5000, each in
// a code element of its own.
constexpr const char* kSoldiersOfLimit = "<codelist><code ts=\"50\">%d</code><code ts=\"4\">/%d</code></codelist>";
constexpr const char* kNoSoldiers = "<codelist><code ts=\"50\">---</code><code ts=\"4\">---</code></codelist>";
constexpr const char* kNoValue = "<codelist><code ts=\"4\">---</code></codelist>";
// The button's look while no army class is known. clearRow puts it back, so a reused row does not
// keep the class look of an earlier army.
constexpr int kArmyButtonStyle = 197;
// The army button's look by army class 1..3.
constexpr int kClassButtonStyles[] = {164, 166, 165};
// The skill that lights a class skill text.
constexpr int kSkillShown = 50;
const Color3B kTextColour(243, 225, 182);
const Color3B kShortFoodColour(255, 0, 0);
// Food for exactly this many days still counts as enough; the warning colour starts at 29 whole
// days.
constexpr int kShortFoodDays = 30;
constexpr float kSummaryFirstRow = 50;
constexpr float kSummaryRowStep = 44;

// The row's labels: TEXTID(6026) TEXTID(6027) TEXTID(783) TEXTID(784) TEXTID(785) TEXTID(786) TEXTID(531)
// TEXTID(532) TEXTID(533) TEXTID(1609).
std::string labelValue(int labelText, int value)
{
    char line[1024];
    return formatText(line, sizeof line, kLabelValue, text(labelText), value);
}

// A missing general counts as 0, so an army without a vice general gets its main general's value,
// and one without either gets 0.
int larger(const CGeneral* main, const CGeneral* vice, int ability)
{
    return std::max(main ? main->getAbility(ability) : 0, vice ? vice->getAbility(ability) : 0);
}

// The same comparison for skill levels. The result is held against kSkillShown, so one skilled
// general of the two is enough to light a skill.
int largerSkill(const CGeneral* main, const CGeneral* vice, int skill)
{
    return std::max(main ? main->getSkillLevel(skill) : 0, vice ? vice->getSkillLevel(skill) : 0);
}

// Serves weapon and boat types alike. A type outside the cases, including 0 for nothing chosen,
// gets the empty-slot picture, so callers need not test the type first.
const char* equipmentPicture(int type)
{
    switch (type) {
    case 32:
        return "elements/a1/new_public_63_6.png";
    case 33:
        return "elements/a1/new_public_63_7.png";
    case 34:
        return "elements/a1/new_public_63_8.png";
    case 35:
        return "elements/a1/new_public_63_9.png";
    case 38:
        return "elements/a1/new_public_63_5.png";
    case 39:
        return "elements/a1/new_public_63_2.png";
    case 40:
        return "elements/a1/new_public_63_1.png";
    default:
        return kNoEquipmentPicture;
    }
}

// Gives an empty string when the manager has no record of the type, so the result can go straight
// into a std::string, which must not be built from null.
const char* armyTypeName(int type)
{
    const CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type);
    return record ? record->getName() : "";
}

// Rich texts of a row are held by named holder nodes of the row file.
MyRichText* richIn(Node* holder, int horizontal)
{
    return addPageRichText(holder, horizontal, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
}

} // namespace

// Must succeed before the other row methods run, because they use the widgets bound here without
// checks. A false return can leave some rows bound and others not.
bool CMilitaryUI::createRows()
{
    m_rowList = dynamic_cast<ui::ScrollView*>(nodeAt("2000/101/1727"));
    auto* model = m_rowList ? dynamic_cast<ui::Layout*>(m_rowList->getChildByTag(0)) : nullptr;
    if (model == nullptr) {
        cocos2d::logWarning("dispatch screen: %s lacks its row list 2000/101/1727/0", kScreenFile);
        return false;
    }
    m_rowList->setArrowHintsEnabled(false);
    model->setBackGroundImage(kRowBackground, ui::Widget::TextureResType::PLIST);
    // Row 0 is the model itself; the other places stay null until a clone fills them.
    std::array<ui::Layout*, kRowCount> rows{model};
    // All clones are taken before any row is bound. bindRow adds heads and rich texts as children,
    // and a model bound first would pass copies of them on to its clones.
    for (int tag = 1; tag < kRowCount; ++tag) {
        auto* copy = dynamic_cast<ui::Layout*>(model->clone());
        if (copy == nullptr)
            return false;
        copy->setTag(tag);
        // The rows stand side by side, so row 2 starts at twice kRowWidth.
        copy->setPosition(Vec2(static_cast<float>(kRowWidth * tag), 2));
        m_rowList->addChild(copy);
        copy->setBackGroundImage(kRowBackground, ui::Widget::TextureResType::PLIST);
        rows[std::size_t(tag)] = copy;
    }
    // Binding comes before clearing because clearRow writes through the pointers that bindRow
    // finds. Only the first row starts visible, as the place for the first army.
    for (int i = 0; i < kRowCount; ++i) {
        rows[std::size_t(i)]->setVisible(i == 0);
        if (!bindRow(i, rows[std::size_t(i)]))
            return false;
        clearRow(i);
    }
    return true;
}

// Looks up the row's widgets by tag path, adds the heads and rich texts, and connects the clicks.
// The handlers of the army, soldiers and remove buttons are set only after every node has been
// found.
bool CMilitaryUI::bindRow(int index, ui::Layout* node)
{
    ArmyRow& row = m_rows[std::size_t(index)];
    // Walks down by child tags: "7/2/0" goes to child 7, its child 2 and then that one's child 0.
    // A missing child ends the walk with null, which the dynamic_casts below pass on as null.
    const auto at = [node](const char* path) -> Node* {
        Node* n = node;
        for (const char* p = path; n && *p;) {
            char* end = nullptr;
            n = n->getChildByTag(static_cast<int>(std::strtol(p, &end, 10)));
            // Steps over a slash, or stays on the terminating zero, which ends the loop.
            p = *end == '/' ? end + 1 : end;
        }
        return n;
    };
    row.row = node;
    row.banner = dynamic_cast<ui::Text*>(at("0"));
    row.mainHead = CGeneralHead::createHead(4);
    row.viceHead = CGeneralHead::createHead(5);
    Node* mainHolder = at("1");
    Node* viceHolder = at("2");
    // Tested early because the heads go into their holders just below; the remaining nodes are
    // tested together further down.
    if (!row.banner || !row.mainHead || !row.viceHead || !mainHolder || !viceHolder)
        return false;
    for (auto [head, holder] : {std::pair{row.mainHead, mainHolder}, {row.viceHead, viceHolder}}) {
        // Places the head at the holder's centre: a holder of 100 by 80 gives 50, 40. Both heads
        // share one click handler, which receives the clicked head as its sender.
        head->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        head->setClickCallback([this](Ref* sender) { onChooseGenerals(sender); });
        holder->addChild(head);
    }
    row.mainName = dynamic_cast<ui::Text*>(at("898"));
    row.viceName = dynamic_cast<ui::Text*>(at("899"));
    row.relationBox = at("3");
    for (int i = 0; i < 3; ++i)
        row.relationMarks[std::size_t(i)] = dynamic_cast<ui::ImageView*>(at(("3/" + std::to_string(i)).c_str()));
    row.armyButton = dynamic_cast<ui::Button*>(at("4"));
    row.armyName = dynamic_cast<ui::Text*>(at("4/0"));
    row.soldiers = richIn(at("5"), 2);
    row.soldiersButton = dynamic_cast<ui::Button*>(at("6"));
    row.abilityView = at("7");
    row.combatView = at("8");
    // The order gives the indexes their meaning: 0 and 1 depend on the army class, while 2 and 3,
    // at tags 10 and 11, are filled for an army of any class.
    const char* abilityPaths[] = {"7/0", "7/1", "7/10", "7/11"};
    for (int i = 0; i < 4; ++i)
        row.abilities[std::size_t(i)] = richIn(at(abilityPaths[i]), 0);
    row.skills = {dynamic_cast<ui::Text*>(at("7/2/0")), dynamic_cast<ui::Text*>(at("7/3/0"))};
    for (int i = 0; i < 5; ++i)
        row.combat[std::size_t(i)] = richIn(at(("8/" + std::to_string(i)).c_str()), 0);
    row.weaponPicture = dynamic_cast<ui::ImageView*>(at("9/0"));
    row.boatPicture = dynamic_cast<ui::ImageView*>(at("10/0"));
    row.weaponName = dynamic_cast<ui::Text*>(at("9/1"));
    row.boatName = dynamic_cast<ui::Text*>(at("10/1"));
    // Only the click of this button is needed, so it is not kept in the row.
    auto* remove = dynamic_cast<ui::Button*>(at("11"));
    // This runs before the completeness test, so a picture may still be null here.
    for (ui::ImageView* picture : {row.weaponPicture, row.boatPicture})
        if (picture) {
            // A negative order draws the picture before its parent and before siblings of order 0
            // or more, so those appear on top of it.
            picture->setLocalZOrder(-1);
            // An image view takes no touches until they are enabled, and without this the click
            // handler would not be called.
            picture->setTouchEnabled(true);
            picture->addClickEventListener([this](Ref* sender) { onChooseEquipment(sender); });
        }
    // All or nothing: the refresh methods use these pointers untested, so one missing node rejects
    // the row, and createRows fails with it.
    const bool complete = row.mainName && row.viceName && row.relationBox && row.armyButton && row.armyName &&
                          row.soldiers && row.soldiersButton && row.abilityView && row.combatView && row.skills[0] &&
                          row.skills[1] && row.weaponPicture && row.boatPicture && row.weaponName && row.boatName &&
                          remove &&
                          std::all_of(row.abilities.begin(), row.abilities.end(), [](auto* r) { return r; }) &&
                          std::all_of(row.combat.begin(), row.combat.end(), [](auto* r) { return r; }) &&
                          std::all_of(row.relationMarks.begin(), row.relationMarks.end(), [](auto* m) { return m; });
    if (!complete) {
        cocos2d::logWarning("dispatch screen: %s has an army row that lacks a node", kScreenFile);
        return false;
    }
    row.armyButton->addClickEventListener([this](Ref* sender) { onChooseUnit(sender); });
    row.soldiersButton->addClickEventListener([this](Ref* sender) { onChangeSoldiers(sender); });
    remove->addClickEventListener([this](Ref* sender) { onRemoveArmy(sender); });
    return true;
}

// Puts a bound row into its state without an army. The row's own visibility is left alone, since
// resetRows and refreshRow decide it.
void CMilitaryUI::clearRow(int index)
{
    ArmyRow& row = m_rows[std::size_t(index)];
    row.banner->setVisible(false);
    row.mainHead->setGeneral(nullptr, 0);
    row.viceHead->setGeneral(nullptr, 0);
    setText(row.mainName, text(134));
    setText(row.viceName, text(134));
    row.relationBox->setVisible(false);
    setText(row.armyName, text(71587));
    row.soldiers->setMarkup(kNoSoldiers);
    row.soldiersButton->setEnabled(false);
    // An empty row shows the ability side, whichever view its last army had.
    row.abilityView->setVisible(true);
    for (MyRichText* rich : row.abilities)
        rich->setMarkup(kNoValue);
    for (ui::Text* skill : row.skills)
        setText(skill, "---");
    row.combatView->setVisible(false);
    for (MyRichText* rich : row.combat)
        rich->setMarkup(kNoValue);
    row.weaponPicture->loadTexture(kNoEquipmentPicture, ui::Widget::TextureResType::PLIST);
    row.boatPicture->loadTexture(kNoEquipmentPicture, ui::Widget::TextureResType::PLIST);
    setText(row.weaponName, text(134));
    setText(row.boatName, text(134));
    applyButtonStyle(row.armyButton, kArmyButtonStyle);
}

// Clears all rows and not just the filled ones, so a row whose army has gone keeps no old values.
// With 2 armies only row 2, the third, is visible afterwards, until refreshRow shows rows 0 and 1
// again.
void CMilitaryUI::resetRows()
{
    for (int i = 0; i < kRowCount; ++i) {
        clearRow(i);
        m_rows[std::size_t(i)].row->setVisible(false);
    }
    // The empty row to fill next.
    if (m_composition.count() < kRowCount)
        m_rows[std::size_t(m_composition.count())].row->setVisible(true);
}

// Redraws one row and does nothing for an index without an army. Totals and summary are not
// touched, which is enough for a change of view but not for a change of soldiers or equipment.
void CMilitaryUI::refreshRow(int index)
{
    const CChosenArmy* army = m_composition.army(index);
    if (army == nullptr)
        return;
    ArmyRow& row = m_rows[std::size_t(index)];
    row.row->setVisible(true);
    // A whole first character in every language: a multi-byte one is never cut.
    setText(row.banner, army->general ? army->general->getSurnameInitial() : "");
    row.banner->setVisible(true);
    row.mainHead->setGeneral(army->general, 0);
    row.viceHead->setGeneral(army->viceGeneral, 0);
    setText(row.mainName, army->general ? militaryui::fullName(army->general) : text(134));
    setText(row.viceName, army->viceGeneral ? militaryui::fullName(army->viceGeneral) : text(134));
    // The marks describe a pair of generals, so the box appears only with a vice general.
    row.relationBox->setVisible(army->viceGeneral != nullptr);
    if (army->viceGeneral) {
        // A level of 2 shows marks 0 and 1 and hides mark 2; a level of 0 hides all three.
        const int level = getRelationLevel(army->general, army->viceGeneral);
        for (int i = 0; i < 3; ++i)
            row.relationMarks[std::size_t(i)]->setVisible(i < level);
    }
    refreshRowValues(row, *army);
    // Without an army type there is no unit whose soldiers could be changed.
    row.soldiersButton->setEnabled(army->unit.armyType != 0);
    // Type 0 means nothing chosen and gets its own words; any other type goes through the record
    // lookup, which may give an empty name.
    setText(row.weaponName, army->weaponType == 0 ? text(134) : armyTypeName(army->weaponType));
    row.weaponPicture->loadTexture(equipmentPicture(army->weaponType), ui::Widget::TextureResType::PLIST);
    setText(row.boatName, army->boatType == 0 ? text(134) : armyTypeName(army->boatType));
    row.boatPicture->loadTexture(equipmentPicture(army->boatType), ui::Widget::TextureResType::PLIST);
    // The two views share the row and exactly one of them is visible: flag 0 shows the abilities,
    // any other value the combat figures.
    row.abilityView->setVisible(army->viewFlag == 0);
    row.combatView->setVisible(army->viewFlag != 0);
}

// Fills the values that depend on the unit and its generals. All of them are set to dashes first,
// so a value that is not filled below cannot remain from an earlier army. An army with soldiers
// needs a main general, because main is used directly past the first test; vice may be null.
void CMilitaryUI::refreshRowValues(ArmyRow& row, const CChosenArmy& army)
{
    const CGeneral* main = army.general;
    const CGeneral* vice = army.viceGeneral;
    const CArmyUnit& unit = army.unit;
    const CArmyType* type = unit.getArmyType();
    for (MyRichText* rich : row.abilities)
        rich->setMarkup(kNoValue);
    for (MyRichText* rich : row.combat)
        rich->setMarkup(kNoValue);
    for (ui::Text* skill : row.skills)
        setText(skill, "---");
    // Without soldiers or a type record there is nothing to work from, so the row keeps its dashes
    // and shows the same army and soldiers texts as an empty row.
    if (unit.soldiers <= 0 || type == nullptr) {
        setText(row.armyName, text(71587));
        row.soldiers->setMarkup(kNoSoldiers);
        return;
    }
    setText(row.armyName, type->getName());
    // These two take the better of both generals and do not depend on the army class.
    row.abilities[2]->setMarkup(labelValue(6026, larger(main, vice, 15)).c_str());
    row.abilities[3]->setMarkup(labelValue(6027, larger(main, vice, 14)).c_str());
    char line[1024];
    // The limit is asked of the main general alone.
    row.soldiers->setMarkup(formatText(line, sizeof line, kSoldiersOfLimit, unit.soldiers, main->getMaxSoldiers()));
    const int armyClass = type->Class;
    // Any other class leaves the button's look as it is and the first two abilities and both
    // skills at dashes.
    if (armyClass >= 1 && armyClass <= 3) {
        applyButtonStyle(row.armyButton, kClassButtonStyles[armyClass - 1]);
        // Class 1..3: its first ability, its better ability and its two class skills.
        static constexpr int kFirstTexts[] = {6011, 6012, 6013};
        static constexpr int kBetterTexts[] = {6020, 6022, 6023};
        static constexpr int kBetterAbility[] = {8, 10, 11};
        // For class 2, k is 1: the row shows the main general's ability 1 under text 6012 and the
        // better ability 10 under text 6022, and tests skills 2 and 3, whose texts are 82 and 83.
        const int k = armyClass - 1;
        // Taken from the main general only, unlike the next value, for which the stronger of the
        // two counts.
        row.abilities[0]->setMarkup(labelValue(kFirstTexts[k], main->getAbility(k)).c_str());
        row.abilities[1]->setMarkup(labelValue(kBetterTexts[k], larger(main, vice, kBetterAbility[k])).c_str());
        // The class skills' texts: TEXTID(80) TEXTID(81) TEXTID(82) TEXTID(83) TEXTID(84) TEXTID(85).
        const int firstSkill = 2 * k;
        // A level of 50 shows the skill's text and 49 leaves the dashes; the level itself is not
        // shown.
        setText(row.skills[0], largerSkill(main, vice, firstSkill) >= kSkillShown ? text(80 + firstSkill) : "---");
        setText(row.skills[1], largerSkill(main, vice, firstSkill + 1) >= kSkillShown ? text(81 + firstSkill) : "---");
    }
    // Class 3 gets other labels for attack and defence, while the powers come from the same calls
    // for every class.
    const bool ranged = armyClass == 3;
    // Powers are cut to whole numbers, so 87.9 is shown as 87.
    row.combat[0]->setMarkup(
        labelValue(ranged ? 785 : 783, static_cast<int>(unitAttackPower(unit, main, vice))).c_str());
    row.combat[1]->setMarkup(
        labelValue(ranged ? 786 : 784, static_cast<int>(unitDefencePower(unit, main, vice))).c_str());
    row.combat[2]->setMarkup(labelValue(531, static_cast<int>(unitDestroyPower(unit, main, vice))).c_str());
    row.combat[3]->setMarkup(labelValue(532, unit.morale).c_str());
    row.combat[4]->setMarkup(labelValue(533, unit.exp).c_str());
}

// Brings rows, totals and summary in line with the composition. The order matters: the leader's
// army moves to the front before rows are filled by index, and the summary comes last because it
// prints the food, days and money that refreshTotals settles.
void CMilitaryUI::refreshRows()
{
    // Remembered before the resize below, which can move the list; putting it back keeps the list
    // from jumping under the player.
    m_savedScroll = m_rowList->getInnerContainerPosition();
    m_composition.moveLeaderArmyFirst();
    // The general of the first army becomes the leader. With no armies m_leader keeps its last
    // value.
    if (m_composition.count() > 0)
        m_leader = m_composition.armies().front().general;
    resetRows();
    for (int i = 0; i < m_composition.count(); ++i)
        refreshRow(i);
    const int k = m_composition.count();
    // The extra width is for the empty row that resetRows shows: 2 armies give 3 widths, 5 give 6,
    // and 6 stay at 6. For 0 or 1 no extra is added; the scroll view keeps its inner container at
    // least as large as itself.
    const int shown = k + (k >= 2 && k <= 5 ? 1 : 0);
    m_rowList->setInnerContainerSize(Size(static_cast<float>(kRowWidth * shown), m_rowList->getContentSize().height));
    if (m_savedScroll != Vec2::ZERO)
        m_rowList->setInnerContainerPosition(m_savedScroll);
    refreshTotals();
    refreshSummary();
}

// Updates the figures outside the rows. Count and soldier total are each written to two nodes,
// because two parts of the screen show them.
void CMilitaryUI::refreshTotals()
{
    const int n = m_composition.count();
    m_soldierTotal = m_composition.soldierTotal();
    char count[32];
    formatText(count, sizeof count, "%d / 6", n);
    for (const char* path : {"2000/101/1", "2000/102/207"})
        setText(dynamic_cast<ui::Text*>(nodeAt(path)), count);
    for (const char* path : {"2000/101/3", "2000/102/209"})
        setText(dynamic_cast<ui::Text*>(nodeAt(path)), std::to_string(m_soldierTotal));
    m_leaderButton->setEnabled(true);
    if (m_leader) {
        char name[256] = "";
        setText(m_leaderLabel, getGeneralCellText(m_leader, 1, name, sizeof name));
    } else {
        setText(m_leaderLabel, text(8663));
    }
    // Automatic choice and stored sets are open with a target, with alert work, or, without
    // either, in a mode above kAttackCity.
    const bool composable = m_target || m_alertWork || m_mode > kAttackCity;
    m_autoButton->setEnabled(composable);
    m_storedSetButton->setEnabled(composable);
    // Settles the shown food and its days, which refreshSummary reads later.
    refreshFood();
    const bool allowed = confirmAllowed();
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/11")), std::to_string(equipmentMoneyLeft()));
    // The city may hold less than was chosen: 500 carried with 300 in the city becomes 300, and
    // without a source city it becomes 0. The lower figure is stored, so it does not rise again by
    // itself.
    m_moneyCarried = std::min(m_moneyCarried, m_source ? m_source->getEffectiveMoney() : 0);
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/9")), std::to_string(m_moneyCarried));
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/576")), militaryui::cityCell(m_source, 176));
    m_confirm->setEnabled(allowed);
}

// Works out the food to take and how long it lasts. With a daily need of 10 and 1500 in the city,
// 180 days would take 1800, so the default is capped at 1500 and lasts 150 days.
void CMilitaryUI::refreshFood()
{
    const float daily = getDailyFood();
    m_foodDays = 180;
    const int cityFood = m_source ? m_source->getEffectiveFood() : 0;
    m_defaultFood = std::min(static_cast<int>(180 * daily), cityFood);
    // With the food button disabled all of the city's food is shown. Otherwise the chosen amount
    // counts, and 0 there means that nothing was chosen and the default applies.
    int shown = cityFood;
    if (m_foodButton->isEnabled())
        shown = m_foodChosen != 0 ? m_foodChosen : m_defaultFood;
    m_shownFood = shown;
    // A daily need of 0 must not be divided by and gives 0 days. Fractions are dropped, so 299 at
    // 10 a day is 29 days.
    m_foodDays = daily > 0 ? static_cast<int>(static_cast<float>(shown) / daily) : 0;
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/30")), std::to_string(shown));
    auto* days = dynamic_cast<ui::Text*>(nodeAt("2000/102/5"));
    setText(days, militaryui::textWith(1609, m_foodDays));
    const auto& armies = m_composition.armies();
    // No warning is given without armies or while the first one has no soldiers, since 0 days then
    // means no need and not a shortage. Otherwise 30 days keep the normal colour and 29 turn the
    // text red.
    const bool normal =
        (daily > 0 && m_foodDays >= kShortFoodDays) || armies.empty() || armies.front().unit.soldiers <= 0;
    days->setTextColor(Color4B(normal ? kTextColour : kShortFoodColour));
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/7")), std::to_string(cityFood));
}

// Writes the source city's figures and puts the leader and joint labels back to their empty words.
// Only the labels change: m_leader and m_joint keep their values.
void CMilitaryUI::showSourceCity()
{
    setText(m_leaderLabel, text(8663));
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/100/1/1/0")), m_source ? m_source->getName() : "");
    fitLabelBackground(dynamic_cast<ui::ImageView*>(nodeAt("2000/100/1/1")));
    // Each pair is a node path and a cityCell column. The three nodes under 2000/102 get first
    // values here, which refreshTotals and refreshFood later overwrite.
    const std::pair<const char*, int> values[] = {{"2000/100/1/3", 174}, {"2000/100/1/5", 179}, {"2000/100/1/7", 193},
                                                  {"2000/100/1/9", 269}, {"2000/102/11", 176},  {"2000/102/7", 177},
                                                  {"2000/102/576", 176}};
    for (const auto& [path, column] : values)
        setText(dynamic_cast<ui::Text*>(nodeAt(path)), militaryui::cityCell(m_source, column));
    // The food to take is unknown until refreshFood has run.
    setText(dynamic_cast<ui::Text*>(nodeAt("2000/102/30")), "---");
    m_sourceFlag->setCamp(m_source ? m_source->getCityOwner() : nullptr);
    for (ui::Text* label : m_jointLabels)
        setText(label, text(134));
}

// Prints what other methods have worked out, so refreshTotals must have run for food and money to
// be current. Without armies the count, soldiers, food and money show dashes.
void CMilitaryUI::refreshSummary()
{
    const auto cityName = [](const CCity* city) { return std::string(city ? city->getName() : "---"); };
    const bool none = m_composition.count() == 0;
    const auto value = [this](const char* path, const std::string& words) {
        setText(dynamic_cast<ui::Text*>(nodeAt(path)), words);
    };
    value("2000/103/0/1/1", cityName(m_source));
    value("2000/103/0/2/1", cityName(m_target));
    value("2000/103/1/1/1", cityName(m_joint[0]));
    value("2000/103/1/2/1", cityName(m_joint[1]));
    value("2000/103/2/1/1", m_leader ? militaryui::fullName(m_leader) : "---");
    value("2000/103/2/2/1", none ? "---" : std::to_string(m_composition.count()));
    value("2000/103/2/3/1", none ? "---" : std::to_string(m_composition.soldierTotal()));
    fillSummaryTable();
    char food[1024];
    formatText(food, sizeof food, "%d(%s)", m_shownFood, militaryui::textWith(1609, m_foodDays).c_str());
    value("2000/103/3/1/1", none ? "---" : food);
    value("2000/103/3/2/1", none ? "---" : std::to_string(m_moneyCarried));
}

// Rebuilds the table from nothing, so repeated calls do not pile up labels. The order of the six
// cells must match the title tags 0 to 5.
void CMilitaryUI::fillSummaryTable()
{
    m_summaryTable->removeAllChildren();
    // The titles are siblings of the table, and their positions are used unchanged for labels
    // inside it, so the columns line up only while the table's origin lies on its parent's.
    Node* titles = m_summaryTable->getParent();
    int k = 0;
    for (const CChosenArmy& army : m_composition.armies()) {
        const std::string cells[] = {militaryui::fullName(army.general),
                                     army.viceGeneral ? militaryui::fullName(army.viceGeneral) : "---",
                                     army.unit.name,
                                     std::to_string(army.unit.soldiers),
                                     armyTypeName(army.weaponType),
                                     armyTypeName(army.boatType)};
        for (int i = 0; i < 6; ++i) {
            Node* title = titles->getChildByTag(i);
            auto* label = ui::Text::create(cells[i], getGameFontPath(), 28);
            if (label == nullptr || title == nullptr)
                continue;
            // Anchored at its top centre, the label spreads evenly to both sides of its x and
            // hangs down from its y.
            label->setAnchorPoint(Vec2(0.5f, 1.0f));
            label->setTextColor(Color4B(kTextColour));
            // With a title at y 400 the lines of the first three armies start at 350, 306 and 262.
            label->setPosition(Vec2(title->getPositionX(), title->getPositionY() - kSummaryFirstRow -
                                                               kSummaryRowStep * static_cast<float>(k)));
            m_summaryTable->addChild(label);
        }
        ++k;
    }
}

// Six for each army when every label and title exists; a cell lacking either is left out.
int CMilitaryUI::summaryTableCount() const
{
    return static_cast<int>(m_summaryTable->getChildrenCount());
}

// Stores all three cities, null for an unused place, but labels only the first two; the summary
// likewise prints just those.
void CMilitaryUI::showJointCities(CCity* first, CCity* second, CCity* third)
{
    m_joint = {first, second, third};
    for (int k = 0; k < 2; ++k) {
        char line[1024];
        CCity* city = m_joint[std::size_t(k)];
        setText(m_jointLabels[std::size_t(k)],
                city ? formatText(line, sizeof line, text(8571), city->getName()) : text(134));
    }
    refreshSummary();
}

// Flips the view of each army that has soldiers; the others keep their flag, having no combat
// figures to show. Flags flip one by one, so armies with different views stay different. The early
// return also protects front() below, which needs at least one army.
void CMilitaryUI::onToggleRowView(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_composition.count() == 0)
        return;
    for (int i = 0; i < m_composition.count(); ++i) {
        CChosenArmy& army = *m_composition.army(i);
        if (army.unit.soldiers > 0) {
            army.viewFlag = army.viewFlag ? 0 : 1;
            refreshRow(i);
        }
    }
    // The caption follows the first army's flag as it stands after the flip.
    setText(dynamic_cast<ui::Text*>(m_viewButton->getChildByTag(0)),
            text(m_composition.armies().front().viewFlag ? 71317 : 71867));
}

Node* CMilitaryUI::rowNode(int row) const
{
    return m_rows[std::size_t(row)].row;
}

// Numbers a row's rich texts: 0 is the soldiers, 1 to 4 the abilities and 5 to 9 the combat
// figures. So 7 is combat[2], and 10 or more gives null. The row must exist and the index must not
// be negative.
MyRichText* CMilitaryUI::rowRich(int row, int index) const
{
    const ArmyRow& r = m_rows[std::size_t(row)];
    if (index == 0)
        return r.soldiers;
    if (index <= 4)
        return r.abilities[std::size_t(index - 1)];
    return index <= 9 ? r.combat[std::size_t(index - 5)] : nullptr;
}

// Joins the strings of the text's runs without a separator; an index without a rich text gives an
// empty string.
std::string CMilitaryUI::rowRichText(int row, int index) const
{
    std::string words;
    if (MyRichText* rich = rowRich(row, index))
        for (const Label* run : rich->getRunLabels())
            words += run->getString();
    return words;
}

// Walks the path as bindRow does, so it must consist of tags separated by slashes. A missing node,
// or one that is not a ui::Text, gives an empty string.
std::string CMilitaryUI::rowText(int row, const char* path) const
{
    Node* node = m_rows[std::size_t(row)].row;
    for (const char* p = path; node && *p;) {
        char* end = nullptr;
        node = node->getChildByTag(static_cast<int>(std::strtol(p, &end, 10)));
        p = *end == '/' ? end + 1 : end;
    }
    auto* label = dynamic_cast<ui::Text*>(node);
    return label ? label->getString() : std::string();
}
