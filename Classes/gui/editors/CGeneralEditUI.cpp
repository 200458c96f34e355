/*
 * Edits generals on three pages, for values, abilities and skills, beside a browse list and a
 * header. showPage starts a session by dropping old backups, filling the list and calling
 * showGeneral, which redraws the widgets and records the general's state once. The handlers write
 * through the orders functions straight into the general, then set _changed and redraw what the
 * edit touches. Keeping therefore only closes the page and marks the campaign, while closing with
 * changes asks first, and a discard restores the recorded states.
 */
#include "gui/editors/CGeneralEditUI.h"

#include "city/CMainUI.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/editors/EditorRows.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "gui/editors/EditorWidgets.h"
#include "common/ElementColumns.h"
#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "editor/GeneralEditRules.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/GeneralSixMap.h"
#include "ui/UIButton.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

#include <algorithm>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CGeneralEditUI* s_generalEditPage = nullptr;

constexpr int kGeneralEditConfirmSound = 0;
constexpr int kGeneralEditCloseSound = 1;
constexpr int kGeneralEditNumberIcon = 4;
constexpr int kGeneralEditPortraitKind = 2;
constexpr int kGeneralEditPortraitButton = 4;
constexpr int kGeneralEditValueButtons = 5;
constexpr int kGeneralEditValueTextTag = 100;
constexpr int kGeneralEditInterestsTag = 1;
constexpr int kGeneralEditInterestCaption = 3;
constexpr int kGeneralEditHiddenInterestRow = 7;
constexpr int kGeneralEditHiddenInterestLanguage = 6;
constexpr int kGeneralEditFirstInterestColumn = 27;
// Column numbers for the header's info rows, indexed by row tag: row 0 shows column 6, row 8
// column 42. refreshHeader uses each number for both caption and value.
constexpr int kGeneralEditInfoColumns[] = {6, 13, 18, 41, 125, 12, 14, 17, 42};
constexpr int kGeneralEditFirstAbilityText = 8328;
constexpr int kGeneralEditFirstSkillText = 8309;
constexpr int kSkillTitleFontSize = 28;
constexpr int kSkillTitleStyle = 4;
constexpr int kSkillTitleTag = 99;
constexpr int kGeneralEditAbilityCaptionTag = 2165;
constexpr int kGeneralEditSkillCaptionTag = 959;
constexpr int kGeneralEditSkillGroupTexts[CGeneralEditUI::kSkillGroups] = {7101, 71447};
// Skills 0 to 5 make up the first skill group, those from 6 on the second.
constexpr int kGeneralEditLastBasicSkill = 5;
const Color3B kGeneralEditChosenHealth(254, 197, 60);
const Color3B kGeneralEditOtherHealth(243, 225, 182);

// Answers null for a null parent, a missing tag or a child of another type, so lookups can be
// nested and only the last result needs a check.
template <class T> T* childOf(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

void setGeneralEditText(Node* node, const std::string& words)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

// A skill row's title is drawn in the game font's title style over the row's plain text, which it replaces.
void setSkillTitle(Node* row, const std::string& words)
{
    auto* text = row != nullptr ? dynamic_cast<ui::Text*>(row->getChildByTag(1)) : nullptr;
    if (text == nullptr)
        return;
    // The plain text sizes itself to its words, so an empty one gives the row's room right of it instead.
    const float width = text->getContentSize().width > 0.f ? text->getContentSize().width
                                                            : row->getContentSize().width - text->getPositionX();
    Label* label = createGameLabel(static_cast<int>(width), kSkillTitleFontSize);
    if (label == nullptr)
        return;
    // Emptied only after the label exists, so the plain title remains if none could be made. The
    // width had to be read earlier, because the text shrinks with its words.
    text->setString("");
    applyTextStyle(label, kSkillTitleStyle);
    label->setAnchorPoint(text->getAnchorPoint());
    label->setPosition(text->getPosition());
    label->setString(words);
    row->addChild(label, text->getLocalZOrder() + 1, kSkillTitleTag);
}

std::string generalCell(CGeneral* general, int column)
{
    // The answer may point into this local buffer or be null, so it is turned into a string before
    // the function returns.
    char buffer[256] = "";
    const char* words = getGeneralCellText(general, column, buffer, sizeof buffer);
    return words ? words : "";
}

std::string columnCaption(int column)
{
    char buffer[256] = "";
    const char* words = getColumnCaption(column, buffer, sizeof buffer);
    return words ? words : "";
}

// The tags of the number buttons, 0 to 3, double as GeneralValue numbers. Tag 4 is the portrait
// button and must be sorted out before this cast.
orders::GeneralValue valueOfButton(int tag)
{
    return static_cast<orders::GeneralValue>(tag);
}

} // namespace

