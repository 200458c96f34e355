// The general editor's ability, skill, special-attribute and trait pages: their rows built once from a template
// row, their refreshes, and the handlers that edit the current person. The rules behind the handlers are
// editor/TraitEditRules; the display follows the row layouts of the screen file.
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/editors/EditorRows.h"

#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "editor/CPeopleDatabase.h"
#include "editor/DuelModelTable.h"
#include "editor/GeneralEditRules.h"
#include "editor/TraitEditRules.h"
#include "general/RelationRules.h"
#include "general/CSpecialAttributeManager.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/editors/CEditorSelectSolotypeUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/ElementColumnRanges.h"
#include "common/ElementColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstring>

using namespace cocos2d;
using pagetext::text;

namespace {

// These are indexes into m_tabPages, not widget tags. pageScroll and pageRow take one of them to
// reach a page.
constexpr int kAbilityPage = 1;
constexpr int kSkillPage = 2;
constexpr int kAttributePage = 3;
constexpr int kTraitPage = 4;
// The ability and skill pages keep their scroll view under this tag, while pageScroll looks for
// the attribute page's under tag 0.
constexpr int kScrollTag = 2000;
constexpr int kAttributeLayout = 1010;
constexpr int kTemplateLayout = 1501;
constexpr int kTemplateSortColumn = 603;
constexpr int kAttributeSortColumn = 664;
// Indexed by the skill group, so a new group needs an entry here, a wider clamp in showSkillGroup
// and a listing rule there.
constexpr int kSkillGroupTexts[3] = {7101, 71447, 9114};
// Ids of the people offered as trait models. openTraitTemplatePicker leaves out an id that yields
// no person and sorts the rest, so the order here is not what decides the display.
constexpr int kTraitTemplates[16] = {37, 156, 218, 413, 414, 464, 494, 523, 691, 968, 1008, 232, 1069, 1117, 997, 1097};

void playConfirmClick()
{
    SoundManager::getInstance()->playUISound(0);
}

// Gives null for a null parent, a missing child or a child of another widget type. Callers can
// therefore chain lookups and test just the last result.
template <class T> T* at(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

// A label that is missing from the screen file is skipped without complaint, so the rest of the
// page is still filled.
void setText(Node* parent, int tag, const std::string& value)
{
    if (auto* label = at<ui::Text>(parent, tag))
        label->setString(value);
}

} // namespace

using editorrows::cloneRows;
using editorrows::kAbilityGroups;
using editorrows::kAbilityGroupTexts;
using editorrows::listRows;
using editorrows::rowsOf;

// Gives null when the page is absent or the tagged child is not a scroll view. The page number
// must be a valid index of m_tabPages, as it is used before any test.
ui::ScrollView* CEditorGeneralUI::pageScroll(int page) const
{
    const int tag = page == kAttributePage ? 0 : kScrollTag;
    return m_tabPages[page] == nullptr ? nullptr : at<ui::ScrollView>(m_tabPages[page], tag);
}

// Rows are found by tag, and the tag is the index of the ability, skill or attribute slot the row
// shows. Keep tag and index equal, because the listeners and refreshes all rely on it.
Node* CEditorGeneralUI::pageRow(int page, int row) const
{
    Node* holder = rowsOf(pageScroll(page));
    return holder == nullptr ? nullptr : holder->getChildByTag(row);
}

Node* CEditorGeneralUI::traitContent() const
{
    return m_tabPages[kTraitPage] == nullptr ? nullptr : m_tabPages[kTraitPage]->getChildByTag(1000);
}

// Rows are cloned before anything is bound, since pageRow can find a row only once it exists. The
// listeners capture an index and no person; the handlers read m_current when they run, so a change
// of person needs no new binding.
void CEditorGeneralUI::buildTraitPages()
{
    std::vector<int> tags;
    // Index 0 is left out because the row with tag 0 is the one already in the screen file. The
    // loop below starts at 0 again, so that row gets its texts and listener as well.
    for (int i = 1; i < CPeopleRecord::kAbilityCount; ++i)
        tags.push_back(i);
    cloneRows(rowsOf(pageScroll(kAbilityPage)), tags);
    for (int i = 0; i < CPeopleRecord::kAbilityCount; ++i) {
        Node* row = pageRow(kAbilityPage, i);
        char caption[256] = "";
        setText(row, 0, getColumnCaption(kFirstAbilityColumn + i, caption, sizeof caption));
        setText(row, 1, text(8328 + i));
        if (auto* button = at<ui::Button>(row, 2))
            button->addClickEventListener([this, i](Ref*) { onAbilityButton(i); });
    }
    // The box's tag doubles as the group number: box 4 calls onAbilityGroupTab(4), and
    // showAbilityGroup ticks the box with the same tag.
    for (int g = 0; g < 6; ++g)
        if (auto* box = at<ui::CheckBox>(m_tabPages[kAbilityPage], g))
            box->addEventListener([this, g](Ref*, ui::CheckBox::EventType) { onAbilityGroupTab(g); });

    tags.clear();
    // Hidden indexes get no row, so the tags on this page have gaps. Later loops over the skill
    // rows make the same test before they ask for a row.
    for (int i = 1; i < trait_edit::kSkillRows; ++i)
        if (!isHiddenAbilityIndex(i))
            tags.push_back(i);
    cloneRows(rowsOf(pageScroll(kSkillPage)), tags);
    for (int i = 0; i < trait_edit::kSkillRows; ++i) {
        Node* row = isHiddenAbilityIndex(i) ? nullptr : pageRow(kSkillPage, i);
        auto* box = at<ui::CheckBox>(row, 0);
        // A hidden index arrives here with a null row, which the lookup turned into a null box, so
        // one test covers both that and a row without a box.
        if (box == nullptr)
            continue;
        const trait_edit::SkillRowTexts texts = trait_edit::skillRowTexts(i);
        setText(box, 0, text(texts.name));
        setText(row, 1, text(texts.description));
        // Rows below kFirstSpecialSkillRow have a stored value each, so the handler needs the new
        // tick, and the box has already flipped when the event arrives. The rows from there on are
        // alternatives for the one specialskill field and pass just their row. The box owns the
        // listener, so the captured pointer does not outlive it.
        box->addEventListener([this, i, box](Ref*, ui::CheckBox::EventType) {
            if (i < trait_edit::kFirstSpecialSkillRow)
                onSkillChecked(i, box->isSelected());
            else
                onSpecialSkillChecked(i);
        });
    }
    for (int g = 0; g < 3; ++g)
        if (auto* box = at<ui::CheckBox>(m_tabPages[kSkillPage], g))
            box->addEventListener([this, g](Ref*, ui::CheckBox::EventType) { onSkillGroupTab(g); });

    tags.clear();
    for (int i = 1; i < CPeopleRecord::kSpecialAttrCount; ++i)
        tags.push_back(i);
    cloneRows(rowsOf(pageScroll(kAttributePage)), tags);
    for (int i = 0; i < CPeopleRecord::kSpecialAttrCount; ++i) {
        Node* row = pageRow(kAttributePage, i);
        if (auto* remove = at<ui::Button>(row, 8))
            remove->addClickEventListener([this, i](Ref*) { onRemoveSpecialAttribute(i); });
        // The add button passes no slot: the picker hands back a whole set of ids, which replaces
        // the slots together.
        if (auto* add = at<ui::Button>(row, 9))
            add->addClickEventListener([this](Ref*) { openSpecialAttributePicker(); });
    }
    bindTraitPage();
}

// A missing holder is passed on as null and leaves its own controls unbound, while the other
// blocks of the page still work.
void CEditorGeneralUI::bindTraitPage()
{
    Node* content = traitContent();
    auto clicked = [](Node* parent, int tag, std::function<void()> action) {
        if (auto* button = at<ui::Button>(parent, tag))
            button->addClickEventListener([action](Ref*) { action(); });
    };
    clicked(content == nullptr ? nullptr : content->getChildByTag(3), 0, [this] { onPrestigeButton(); });
    clicked(content == nullptr ? nullptr : content->getChildByTag(4), 0, [this] { onNotorietyButton(); });
    clicked(content == nullptr ? nullptr : content->getChildByTag(5), 0, [this] { openTraitTemplatePicker(); });
    clicked(content == nullptr ? nullptr : content->getChildByTag(7), 0, [this] { openDuelModelPicker(); });
    // The tag goes unchanged to trait_edit::stepWeaponClass, which takes it as the step to make.
    for (int tag : {1, 2})
        clicked(content == nullptr ? nullptr : content->getChildByTag(8), tag, [this, tag] { onWeaponClassStep(tag); });
    // The social page is another tab, but its one button is bound here along with the trait page.
    Node* social = m_tabPages[6] == nullptr ? nullptr : m_tabPages[6]->getChildByTag(1000);
    clicked(social == nullptr ? nullptr : social->getChildByTag(0), 0, [this] { onSocialNumberButton(); });
    Node* interests = content == nullptr ? nullptr : content->getChildByTag(6);
    for (int row = 0; row < CPeopleRecord::kInterestCount; ++row)
        for (int tag : {0, 1})
            clicked(interests == nullptr ? nullptr : interests->getChildByTag(row), tag,
                    [this, row, tag] { onInterestStep(row, tag == 1); });
    Node* solotypes = content == nullptr ? nullptr : content->getChildByTag(2);
    for (int tag = 0; tag < 3; ++tag)
        if (auto* box = at<ui::CheckBox>(solotypes, tag))
            box->addEventListener([this, tag](Ref*, ui::CheckBox::EventType) { onSolotypeChecked(tag); });
    // The sliders are crossed with the array: child 0 edits individuality[1] and child 1 edits
    // individuality[0]. refreshTraitsPage crosses its labels and thumbs the same way, so the three
    // places must change together.
    for (int k = 0; k < 2; ++k)
        if (auto* slider = at<ui::Slider>(content == nullptr ? nullptr : content->getChildByTag(k), 0)) {
            // Positions 0 to 14 stand for stored values 1 to 15. onTraitSlider adds the 1 and
            // refreshTraitsPage takes it off again.
            slider->setMaxPercent(14);
            slider->addEventListener([this, k, slider](Ref*, ui::Slider::EventType) {
                onTraitSlider(k == 0 ? 1 : 0, slider->getPercent());
            });
        }
}

// The groups are shown again from m_abilityGroup and m_skillGroup, so the group that was open
// stays open when another person is loaded.
void CEditorGeneralUI::refreshTraitPages()
{
    refreshAbilityRows();
    showAbilityGroup(m_abilityGroup);
    refreshSkillChecks();
    showSkillGroup(m_skillGroup);
    refreshSpecialAttributes();
    refreshTraitsPage();
}

// Fills the rows of all groups, including those not on display, so that showAbilityGroup has just
// the visibility to change. Without a person the rows show 0.
void CEditorGeneralUI::refreshAbilityRows()
{
    for (int i = 0; i < CPeopleRecord::kAbilityCount; ++i) {
        Node* row = pageRow(kAbilityPage, i);
        auto* button = at<ui::Button>(row, 2);
        if (button == nullptr)
            continue;
        const int v = m_current == nullptr ? 0 : m_current->ability[i];
        char buffer[128] = "";
        // The picture's name is the function's answer, not the buffer.
        const char* frame = getLevelFrameImage(general_edit::abilityLevel(v), buffer, sizeof buffer);
        // The same frame serves the normal, pressed and disabled states. PLIST makes it a sprite
        // frame name, not a file path, so the sheet holding it must be loaded.
        button->loadTextures(frame, frame, frame, ui::Widget::TextureResType::PLIST);
        setText(button, 0, std::to_string(v));
        if (auto* bar = at<ui::LoadingBar>(row, 3))
            bar->setPercent(0);
    }
}

// Hides the rows and then hands the group's own rows to listRows in the order of kAbilityGroups.
// Without a person that list stays empty and the page shows no rows.
void CEditorGeneralUI::showAbilityGroup(int group)
{
    // A group of -1 becomes 0 and one of 9 becomes 5, which keeps the lookups below within the six
    // groups.
    group = std::clamp(group, 0, 5);
    for (int g = 0; g < 6; ++g)
        if (auto* box = at<ui::CheckBox>(m_tabPages[kAbilityPage], g)) {
            // This makes the six boxes act as one choice. setSelected does not call the box's
            // listener, so onAbilityGroupTab is not entered again from here.
            box->setSelected(g == group);
            applyWidgetStyle(box);
        }
    for (int i = 0; i < CPeopleRecord::kAbilityCount; ++i)
        if (Node* row = pageRow(kAbilityPage, i))
            row->setVisible(false);
    std::vector<Node*> rows;
    if (m_current != nullptr) {
        setText(m_tabPages[kAbilityPage]->getChildByTag(2165), 0, text(kAbilityGroupTexts[group]));
        for (int i : kAbilityGroups[group])
            if (Node* row = pageRow(kAbilityPage, i))
                rows.push_back(row);
    }
    listRows(pageScroll(kAbilityPage), rows);
}

void CEditorGeneralUI::onAbilityGroupTab(int group)
{
    m_abilityGroup = group;
    // The view returns to the top before the rows change, because the new group may be shorter
    // than the old scroll position.
    if (ui::ScrollView* view = pageScroll(kAbilityPage))
        view->jumpToTop();
    showAbilityGroup(group);
    playConfirmClick();
}

void CEditorGeneralUI::onAbilityButton(int row)
{
    if (m_current == nullptr || row < 0 || row >= CPeopleRecord::kAbilityCount)
        return;
    // The pad answers later and with a value alone, so the row being edited has to be remembered
    // here.
    m_padRow = row;
    // In spite of its name, askYears serves here as a general number pad, taking the lowest value,
    // the highest value and the value to start from.
    askYears(&CEditorGeneralUI::onAbilityEntered, 1, 100, m_current->ability[row]);
}

// Person and row are tested again because time has passed since the pad was opened. The change is
// flagged without a comparison, so entering the old value counts as an edit too.
void CEditorGeneralUI::onAbilityEntered(CNumberInputdlgUI*, int value)
{
    if (m_current == nullptr || m_padRow < 0 || m_padRow >= CPeopleRecord::kAbilityCount)
        return;
    m_dirty = 1;
    m_current->ability[m_padRow] = value;
    drawRadarChart(m_current);
    refreshAbilityRows();
    updateApplyButtons();
}

// Ticks are worked out afresh from the record for the whole page, so the handlers change the data
// and call this instead of touching boxes themselves.
void CEditorGeneralUI::refreshSkillChecks()
{
    for (int i = 0; i < trait_edit::kSkillRows; ++i) {
        auto* box = isHiddenAbilityIndex(i) ? nullptr : at<ui::CheckBox>(pageRow(kSkillPage, i), 0);
        if (box == nullptr)
            continue;
        bool on = false;
        // An ordinary skill counts as known from 50 upward. With F as the first special row, a
        // specialskill of 1 ticks row F and 3 ticks row F + 2, while 0 points to F - 1, which is
        // not a special row, so no special box is ticked.
        if (m_current != nullptr)
            on = i < trait_edit::kFirstSpecialSkillRow
                     ? m_current->skill[i] > 49
                     : i == m_current->specialskill + trait_edit::kFirstSpecialSkillRow - 1;
        box->setSelected(on);
    }
    updateApplyButtons();
}

void CEditorGeneralUI::showSkillGroup(int group)
{
    group = std::clamp(group, 0, 2);
    for (int g = 0; g < 3; ++g)
        if (auto* box = at<ui::CheckBox>(m_tabPages[kSkillPage], g)) {
            box->setSelected(g == group);
            applyWidgetStyle(box);
        }
    setText(m_tabPages[kSkillPage]->getChildByTag(959), 0, text(kSkillGroupTexts[group]));
    std::vector<Node*> rows;
    for (int i = 0; i < trait_edit::kSkillRows; ++i) {
        Node* row = isHiddenAbilityIndex(i) ? nullptr : pageRow(kSkillPage, i);
        if (row == nullptr)
            continue;
        row->setVisible(false);
        // The bounds are skill indexes, not positions on screen: 0 to 5, then 6 to 18, then the
        // rest. Index 18 is thus the last of the middle group and 19 the first of the last one.
        const bool listed = group == 0 ? i <= 5 : group == 1 ? (i >= 6 && i <= 18) : i >= 19;
        if (m_current != nullptr && listed)
            rows.push_back(row);
    }
    listRows(pageScroll(kSkillPage), rows);
}

void CEditorGeneralUI::onSkillGroupTab(int group)
{
    m_skillGroup = group;
    if (ui::ScrollView* view = pageScroll(kSkillPage))
        view->jumpToTop();
    showSkillGroup(group);
}

void CEditorGeneralUI::onSkillChecked(int row, bool checked)
{
    if (m_current == nullptr || row < 0 || row >= CPeopleRecord::kSkillCount)
        return;
    // Just two values are written, so a finer one is lost: a skill of 80 becomes 0 when unticked
    // and 51 when ticked again, which still differs from the snapshot.
    m_current->skill[row] = checked ? 51 : 0;
    markChanged(m_current->skill[row] != m_snapshot.skill[row]);
    refreshSkillChecks();
    SoundManager::getInstance()->playUISound(3);
}

void CEditorGeneralUI::onSpecialSkillChecked(int row)
{
    if (m_current == nullptr)
        return;
    // The row is passed, not a skill number, and the single field is replaced. The full refresh
    // that follows is needed because ticking one special row has to untick another.
    m_current->specialskill = trait_edit::toggledSpecialSkill(m_current->specialskill, row);
    markChanged(m_current->specialskill != m_snapshot.specialskill);
    refreshSkillChecks();
    SoundManager::getInstance()->playUISound(3);
}

// Works in two passes: the first blanks the rows, the second fills them up to the first empty
// slot. The ids are expected to be packed at the front, as a 0 ends the list.
void CEditorGeneralUI::refreshSpecialAttributes()
{
    std::vector<Node*> rows;
    for (int k = 0; k < CPeopleRecord::kSpecialAttrCount; ++k) {
        Node* row = pageRow(kAttributePage, k);
        if (row == nullptr)
            continue;
        // Rows are reused between people, and the second pass may stop early, so old texts must be
        // cleared here first.
        row->setVisible(false);
        setText(row->getChildByTag(1), 0, "---");
        setText(row->getChildByTag(2), 0, "---");
        setText(row, 3, "---");
        setText(row, 4, "---");
        for (int tag : {6, 9})
            if (Node* mark = row->getChildByTag(tag))
                mark->setVisible(true);
    }
    for (int k = 0; m_current != nullptr && k < CPeopleRecord::kSpecialAttrCount; ++k) {
        Node* row = pageRow(kAttributePage, k);
        if (row == nullptr)
            break;
        // The row is listed before its id is tested, so the first empty slot is shown too, with
        // its add button. Two ids give three rows; a full set has no empty row.
        rows.push_back(row);
        const int id = m_current->specialattributes[k];
        if (id == 0)
            break;
        for (int tag : {6, 9})
            if (Node* mark = row->getChildByTag(tag))
                mark->setVisible(false);
        // An id that the manager does not know keeps its dashes, but it still fills the slot and
        // shows no add button.
        if (const TGeneralSpecialAttribute* a = CSpecialAttributeManager::getInstance()->getAttribute(id)) {
            if (auto* icon = at<ui::ImageView>(row, 0))
                icon->loadTexture("res/icons/gsa/" + std::to_string(a->Class) + ".png");
            setText(row->getChildByTag(1), 0, text(a->NAME));
            setText(row->getChildByTag(2), 0, text(a->Class + 38450));
            setText(row, 3, text(a->EffectDesc));
            setText(row, 4, text(a->ConditionDesc));
        }
    }
    listRows(pageScroll(kAttributePage), rows);
    updateApplyButtons();
}

void CEditorGeneralUI::openSpecialAttributePicker()
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    // The records are a member because the list works on pointers to them after this method has
    // returned.
    m_attributeRecords.clear();
    for (int id : trait_edit::offeredSpecialAttributes(m_current->sex)) {
        TFiveIntRecord record;
        record.values[0] = id;
        if (const TGeneralSpecialAttribute* a = CSpecialAttributeManager::getInstance()->getAttribute(id)) {
            record.values[1] = a->NAME;
            record.values[2] = a->Class;
            record.values[3] = a->ConditionDesc;
            record.values[4] = a->EffectDesc;
        }
        m_attributeRecords.push_back(record);
    }
    std::vector<void*> elements, chosen;
    // Addresses are taken only after the last record has been added, since adding more could move
    // the records and leave the list with dangling pointers.
    for (TFiveIntRecord& record : m_attributeRecords) {
        elements.push_back(&record);
        if (std::count(std::begin(m_current->specialattributes), std::end(m_current->specialattributes),
                       record.values[0]) > 0)
            chosen.push_back(&record);
    }
    table->setResultDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onSpecialAttributesChosen));
    // Sorting reorders the pointers and not the records, so the entries in chosen still name the
    // right ones.
    CGameElementList::sortElements(elements, kAttributeSortColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kAttributeLayout, groups);
    table->openList(elements, groups, CPeopleRecord::kSpecialAttrCount, &chosen, &chosen, 0, true, true,
                    kPickerRowStyle);
}

