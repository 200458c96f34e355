// The general editor's generation profiles and new persons: the profile chooser that gives the current
// person a profile's abilities and skills or makes a random person of it, and the blank person of the add
// button. The profiles and the random person are editor/PersonGenerator.
#include "gui/editors/CEditorGeneralUI.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "editor/CPeopleDatabase.h"
#include "editor/PersonGenerator.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;

namespace {

constexpr int kProfileChecksTag = 3003;
constexpr int kChooserOk = 3001;
constexpr int kChooserCancel = 3002;
constexpr int kNewFromProfileTag = 17;
constexpr int kAddTag = 15;
constexpr int kPersonTableTag = 7;
constexpr int kProfileButtonTag = 3000;
constexpr int kNoPlaceText = 71856;
constexpr std::size_t kListLimit = 3000;

} // namespace

Node* CEditorGeneralUI::profileChooser() const
{
    return m_panel == nullptr ? nullptr : m_panel->getChildByTag(kProfileChooserTag);
}

ui::CheckBox* CEditorGeneralUI::profileCheck(int profile) const
{
    Node* chooser = profileChooser();
    Node* checks = chooser == nullptr ? nullptr : chooser->getChildByTag(kProfileChecksTag);
    return checks == nullptr ? nullptr : dynamic_cast<ui::CheckBox*>(checks->getChildByTag(profile));
}

void CEditorGeneralUI::bindProfiles()
{
    auto clicked = [](Node* parent, int tag, std::function<void()> action) {
        if (auto* button = dynamic_cast<ui::Button*>(parent == nullptr ? nullptr : parent->getChildByTag(tag)))
            button->addClickEventListener([action](Ref*) { action(); });
    };
    clicked(m_panel, kNewFromProfileTag, [this] { openProfileChooser(kNewFromProfileTag); });
    clicked(m_tabPages[1], kProfileButtonTag, [this] { openProfileChooser(kProfileButtonTag); });
    clicked(m_panel, kAddTag, [this] { onAddPersonClicked(); });
    clicked(m_panel, kPersonTableTag, [this] { onPersonTableClicked(); });
    Node* chooser = profileChooser();
    if (chooser == nullptr)
        return;
    chooser->setVisible(false);
    for (int tag : {kChooserOk, kChooserCancel})
        clicked(chooser, tag, [this, tag] { onProfileChooserButton(tag); });
    for (int profile = 1; profile <= person_gen::kProfiles; ++profile)
        if (ui::CheckBox* box = profileCheck(profile))
            box->addEventListener([this, profile](Ref*, ui::CheckBox::EventType) { onProfileChecked(profile); });
}

void CEditorGeneralUI::openProfileChooser(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    for (int profile = 1; profile <= person_gen::kProfiles; ++profile)
        if (ui::CheckBox* box = profileCheck(profile))
            box->setSelected(false);
    m_profileTarget = tag == kNewFromProfileTag ? 0 : 1;
    if (m_list != nullptr)
        m_list->setVisible(false);
    if (Node* chooser = profileChooser())
        chooser->setVisible(true);
    m_profileChoice = 0;
}

void CEditorGeneralUI::onProfileChecked(int profile)
{
    SoundManager::getInstance()->playUISound(3);
    m_profileChoice = profile;
    for (int k = 1; k <= person_gen::kProfiles; ++k)
        if (ui::CheckBox* box = profileCheck(k))
            box->setSelected(k == profile);
}

void CEditorGeneralUI::onProfileChooserButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (Node* chooser = profileChooser())
        chooser->setVisible(false);
    if (m_list != nullptr)
        m_list->setVisible(true);
    if (tag == kChooserOk) {
        if (m_profileTarget == 1)
            applyProfile(m_profileChoice);
        else
            createRandomPerson();
    } else if (tag == kChooserCancel) {
        m_profileChoice = 0;
    }
}

void CEditorGeneralUI::applyProfile(int profile)
{
    if (m_current == nullptr)
        return;
    person_gen::applyProfile(*m_current, profile);
    m_dirty = 1;
    drawRadarChart(m_current);
    refreshAbilityRows();
    refreshSkillChecks();
}

void CEditorGeneralUI::showNoFreePlace()
{
    m_lastNoPlaceText = withOneNumber(CLanguageManager::getInstance()->getText(kNoPlaceText), 0);
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById("3000", 1);
        talk->setText(m_lastNoPlaceText.c_str());
        talk->show(nullptr, true);
    }
}

CPeopleRecord* CEditorGeneralUI::addCustomPerson()
{
    CPeopleRecord* person = CPeopleDatabase::getInstance()->createCustomPerson();
    if (person == nullptr) {
        showNoFreePlace();
        return nullptr;
    }
    m_persons.push_back(person);
    m_current = person;
    return person;
}

void CEditorGeneralUI::createRandomPerson()
{
    if (m_persons.size() >= kListLimit)
        return;
    CPeopleRecord* person = addCustomPerson();
    if (person == nullptr)
        return;
    refreshAll();
    rebuildPersonList();
    person_gen::randomizePerson(*person, m_profileChoice, *CPeopleDatabase::getInstance(),
                                [](int sex) { return CEditorSelecticonUI::portraitIds(sex); });
    refreshAll();
    updateListButtons();
    rebuildPersonList();
    refreshAll();
}

void CEditorGeneralUI::onAddPersonClicked()
{
    if (m_persons.size() >= kListLimit)
        return;
    SoundManager::getInstance()->playUISound(0);
    if (addCustomPerson() == nullptr)
        return;
    refreshAll();
    rebuildPersonList();
    refreshAll();
    updateListButtons();
}

void CEditorGeneralUI::onPersonTableClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    std::vector<void*> elements;
    for (CPeopleRecord* person : m_persons) {
        person->mark = 1;
        elements.push_back(person);
    }
    std::vector<void*> preselected;
    if (m_current != nullptr) {
        m_current->mark = 0;
        preselected.push_back(m_current);
    }
    table->setResultDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onPersonTableChosen));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(m_mode == 1 ? 1009 : 10090, groups);
    CGameElementList::sortElements(elements, 0, true);
    const std::vector<void*> none;
    table->openList(elements, groups, 1, &preselected, &none, 0, false, true, 2);
}

void CEditorGeneralUI::onPersonTableChosen(CGameElementList* table, int button, int* keep)
{
    if (keep != nullptr)
        *keep = 0;
    if (button != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() <= 0)
        return;
    std::vector<void*> rows;
    table->getInnerList()->getAllItems(rows);
    std::vector<CPeopleRecord*> persons;
    for (void* row : rows)
        persons.push_back(static_cast<CPeopleRecord*>(row));
    auto* first = static_cast<CPeopleRecord*>(table->getSelected(0));
    table->clearSelection();
    table->closeList();
    open(persons, first, m_mode);
}