CGeneralEditUI* CGeneralEditUI::getInstance()
{
    return screenSingleton(
        s_generalEditPage, [] { return new (std::nothrow) CGeneralEditUI(); },
        [](CGeneralEditUI* page) { return page->initScreen(); });
}

void CGeneralEditUI::destroyInstance()
{
    dropScreenSingleton(s_generalEditPage);
}

// This accessor and the similar ones below answer null for an index outside their vector, which
// includes any call made before initScreen has filled it.
Node* CGeneralEditUI::page(int index) const
{
    return index >= 0 && index < static_cast<int>(_pages.size()) ? _pages[static_cast<std::size_t>(index)] : nullptr;
}

ui::Button* CGeneralEditUI::valueButton(int tag) const
{
    return tag >= 0 && tag < static_cast<int>(_valueButtons.size()) ? _valueButtons[static_cast<std::size_t>(tag)]
                                                                     : nullptr;
}

ui::Text* CGeneralEditUI::valueText(int tag) const
{
    return tag >= 0 && tag < static_cast<int>(_valueTexts.size()) ? _valueTexts[static_cast<std::size_t>(tag)]
                                                                   : nullptr;
}

ui::CheckBox* CGeneralEditUI::healthBox(int healthClass) const
{
    return healthClass >= 0 && healthClass < static_cast<int>(_healthBoxes.size())
               ? _healthBoxes[static_cast<std::size_t>(healthClass)]
               : nullptr;
}

Node* CGeneralEditUI::interestRow(int row) const
{
    return row >= 0 && row < static_cast<int>(_interests.size()) ? _interests[static_cast<std::size_t>(row)].row
                                                                  : nullptr;
}

ui::Text* CGeneralEditUI::interestText(int row) const
{
    return row >= 0 && row < static_cast<int>(_interests.size()) ? _interests[static_cast<std::size_t>(row)].value
                                                                  : nullptr;
}

Node* CGeneralEditUI::abilityRow(int index) const
{
    return index >= 0 && index < static_cast<int>(_abilityRows.size())
               ? _abilityRows[static_cast<std::size_t>(index)]
               : nullptr;
}

ui::Button* CGeneralEditUI::abilityButton(int index) const
{
    // A bad index gives a null row, which childOf passes on as null.
    return childOf<ui::Button>(abilityRow(index), 2);
}