void CEditorGeneralUI::onSpecialAttributesChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    // Confirming with nothing selected leaves the attributes as they were; taking one away is the
    // job of the row's remove button.
    if (button != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() <= 0 ||
        m_current == nullptr)
        return;
    std::vector<int> ids;
    for (int k = 0; k < table->getSelectedCount(); ++k)
        if (auto* record = static_cast<TFiveIntRecord*>(table->getSelected(k)))
            ids.push_back(record->values[0]);
    trait_edit::setSpecialAttributes(m_current->specialattributes, ids);
    // The slots are compared in order with the snapshot. The flag is raised on a difference and is
    // not lowered here when they match.
    if (!std::equal(std::begin(m_current->specialattributes), std::end(m_current->specialattributes),
                    std::begin(m_snapshot.specialattributes)))
        m_dirty = 1;
    refreshSpecialAttributes();
    // The first empty slot, with its add button, is the last row listed, so the bottom is where
    // the next attribute is added.
    if (ui::ScrollView* view = pageScroll(kAttributePage))
        view->jumpToBottom();
}

void CEditorGeneralUI::onRemoveSpecialAttribute(int slot)
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    trait_edit::removeSpecialAttribute(m_current->specialattributes, slot);
    m_dirty = 1;
    refreshSpecialAttributes();
    if (ui::ScrollView* view = pageScroll(kAttributePage))
        view->jumpToBottom();
}

