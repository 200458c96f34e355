// The general editor's age table: several persons' birth years shifted together, with the family check on
// each, compared in the reference years.
#include "gui/editors/CEditorGeneralUI.h"

#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "editor/GeneralEditRules.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "common/ElementColumns.h"

#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <string>

using namespace cocos2d;

namespace {

constexpr int kCompareLayout = 10091;
constexpr int kAcceptTag = 20;
constexpr int kAgeCloseTag = 21;
constexpr int kFirstLeftCell = 100;
constexpr int kFirstRightCell = 200;
constexpr int kYearsIcon = 4;
constexpr int kLastBirthYear = 1700;
constexpr int kShortestLife = 30;
constexpr int kLongestLife = 100;

std::string stateText(const CPeopleRecord& person, int year)
{
    const general_edit::YearState state = general_edit::ageTableState(person, year);
    std::string shown =
        std::to_string(year) + " " + CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(state.textId));
    if (state.textId == 8906)
        shown += " " + std::to_string(state.age);
    return shown;
}

} // namespace

Node* CEditorGeneralUI::getAgeTablePanel() const
{
    return m_panel == nullptr ? nullptr : m_panel->getChildByTag(kAgeTableTag);
}

void CEditorGeneralUI::bindAgeTable()
{
    if (auto* compare = dynamic_cast<ui::Button*>(m_panel->getChildByTag(1395)))
        compare->addClickEventListener([this](Ref*) { onCompareClicked(); });
    Node* table = getAgeTablePanel();
    if (table == nullptr)
        return;
    table->setVisible(false);
    for (int tag : {10, 11, 12, 13, kAcceptTag, kAgeCloseTag})
        if (auto* button = dynamic_cast<ui::Button*>(table->getChildByTag(tag)))
            button->addClickEventListener([this, tag](Ref*) {
                if (tag == kAcceptTag)
                    onAgeTableAccept();
                else if (tag == kAgeCloseTag)
                    onAgeTableClose();
                else
                    onAgeShift(tag);
            });
}

void CEditorGeneralUI::askYears(void (CEditorGeneralUI::*answer)(CNumberInputdlgUI*, int), int minimum, int maximum,
                                int initial)
{
    if (m_current == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    // A cancelled pad changes nothing.
    pad->setResultDelegate(galehold::newDelegate(this, answer));
    pad->clearCancelDelegate();
    pad->showNumberInput(minimum, maximum, initial, kYearsIcon, 0);
}

void CEditorGeneralUI::onBirthButton()
{
    if (m_current != nullptr)
        askYears(&CEditorGeneralUI::onBirthEntered, 0, kLastBirthYear, m_current->birth);
}

void CEditorGeneralUI::onLifespanButton()
{
    if (m_current != nullptr)
        askYears(&CEditorGeneralUI::onLifespanEntered, kShortestLife, kLongestLife,
                 m_current->deathyear - m_current->birth);
}

void CEditorGeneralUI::onBirthEntered(CNumberInputdlgUI*, int value)
{
    onBirthSlider(value);
}

void CEditorGeneralUI::onLifespanEntered(CNumberInputdlgUI*, int value)
{
    if (m_current == nullptr)
        return;
    m_current->deathyear = m_current->birth + value;
    markChanged(m_current->deathyear != m_snapshot.deathyear);
    refreshBasicPage();
}

void CEditorGeneralUI::onCompareClicked()
{
    m_ageTablePersons.clear();
    std::vector<void*> elements;
    std::vector<void*> preselected;
    for (CPeopleRecord* person : m_persons) {
        person->mark = 1;
        elements.push_back(person);
    }
    if (m_current != nullptr) {
        m_current->mark = 0;
        preselected.push_back(m_current);
    }
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    table->setResultDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onComparePickedFromTable));
    SoundManager::getInstance()->playUISound(0);
    CGameElementList::sortElements(elements, 0, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCompareLayout, groups);
    const std::vector<void*> none;
    table->openList(elements, groups, static_cast<int>(elements.size()), &preselected, &none, 0, true, true,
                    kPickerRowStyle);
}

void CEditorGeneralUI::onComparePickedFromTable(CGameElementList* table, int button, int* keep)
{
    if (button == CGameElementList::kConfirm && table != nullptr && table->getSelectedCount() > 0) {
        std::vector<CPeopleRecord*> picked;
        for (int k = 0; k < table->getSelectedCount(); ++k)
            picked.push_back(static_cast<CPeopleRecord*>(table->getSelected(k)));
        onComparePicked(picked);
        table->clearSelection();
        table->closeList();
    }
    if (keep != nullptr)
        *keep = 0;
}

void CEditorGeneralUI::onComparePicked(const std::vector<CPeopleRecord*>& picked)
{
    if (picked.empty())
        return;
    if (Node* table = getAgeTablePanel())
        table->setVisible(true);
    for (CPeopleRecord* person : picked)
        if (person != nullptr)
            m_ageTablePersons.push_back(person);
    refreshAgeTable();
}

void CEditorGeneralUI::onAgeShift(int buttonTag)
{
    const int step = general_edit::ageShiftStep(buttonTag);
    for (CPeopleRecord* person : m_ageTablePersons)
        general_edit::shiftBirth(*person, step);
    m_dirty = 1;
    updateApplyButtons();
    refreshAgeTable();
    refreshBasicPage();
}

void CEditorGeneralUI::onAgeTableAccept()
{
    SoundManager::getInstance()->playUISound(0);
    refreshHeader();
    m_dirty = 0;
    updateApplyButtons();
    rebuildPersonList();
}

void CEditorGeneralUI::onAgeTableClose()
{
    if (Node* table = getAgeTablePanel())
        table->setVisible(false);
    m_ageTablePersons.clear();
    SoundManager::getInstance()->playUISound(0);
}

void CEditorGeneralUI::refreshAgeTable()
{
    Node* table = getAgeTablePanel();
    const CPeopleRecord* youngest = general_edit::youngestOf(m_ageTablePersons);
    const CPeopleRecord* oldest = general_edit::oldestOf(m_ageTablePersons);
    if (table == nullptr || youngest == nullptr)
        return;
    for (int i = 0; i < 8; ++i) {
        const int year = general_edit::kAgeTableYears[i];
        if (auto* left = dynamic_cast<ui::Text*>(table->getChildByTag(kFirstLeftCell + i)))
            left->setString(stateText(*youngest, year));
        if (auto* right = dynamic_cast<ui::Text*>(table->getChildByTag(kFirstRightCell + i)))
            right->setString(stateText(*oldest, year));
    }
}