Node* CGeneralEditUI::skillRow(int index) const
{
    return index >= 0 && index < static_cast<int>(_skillRows.size()) ? _skillRows[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

ui::CheckBox* CGeneralEditUI::skillBox(int index) const
{
    return childOf<ui::CheckBox>(skillRow(index), 0);
}

bool CGeneralEditUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    _panel = nodes.panel;
    _header = _panel->getChildByTag(kHeaderTag);
    auto* keep = childOf<ui::Button>(_panel, kKeepTag);
    auto* close = childOf<ui::Button>(_panel, kCloseTag);
    // Header children 0, 5 and 7 hold the flag, the portrait and the chart. They are demanded here
    // because the lines below use the first two without a check.
    if (_header == nullptr || keep == nullptr || close == nullptr || _header->getChildByTag(0) == nullptr ||
        _header->getChildByTag(5) == nullptr || _header->getChildByTag(7) == nullptr)
        return false;
    _flag = CCampFlagIcon::create();
    _portrait = CGeneralHead::createHead(kGeneralEditPortraitKind);
    if (_flag == nullptr || _portrait == nullptr)
        return false;
    _header->getChildByTag(0)->addChild(_flag);
    _header->getChildByTag(5)->addChild(_portrait);
    // The chart is optional: it may be null, and each place that draws it tests for that.
    _chart = loadGeneralSixMap(_header->getChildByTag(7));

    // The list hands back the pointers that showPage put in, so the cast to CGeneral is right only
    // while the rows hold nothing else.
    _generalList = CGameListVertical5::createBrowseList(_panel->getChildByTag(kGeneralListTag), this,
                                                        [this](void* element) {
                                                            showGeneral(static_cast<CGeneral*>(element));
                                                        });
    if (_generalList == nullptr)
        return false;
    // A row without an element gets an empty label, so a reused label does not keep an old name.
    _generalList->labelFiller = [](void* element, Label* label) {
        if (label != nullptr)
            label->setString(element != nullptr ? pagetext::fullName(static_cast<CGeneral*>(element)) : "");
    };

    // Tab n and page n are looked up together and pushed in step, so one index serves both vectors
    // in selectPage. A missing partner fails the whole screen.
    for (int n = 0; n < kPageCount; ++n) {
        auto* tab = childOf<ui::CheckBox>(_panel, kFirstPageTabTag + n);
        Node* shown = _panel->getChildByTag(kFirstPageTag + n);
        if (tab == nullptr || shown == nullptr)
            return false;
        tab->addEventListener([this, n](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
            selectPage(n);
        });
        _pageTabs.push_back(tab);
        _pages.push_back(shown);
    }
    if (!initValuesPage(_pages[0]->getChildByTag(kValuesContentTag)) || !initAbilityPage(_pages[1]) ||
        !initSkillPage(_pages[2]))
        return false;
    keep->addClickEventListener([this](Ref*) { onKeep(); });
    close->addClickEventListener([this](Ref*) { onCloseRequest(); });
    // Reached only when all pages are complete; the refresh methods rely on that and use the
    // stored widgets without null checks.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CGeneralEditUI::initValuesPage(Node* content)
{
    Node* numbers = content != nullptr ? content->getChildByTag(0) : nullptr;
    Node* interests = content != nullptr ? content->getChildByTag(kGeneralEditInterestsTag) : nullptr;
    if (numbers == nullptr || interests == nullptr)
        return false;
    // Each button's text lies in a separate holder tagged 100 higher: button 3 writes to child 0
    // of node 103. Pushing in tag order makes the tag the index into both vectors.
    for (int tag = 0; tag < kGeneralEditValueButtons; ++tag) {
        auto* button = childOf<ui::Button>(numbers, tag);
        auto* text = childOf<ui::Text>(numbers->getChildByTag(kGeneralEditValueTextTag + tag), 0);
        if (button == nullptr || text == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) { onValueButton(tag); });
        _valueButtons.push_back(button);
        _valueTexts.push_back(text);
    }
    for (int k = 0; k < orders::kEditedGeneralHealthClasses; ++k) {
        auto* box = childOf<ui::CheckBox>(content, kFirstHealthBoxTag + k);
        if (box == nullptr)
            return false;
        // The handler gets the box's full tag, and onHealthBox takes the first tag off again to
        // get the class.
        box->addEventListener([this, tag = kFirstHealthBoxTag + k](Ref*, ui::CheckBox::EventType) { onHealthBox(tag); });
        _healthBoxes.push_back(box);
    }
    // Row k edits interest k and takes its caption from column 27 + k, so row 7 reads column 34.
    // In each line, child 0 is minus, child 1 plus, and child 2 holds the value.
    for (int row = 0; row < orders::kEditedGeneralInterests; ++row) {
        Node* line = interests->getChildByTag(row);
        auto* minus = childOf<ui::Button>(line, 0);
        auto* plus = childOf<ui::Button>(line, 1);
        auto* value = childOf<ui::Text>(line != nullptr ? line->getChildByTag(2) : nullptr, 0);
        if (minus == nullptr || plus == nullptr || value == nullptr)
            return false;
        minus->addClickEventListener([this, row](Ref*) { onInterestButton(row, 0); });
        plus->addClickEventListener([this, row](Ref*) { onInterestButton(row, 1); });
        setGeneralEditText(line->getChildByTag(kGeneralEditInterestCaption),
                           columnCaption(kGeneralEditFirstInterestColumn + row));
        // This interest means nothing in that language's texts: hidden, yet kept and restored with the rest.
        if (row == kGeneralEditHiddenInterestRow && languageId() == kGeneralEditHiddenInterestLanguage)
            line->setVisible(false);
        _interests.push_back(Interest{line, value});
    }
    return true;
}

bool CGeneralEditUI::initAbilityPage(Node* abilities)
{
    _abilityScroll = childOf<ui::ScrollView>(abilities, kScrollTag);
    _abilityCaption = abilities->getChildByTag(kGeneralEditAbilityCaptionTag);
    auto* maximum = childOf<ui::Button>(abilities, kAllMaximumTag);
    Node* holder = editorrows::rowsOf(_abilityScroll);
    if (holder == nullptr || maximum == nullptr || childOf<ui::Widget>(holder, 0) == nullptr)
        return false;
    // Only row 0 must exist in the layout. Tags from 1 upward are requested from cloneRows, and
    // the loop below then looks up each row by its tag and fails if one is missing.
    std::vector<int> tags;
    for (int i = 1; i < CGeneral::kAbilityCount; ++i)
        tags.push_back(i);
    editorrows::cloneRows(holder, tags);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i) {
        Node* row = holder->getChildByTag(i);
        auto* button = childOf<ui::Button>(row, 2);
        if (button == nullptr)
            return false;
        setGeneralEditText(row->getChildByTag(0), columnCaption(kFirstAbilityColumn + i));
        setGeneralEditText(row->getChildByTag(1), pagetext::text(kGeneralEditFirstAbilityText + i));
        button->addClickEventListener([this, i](Ref*) { onAbilityButton(i); });
        if (auto* bar = childOf<ui::LoadingBar>(row, 3))
            bar->setPercent(0);
        // Pushed in ability order, so the row's position is the ability number that
        // refreshAbilityRows and showGroup work with.
        _abilityRows.push_back(row);
    }
    for (int g = 0; g < kAbilityGroups; ++g) {
        auto* tab = childOf<ui::CheckBox>(abilities, g);
        if (tab == nullptr)
            return false;
        tab->addEventListener([this, g](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
            selectAbilityGroup(g);
        });
        _abilityTabs.push_back(tab);
    }
    maximum->addClickEventListener([this](Ref*) { onAllMaximum(); });
    return true;
}