void CEditorGeneralUI::refreshTraitsPage()
{
    Node* content = traitContent();
    Node* solotypes = content == nullptr ? nullptr : content->getChildByTag(2);
    // The boxes are cleared first, so that the one whose tag equals solotype ends up as the only
    // tick.
    for (int tag = 0; tag < 3; ++tag)
        if (auto* box = at<ui::CheckBox>(solotypes, tag))
            box->setSelected(false);
    if (content == nullptr || m_current == nullptr || m_current->solotype < 0 || m_current->solotype > 2)
        return;
    const CPeopleRecord& p = *m_current;
    if (auto* box = at<ui::CheckBox>(solotypes, p.solotype))
        box->setSelected(true);
    // The labels lie three levels below content: textUnder(8, 3, ...) writes child 0 of child 3 of
    // child 8.
    auto textUnder = [content](int child, int inner, const std::string& value) {
        Node* holder = content->getChildByTag(child);
        setText(holder == nullptr ? nullptr : holder->getChildByTag(inner), 0, value);
    };
    textUnder(0, 1, std::to_string(p.individuality[1]));
    textUnder(1, 1, std::to_string(p.individuality[0]));
    textUnder(5, 0, std::to_string(p.individuality[2]));
    textUnder(3, 0, std::to_string(p.prestige));
    textUnder(4, 0, std::to_string(p.notoriety));
    textUnder(7, 0, text(getModelNameText(p.solores1, p.itemmainweapontype)));
    char weapon[128];
    textUnder(8, 3, getWeaponClassName(&p, weapon, sizeof weapon, p.getWeaponClass()));
    Node* interests = content->getChildByTag(6);
    for (int k = 0; k < CPeopleRecord::kInterestCount; ++k) {
        char marks[64];
        setText(interests == nullptr ? nullptr : interests->getChildByTag(k), 2,
                getInterestMarks(&p, k, marks, sizeof marks));
    }
    // A stored 8 puts the thumb at 7. Setting the position from code does not call the slider's
    // listener, so this does not lead back into onTraitSlider.
    for (int k = 0; k < 2; ++k)
        if (auto* slider = at<ui::Slider>(content->getChildByTag(k), 0))
            slider->setPercent(p.individuality[k == 0 ? 1 : 0] - 1);
    updateApplyButtons();
}

// The value argument is the index into individuality, already crossed by the listener, and not the
// slider's tag.
void CEditorGeneralUI::onTraitSlider(int value, int percent)
{
    if (m_current == nullptr || value < 0 || value > 1)
        return;
    m_current->individuality[value] = percent + 1;
    if (m_current->individuality[value] != m_snapshot.individuality[value])
        m_dirty = 1;
    refreshTraitsPage();
}

void CEditorGeneralUI::onPrestigeButton()
{
    if (m_current != nullptr)
        askYears(&CEditorGeneralUI::onPrestigeEntered, 0, 99999, m_current->prestige);
}

void CEditorGeneralUI::onPrestigeEntered(CNumberInputdlgUI*, int value)
{
    storeTraitNumber(&CPeopleRecord::prestige, value);
}

void CEditorGeneralUI::onNotorietyButton()
{
    if (m_current != nullptr)
        askYears(&CEditorGeneralUI::onNotorietyEntered, 0, 99999, m_current->notoriety);
}

void CEditorGeneralUI::onNotorietyEntered(CNumberInputdlgUI*, int value)
{
    storeTraitNumber(&CPeopleRecord::notoriety, value);
}

// The member pointer picks the same field in the record and in the snapshot, so prestige and
// notoriety share one path and cannot be compared with the wrong field.
void CEditorGeneralUI::storeTraitNumber(int CPeopleRecord::*field, int value)
{
    if (m_current == nullptr)
        return;
    m_current->*field = value;
    markChanged(value != m_snapshot.*field);
    refreshTraitsPage();
}