bool CGeneralEditUI::initSkillPage(Node* skills)
{
    _skillScroll = childOf<ui::ScrollView>(skills, kScrollTag);
    _skillCaption = skills->getChildByTag(kGeneralEditSkillCaptionTag);
    Node* holder = editorrows::rowsOf(_skillScroll);
    if (holder == nullptr || childOf<ui::Widget>(holder, 0) == nullptr)
        return false;
    // As on the ability page, row 0 is the pattern and the others are asked for by tag.
    std::vector<int> tags;
    for (int i = 1; i < CGeneral::kSkillCount; ++i)
        tags.push_back(i);
    editorrows::cloneRows(holder, tags);
    for (int i = 0; i < CGeneral::kSkillCount; ++i) {
        Node* row = holder->getChildByTag(i);
        auto* box = childOf<ui::CheckBox>(row, 0);
        if (box == nullptr)
            return false;
        setGeneralEditText(box->getChildByTag(0), columnCaption(kFirstSkillColumn + i));
        setSkillTitle(row, pagetext::text(kGeneralEditFirstSkillText + i));
        // The new state is taken from the event, because the box has already toggled when the
        // listener runs.
        box->addEventListener([this, i](Ref*, ui::CheckBox::EventType type) {
            onSkillBox(i, type == ui::CheckBox::EventType::SELECTED);
        });
        _skillRows.push_back(row);
    }
    // The tabs carry the group number itself as tag, starting at 0.
    for (int g = 0; g < kSkillGroups; ++g) {
        auto* tab = childOf<ui::CheckBox>(skills, g);
        if (tab == nullptr)
            return false;
        tab->addEventListener([this, g](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
            selectSkillGroup(g);
        });
        _skillTabs.push_back(tab);
    }
    return true;
}