void CEditorGeneralUI::openTraitTemplatePicker()
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    std::vector<void*> elements, chosen;
    for (int id : kTraitTemplates)
        if (CPeopleRecord* person = CPeopleDatabase::getInstance()->getConfiguredPerson(id)) {
            elements.push_back(person);
            // People are matched by individuality[2] alone, so a template is preselected when it
            // shares that value, whoever the current person is.
            if (person->individuality[2] == m_current->individuality[2])
                chosen.push_back(person);
        }
    table->setResultDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onTraitChosen));
    CGameElementList::sortElements(elements, kTemplateSortColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTemplateLayout, groups);
    const std::vector<void*> none;
    table->openList(elements, groups, 1, &chosen, &none, 0, true, true, kPickerRowStyle);
}

void CEditorGeneralUI::onTraitChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    if (button != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() <= 0 ||
        m_current == nullptr)
        return;
    // One number is copied from the chosen person and the rest of that record is ignored. The
    // template itself is not changed.
    if (auto* model = static_cast<CPeopleRecord*>(table->getSelected(0)))
        m_current->individuality[2] = model->individuality[2];
    markChanged(m_current->individuality[2] != m_snapshot.individuality[2]);
    refreshTraitsPage();
}

void CEditorGeneralUI::onInterestStep(int row, bool plus)
{
    playConfirmClick();
    if (m_current == nullptr || row < 0 || row >= CPeopleRecord::kInterestCount)
        return;
    // The field is a signed byte, so the stepped result has to lie within -128 to 127 to survive
    // the cast.
    m_current->interest[row] = static_cast<int8_t>(trait_edit::steppedInterest(m_current->interest[row], plus));
    markChanged(m_current->interest[row] != m_snapshot.interest[row]);
    refreshTraitsPage();
}