void CGeneralEditUI::showPage(const std::vector<CGeneral*>& generals, CGeneral* general)
{
    // Starts a fresh session: a later discard goes back to the state at this opening, not to an
    // earlier one.
    _changed = false;
    _backups.clear();
    // The list works with void pointers, hence the copy. An empty selection still lists the
    // general asked for; if he is null too, the list stays empty.
    std::vector<void*> rows(generals.begin(), generals.end());
    if (rows.empty() && general != nullptr)
        rows.push_back(general);
    _generalList->showBrowse(rows, general);
    showGeneral(general);
    selectPage(0);
    // initScreen has already added the page once; this puts it back if it was taken from its
    // parent since.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CGeneralEditUI::showGeneral(CGeneral* general)
{
    // With a null general the refresh methods and keepBackup return at once, and the widgets keep
    // what they last showed.
    _general = general;
    refreshHeader();
    refreshAbilityRows();
    refreshValues();
    refreshSkillBoxes();
    // Selecting the groups again scrolls both lists to the top, while the group chosen for the
    // last general stays chosen for this one.
    selectAbilityGroup(_abilityGroup);
    selectSkillGroup(_skillGroup);
    // Recorded as soon as the general is shown, before a handler can change him; a later record
    // would already contain edits.
    keepBackup();
}

void CGeneralEditUI::keepBackup()
{
    if (_general == nullptr)
        return;
    const int id = _general->getId();
    // The first record of a general stays: a discard takes back also what was done before he was shown again.
    if (std::none_of(_backups.begin(), _backups.end(),
                     [id](const orders::TGeneralEditRecord& kept) { return kept.generalId == id; }))
        _backups.push_back(orders::currentGeneralRecord(*_general));
}

void CGeneralEditUI::markChanged()
{
    // Covers the whole session: showing another general does not clear it, only showPage does.
    _changed = true;
}

void CGeneralEditUI::selectPage(int index)
{
    for (int n = 0; n < static_cast<int>(_pages.size()); ++n) {
        const bool shown = n == index;
        // A press has already toggled the tab, so pressing the open page's tab would leave it
        // unselected. Setting all tabs here corrects that, and setSelected does not call the
        // listener again.
        _pageTabs[static_cast<std::size_t>(n)]->setSelected(shown);
        applyWidgetStyle(_pageTabs[static_cast<std::size_t>(n)]);
        _pages[static_cast<std::size_t>(n)]->setVisible(shown);
    }
}

void CGeneralEditUI::showGroup(ui::ScrollView* scroll, const std::vector<Node*>& rows, const std::vector<int>& shown,
                               Node* caption, int captionText)
{
    if (scroll == nullptr)
        return;
    scroll->jumpToTop();
    // All rows are hidden first, because listRows is given only the new group's rows and those of
    // the previous group would otherwise stay on screen.
    for (Node* row : rows)
        row->setVisible(false);
    std::vector<Node*> listed;
    // The order of the indices is the order of display; an index without a row is dropped.
    for (int index : shown)
        if (index >= 0 && index < static_cast<int>(rows.size()))
            listed.push_back(rows[static_cast<std::size_t>(index)]);
    editorrows::listRows(scroll, listed);
    setGeneralEditText(childOf<ui::Text>(caption, 0), pagetext::text(captionText));
}

void CGeneralEditUI::selectAbilityGroup(int group)
{
    // Keeps the number usable as an index into the group tables below: -1 becomes 0, and anything
    // too high becomes the last group.
    _abilityGroup = std::clamp(group, 0, kAbilityGroups - 1);
    for (int g = 0; g < static_cast<int>(_abilityTabs.size()); ++g) {
        _abilityTabs[static_cast<std::size_t>(g)]->setSelected(g == _abilityGroup);
        applyWidgetStyle(_abilityTabs[static_cast<std::size_t>(g)]);
    }
    showGroup(_abilityScroll, _abilityRows, editorrows::kAbilityGroups[_abilityGroup], _abilityCaption,
              editorrows::kAbilityGroupTexts[_abilityGroup]);
}

void CGeneralEditUI::selectSkillGroup(int group)
{
    _skillGroup = std::clamp(group, 0, kSkillGroups - 1);
    for (int g = 0; g < static_cast<int>(_skillTabs.size()); ++g) {
        _skillTabs[static_cast<std::size_t>(g)]->setSelected(g == _skillGroup);
        applyWidgetStyle(_skillTabs[static_cast<std::size_t>(g)]);
    }
    std::vector<int> shown;
    // Compares two truths, so one test serves both groups. Skill 3 is in the low range and is
    // listed when group 0 is chosen; skill 8 is not, and is listed when group 1 is chosen.
    for (int i = 0; i < CGeneral::kSkillCount; ++i)
        if ((i <= kGeneralEditLastBasicSkill) == (_skillGroup == 0))
            shown.push_back(i);
    showGroup(_skillScroll, _skillRows, shown, _skillCaption, kGeneralEditSkillGroupTexts[_skillGroup]);
}

void CGeneralEditUI::refreshHeader()
{
    if (_general == nullptr)
        return;
    if (_chart != nullptr)
        drawGeneralSixMap(_chart, _general, true, true);
    _flag->setCamp(_general->getCamp());
    setGeneralEditText(_header->getChildByTag(2),
                       pagetext::formatPlain("%s    %s", generalCell(_general, 1), generalCell(_general, 4)));
    _portrait->setGeneral(_general, 0);
    // The info block and each of its rows are optional; what the layout lacks is skipped.
    if (Node* info = _header->getChildByTag(9))
        for (int n = 0; n < static_cast<int>(std::size(kGeneralEditInfoColumns)); ++n) {
            Node* row = info->getChildByTag(n);
            if (row == nullptr)
                continue;
            // Each value reads right after its column's caption and, when long (an office's title), is drawn
            // smaller so as to end inside its row.
            auto* value = childOf<ui::Text>(row, 1);
            if (value == nullptr)
                continue;
            // Must come before the measuring below, which depends on the value's new words and
            // position.
            editorwidgets::showAfterCaption(childOf<ui::Text>(row, 0), value, kGeneralEditInfoColumns[n],
                                            generalCell(_general, kGeneralEditInfoColumns[n]));
            const float room = row->getContentSize().width - value->getPositionX();
            const float width = value->getContentSize().width;
            // A value 160 wide with room for 120 is drawn at 0.75. The content size does not
            // include the scale, so a shrink left from the last general does not distort the
            // measure, and a short value goes back to 1.
            value->setScale(width > room && width > 0 ? room / width : 1.0f);
        }
}

void CGeneralEditUI::refreshAbilityRows()
{
    if (_general == nullptr)
        return;
    for (int i = 0; i < static_cast<int>(_abilityRows.size()); ++i) {
        // Not tested for null, since initAbilityPage accepts no row without its button.
        ui::Button* button = abilityButton(i);
        const int v = _general->getRawAbility(i);
        char buffer[128] = "";
        // The picture's name is the function's answer, not the buffer.
        const char* frame = getLevelFrameImage(general_edit::abilityLevel(v), buffer, sizeof buffer);
        // One picture serves the normal, pressed and disabled states, so the grade looks the same
        // in each. PLIST takes it from the loaded sprite frames and not from a file.
        button->loadTextures(frame, frame, frame, ui::Widget::TextureResType::PLIST);
        setGeneralEditText(button->getChildByTag(0), std::to_string(v));
        if (auto* bar = childOf<ui::LoadingBar>(_abilityRows[static_cast<std::size_t>(i)], 3))
            bar->setPercent(0);
    }
}

void CGeneralEditUI::refreshValues()
{
    if (_general == nullptr)
        return;
    // Tags 0 to 3 are numbers read through GeneralValue; the fifth text is the portrait id and is
    // filled separately below.
    for (int tag = 0; tag < kGeneralEditPortraitButton; ++tag)
        _valueTexts[static_cast<std::size_t>(tag)]->setString(
            std::to_string(orders::editedGeneralValue(*_general, valueOfButton(tag))));
    _valueTexts[kGeneralEditPortraitButton]->setString(std::to_string(_general->getPortraitId(false)));
    // States 13 and 14 stand for no class: the boxes keep their look.
    const int healthClass = orders::healthClassOfState(_general->getHealthState());
    if (healthClass >= 0)
        showHealthClass(healthClass);
    for (int row = 0; row < static_cast<int>(_interests.size()); ++row)
        _interests[static_cast<std::size_t>(row)].value->setString(
            generalCell(_general, kGeneralEditFirstInterestColumn + row));
}

void CGeneralEditUI::showHealthClass(int healthClass)
{
    // Remembers which class the boxes show, which can differ from the general's own when his state
    // has none.
    _healthClass = healthClass;
    for (int k = 0; k < static_cast<int>(_healthBoxes.size()); ++k) {
        ui::CheckBox* box = _healthBoxes[static_cast<std::size_t>(k)];
        // The boxes work as a single choice: at most one is selected, whatever the press toggled.
        box->setSelected(k == healthClass);
        if (auto* title = childOf<ui::Text>(box, 0))
            title->setTextColor(Color4B(k == healthClass ? kGeneralEditChosenHealth : kGeneralEditOtherHealth));
    }
}

void CGeneralEditUI::refreshSkillBoxes()
{
    if (_general == nullptr)
        return;
    // A box is ticked from level 50 upward: 49 leaves it empty, 50 ticks it.
    for (int i = 0; i < static_cast<int>(_skillRows.size()); ++i)
        skillBox(i)->setSelected(_general->getRawSkillLevel(i) > 49);
}

void CGeneralEditUI::askNumber(int minimum, int maximum, int initial, int tag, bool ability)
{
    SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
    // The number is applied to the general shown when the answer arrives, since the handlers read
    // _general then. The flag decides whether the tag is an ability index or a value button.
    CNumberInputdlgUI::askNumber(minimum, maximum, initial, kGeneralEditNumberIcon, [this, tag, ability](int value) {
        if (ability)
            onAbilityEntered(tag, value);
        else
            onValueEntered(tag, value);
    });
}

void CGeneralEditUI::onValueButton(int tag)
{
    if (_general == nullptr || tag < 0 || tag >= kGeneralEditValueButtons)
        return;
    // The portrait has no number range to ask for, so it opens the icon picker and never reaches
    // the cast to GeneralValue.
    if (tag == kGeneralEditPortraitButton) {
        SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
        CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance();
        if (picker == nullptr)
            return;
        picker->openIconList(0, _general->getPortraitId(false), _general->sex);
        // The picker is a shared instance that keeps its last callback, so it is assigned on each
        // opening; otherwise a choice would go to whoever used the picker before.
        picker->resultCallback = [this](int id) { onPortraitPicked(id); };
        return;
    }
    const orders::GeneralValue value = valueOfButton(tag);
    // The range comes from the same rules that own the edit, and the current value is offered as
    // the start.
    const orders::TValueRange range = orders::editedGeneralValueRange(value);
    askNumber(range.low, range.high, orders::editedGeneralValue(*_general, value), tag, false);
}

void CGeneralEditUI::onValueEntered(int tag, int value)
{
    if (_general != nullptr && tag >= 0 && tag < kGeneralEditPortraitButton &&
        orders::editGeneralValue(_general, valueOfButton(tag), value))
        markChanged();
    // Runs even when the edit was refused, so the text always shows what the general really holds.
    refreshValues();
}

void CGeneralEditUI::onPortraitPicked(int portraitId)
{
    if (_general == nullptr)
        return;
    // Compared before the edit, since afterwards both ids could be equal. Picking the present
    // portrait again does not count as a change.
    if (portraitId != _general->getPortraitId(false))
        markChanged();
    orders::editGeneralPortrait(_general, portraitId);
    // Both are needed: the header shows the picture, the values page its id.
    refreshHeader();
    refreshValues();
}

void CGeneralEditUI::onInterestButton(int row, int buttonTag)
{
    SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
    // Button 1 steps up by one, button 0 down by one. A negative answer means that no step was
    // made, so nothing is marked or redrawn.
    if (orders::stepGeneralInterest(_general, row, buttonTag == 1 ? 1 : -1) < 0)
        return;
    markChanged();
    refreshValues();
}

void CGeneralEditUI::onHealthBox(int tag)
{
    SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
    // Turns the box's tag back into its class; the range check below drops any tag outside the
    // health boxes.
    const int healthClass = tag - kFirstHealthBoxTag;
    if (_general == nullptr || healthClass < 0 || healthClass >= orders::kEditedGeneralHealthClasses)
        return;
    markChanged();
    // A press toggles the box; the shown class stays the one chosen.
    if (healthClass == _healthClass && orders::healthClassOfState(_general->getHealthState()) == healthClass) {
        showHealthClass(healthClass);
        return;
    }
    // Also reached when the pressed class is already shown but the general is in state 13 or 14.
    // The boxes then still carry the class of an earlier general, so the press has to write the
    // new state and not just restore the look.
    orders::editGeneralHealth(_general, healthClass);
    showHealthClass(healthClass);
}

void CGeneralEditUI::onAbilityButton(int index)
{
    if (_general == nullptr || index < 0 || index >= CGeneral::kAbilityCount)
        return;
    // Starts from the raw ability, the same number that stands on the button.
    askNumber(orders::kEditedGeneralAbility.low, orders::kEditedGeneralAbility.high, _general->getRawAbility(index),
              index, true);
}

void CGeneralEditUI::onAbilityEntered(int index, int total)
{
    // A refused edit leaves page and chart as they are and does not mark the session as changed.
    if (!orders::editGeneralAbility(_general, index, total))
        return;
    markChanged();
    // The chart stands in the header, outside the ability rows, so it has to be redrawn separately
    // after an ability edit.
    if (_chart != nullptr)
        drawGeneralSixMap(_chart, _general, true, true);
    refreshAbilityRows();
}

void CGeneralEditUI::onAllMaximum()
{
    SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
    if (_general == nullptr)
        return;
    orders::maximiseGeneral(_general);
    markChanged();
    if (_chart != nullptr)
        drawGeneralSixMap(_chart, _general, true, true);
    // The general now differs on two pages, so the ability rows and the skill boxes are both read
    // from him again.
    refreshAbilityRows();
    refreshSkillBoxes();
}

void CGeneralEditUI::onSkillBox(int index, bool selected)
{
    if (!orders::editGeneralSkill(_general, index, selected))
        return;
    markChanged();
    // The ticks are set again from the stored levels, so they follow the limit of 50 and not
    // merely the press.
    refreshSkillBoxes();
}

void CGeneralEditUI::onKeep()
{
    SoundManager::getInstance()->playUISound(kGeneralEditCloseSound);
    closePage();
    // The edits are in the generals already; keep marks the campaign even without one.
    orders::markCampaignEdited();
}

// Shared way out for keeping, closing unchanged and discarding. A discard must restore its records
// first, because the desk is refreshed from here.
void CGeneralEditUI::closePage()
{
    // Empties the list so that it holds no pointers to generals while the page is closed; showPage
    // fills it again.
    _generalList->clearItems();
    _generalList->setVisible(false);
    closeScreen(this);
    // Whatever was kept or taken back, the desk beneath still shows the values from before the page.
    if (CMainUI* desk = CMainUI::existing())
        desk->refreshAfterEditing();
}

void CGeneralEditUI::onCloseRequest()
{
    // Without changes there is nothing to lose, so the page closes without a question.
    if (!_changed) {
        SoundManager::getInstance()->playUISound(kGeneralEditCloseSound);
        closePage();
        return;
    }
    if (!editorwidgets::askDiscard(_general != nullptr ? _general->getCamp() : nullptr,
                                   [this](int answer) { onDiscardAnswer(answer); }))
        return;
    // Heard only when askDiscard has answered true. The page is not closed here; that is left to
    // onDiscardAnswer.
    SoundManager::getInstance()->playUISound(kGeneralEditConfirmSound);
}

void CGeneralEditUI::onDiscardAnswer(int answer)
{
    // Only answer 1 discards. Any other leaves the page open with the edits still in the generals
    // and the records kept for a later attempt.
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(kGeneralEditCloseSound);
        return;
    }
    // There is one record for each general shown in this session, so those edited earlier are put
    // back along with the present one. No redraw is needed, since the page closes and showPage
    // rebuilds it.
    for (const orders::TGeneralEditRecord& record : _backups)
        orders::restoreGeneralRecord(record);
    closePage();
}

void CGeneralEditUI::onMouseRightUp(EventMouse*, int)
{
    // The page object outlives its closing, so a release that reaches it while hidden is ignored;
    // without the test it would close a second time or ask about changes.
    if (isVisible())
        onCloseRequest();
}