void CEditorGeneralUI::onSolotypeChecked(int tag)
{
    SoundManager::getInstance()->playUISound(3);
    if (m_current == nullptr)
        return;
    // The tag is the stored value. Clicking the box that is already ticked stores the same value,
    // and the refresh ticks it again, so a click cannot leave the three boxes empty.
    m_current->solotype = tag;
    markChanged(tag != m_snapshot.solotype);
    refreshTraitsPage();
}

void CEditorGeneralUI::onWeaponClassStep(int tag)
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    // The rule is given the whole record, so the attribute rows are redrawn along with the traits
    // page afterwards.
    trait_edit::stepWeaponClass(*m_current, tag);
    m_dirty = 1;
    refreshSpecialAttributes();
    refreshTraitsPage();
}

void CEditorGeneralUI::openDuelModelPicker()
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    CEditorSelectSolotypeUI* picker = CEditorSelectSolotypeUI::getInstance();
    if (picker == nullptr)
        return;
    // The picker answers later. The id is captured by value so that stillCurrent can drop a model
    // picked for a person who is no longer being edited.
    const int personId = m_current->id;
    picker->onModelChosen = [this, personId](void*, int index) {
        if (stillCurrent(personId, "a duel model"))
            onDuelModelChosen(index);
    };
    picker->open(findModelIndex(m_current->solores1, m_current->itemmainweapontype), m_current->sex);
}

void CEditorGeneralUI::onDuelModelChosen(int index)
{
    playConfirmClick();
    if (m_current == nullptr)
        return;
    // The key has to be copied first, because the weapon type is then looked up from the new key
    // together with the index.
    copyModelKey(m_current->solores1, index);
    m_current->itemmainweapontype = getModelWeaponType(m_current->solores1, index);
    if (std::strcmp(m_current->solores1, m_snapshot.solores1) != 0)
        m_dirty = 1;
    refreshTraitsPage();
}

void CEditorGeneralUI::onSocialNumberButton()
{
    if (m_current != nullptr)
        askYears(&CEditorGeneralUI::onSocialNumberEntered, 0, 999, m_current->notoriety);
}

void CEditorGeneralUI::onSocialNumberEntered(CNumberInputdlgUI*, int)
{
    // The social page's pad shows the notoriety; what it is given is not kept anywhere.
}
