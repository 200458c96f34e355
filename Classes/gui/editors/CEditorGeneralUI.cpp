#include "gui/editors/CEditorGeneralUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/InputDialogs.h"
#include "common/SoundManager.h"
#include "common/SystemHelpers.h"
#include "editor/CPeopleDatabase.h"
#include "editor/GeneralEditRules.h"
#include "general/CPortraitManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/editors/EditorWidgets.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "platform/InputBoxInfo.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;
using editorwidgets::enable;
using editorwidgets::playUI;
using pagetext::text;

namespace {

constexpr int kApplyTag = 4;
constexpr int kRevertTag = 5;
constexpr int kCloseTag = 6;
constexpr int kDeleteTag = 14;
constexpr int kSaveTag = 16;
constexpr int kHeaderTag = 8;
constexpr int kPortraitTouchTag = 2542;
constexpr int kListBoxTag = 3;
constexpr int kCompareTag = 1395;
constexpr int kFirstTabTag = 100;
constexpr int kFirstPageTag = 200;
constexpr int kValueTag = 5;
constexpr int kToggleValueTag = 3;
constexpr int kRowCount = 14;
constexpr int kAptitudeRow = 14;
constexpr int kAptitudeTexts = 644;
constexpr int kLastSnapshotId = 2999;

constexpr int kRevertQuestion = 8928;
constexpr int kDeleteQuestion = 5175;
constexpr int kSaveQuestion = 9118;
constexpr int kLeaveQuestion = 8958;
constexpr int kSavedText = 8924;
constexpr int kUnnamedText = 8926;
constexpr int kNameRejected = 8990;
constexpr int kPairRejected = 8991;
constexpr int kNameTitles = 8907;  // + kind
constexpr int kNameHint = 9034;
constexpr int kDescriptionTitle = 9963;
constexpr int kDescriptionHint = 9964;
constexpr int kNameLength = 12;
constexpr int kDescriptionLength = 300;
constexpr int kDeathRow = 12;
constexpr int kDebutRow = 13;
constexpr int kPreviewSample = 23;

CEditorGeneralUI* s_editorGeneralUI = nullptr;

ui::Text* textOf(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<ui::Text*>(parent->getChildByTag(tag));
}

void setTextOf(Node* parent, int tag, const std::string& value)
{
    if (ui::Text* label = textOf(parent, tag))
        label->setString(value);
}

void onClick(Node* parent, int tag, std::function<void()> action)
{
    if (auto* button = dynamic_cast<ui::Button*>(parent == nullptr ? nullptr : parent->getChildByTag(tag)))
        button->addClickEventListener([action](Ref*) { action(); });
}

// The value text of page 200's row: the toggled rows keep theirs under child 3.
int valueTagOfRow(int row)
{
    return row >= 7 && row <= 9 ? kToggleValueTag : kValueTag;
}

} // namespace

CEditorGeneralUI* CEditorGeneralUI::getInstance()
{
    return screenSingleton(
        s_editorGeneralUI, [] { return new (std::nothrow) CEditorGeneralUI(); },
        [](CEditorGeneralUI* screen) { return screen->initScreen(); });
}

bool CEditorGeneralUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, "editor_general.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    m_header = m_panel->getChildByTag(kHeaderTag);
    for (int k = 0; k < kTabCount; ++k) {
        m_tabButtons[k] = m_panel->getChildByTag(kFirstTabTag + k);
        m_tabPages[k] = m_panel->getChildByTag(kFirstPageTag + k);
        if (m_tabButtons[k] == nullptr || m_tabPages[k] == nullptr)
            return false;
    }
    m_list = CGameListVertical5::create(87, 65, 230, 838, this);
    if (m_list == nullptr)
        return false;
    m_list->labelFiller = [](void* item, Label* label) {
        char name[256];
        label->setString(getPeopleFullName(static_cast<CPeopleRecord*>(item), name, sizeof name));
    };
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onPersonSelected));
    if (Node* box = m_panel->getChildByTag(kListBoxTag))
        box->addChild(m_list);
    bindButtons();
    bindBasicPage();
    bindAgeTable();
    bindRelationPages();
    bindProfiles();
    buildTraitPages();
    buildDescriptionView();
    singleLineInput = [](const TInputBoxInfo& info) {
        std::string typed = showSingleLineInputDialog(info);
        if (info.onResult)
            info.onResult(typed);
    };
    multiLineInput = [](const TInputBoxInfo& info) {
        std::string typed = showMultiLineInputDialog(info);
        if (info.onResult)
            info.onResult(typed);
    };
    textFilter = [](const std::string& in, std::string& masked) { return isTextAllowed(in, masked); };
    CPublicLayer::getInstance()->addChild(this);
    CPortraitManager::recreate();
    return true;
}

void CEditorGeneralUI::bindButtons()
{
    onClick(m_panel, kApplyTag, [this] { onApplyClicked(); });
    onClick(m_panel, kRevertTag, [this] { onRevertClicked(); });
    onClick(m_panel, kCloseTag, [this] { onCloseClicked(); });
    onClick(m_panel, kDeleteTag, [this] { onDeleteClicked(); });
    onClick(m_panel, kSaveTag, [this] { onSaveClicked(); });
    for (int k = 0; k < kTabCount; ++k)
        if (auto* tab = dynamic_cast<ui::CheckBox*>(m_tabButtons[k]))
            tab->addEventListener([this, k](Ref*, ui::CheckBox::EventType) {
                playUI(0);
                selectTab(k);
            });
    if (auto* touch =
            dynamic_cast<ui::Widget*>(m_header == nullptr ? nullptr : m_header->getChildByTag(kPortraitTouchTag))) {
        touch->setTouchEnabled(true);
        touch->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED)
                openIconPicker();
        });
    }
    if (Node* description = m_panel->getChildByTag(kDescriptionTag))
        onClick(description, 3, [this] { openDescriptionInput(0); });
}

void CEditorGeneralUI::bindBasicPage()
{
    Node* page = m_tabPages[0];
    for (int kind = 0; kind < 3; ++kind)
        onClick(page->getChildByTag(kind), 1, [this, kind] {
            playUI(0);
            openNameInput(kind);
        });
    onClick(page->getChildByTag(3), 1, [this] {
        playUI(0);
        openIconPicker();
    });
    for (int tag = 1; tag <= 2; ++tag) {
        onClick(page->getChildByTag(7), tag, [this] {
            playUI(0);
            onSexToggled();
        });
        onClick(page->getChildByTag(8), tag, [this] {
            playUI(0);
            onOfficialTypeToggled();
        });
        onClick(page->getChildByTag(9), tag, [this, tag] {
            playUI(0);
            onVoiceTypeStep(tag);
        });
    }
    onClick(page->getChildByTag(9), 4, [this] { onVoicePreview(); });
    onClick(page->getChildByTag(10), 1, [this] { onBirthButton(); });
    onClick(page->getChildByTag(11), 1, [this] { onLifespanButton(); });
    for (int row = 10; row <= 11; ++row)
        if (Node* line = page->getChildByTag(row))
            if (auto* slider = dynamic_cast<ui::Slider*>(line->getChildByTag(2)))
                slider->addEventListener([this, row, slider](Ref*, ui::Slider::EventType) {
                    if (row == 10)
                        onBirthSlider(slider->getPercent());
                    else
                        onLifespanSlider(slider->getPercent());
                });
}

void CEditorGeneralUI::openFromLaunchMenu()
{
    playUI(0);
    purgeIconTextures();
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    // The writable folder's path has no length limit: a cut path would open an empty list and save elsewhere.
    db->loadPersonList(CPeopleDatabase::personListPath());
    db->loadConfiguredGenerals();
    std::vector<CPeopleRecord*> persons;
    for (int id = CPeopleDatabase::kFirstCustomId; id <= CPeopleDatabase::kLastCustomId; ++id)
        if (CPeopleRecord* person = db->getPerson(id))
            persons.push_back(person);
    if (CEditorGeneralUI* editor = getInstance())
        editor->open(persons, persons.empty() ? nullptr : persons.front(), 0);
}

void CEditorGeneralUI::open(const std::vector<CPeopleRecord*>& persons, CPeopleRecord* first, int mode)
{
    CPortraitManager::recreate();
    m_dirty = 0;
    m_mode = mode;
    m_persons = persons;
    // The last opening's compared persons may be records a new load has freed.
    m_ageTablePersons.clear();
    if (Node* table = getAgeTablePanel())
        table->setVisible(false);
    resetPages();
    m_current = first;
    rebuildPersonList();
    selectTab(0);
    for (int tag : {kDeleteTag, 15, kSaveTag})
        if (Node* button = m_panel->getChildByTag(tag))
            button->setVisible(mode == 0);
    setVisible(true);
    pushOpenScreen(this, this);
}

void CEditorGeneralUI::rebuildPersonList()
{
    std::vector<void*> items(m_persons.begin(), m_persons.end());
    std::vector<void*> preselected;
    if (m_current != nullptr)
        preselected.push_back(m_current);
    resetPages();
    CGameListVertical2::fillGameList(m_list, &items, 1, &preselected, nullptr, false);
    m_list->refreshRows();
    refreshAll();
}

void CEditorGeneralUI::refreshAll()
{
    refreshHeader();
    refreshBasicPage();
    refreshFamilyPage();
    refreshSocialPage();
    refreshTraitPages();
    refreshDescription();
    if (m_current != nullptr)
        general_edit::takeSnapshot(m_snapshot, *m_current);
    updateListButtons();
    updateApplyButtons();
}

void CEditorGeneralUI::selectTab(int index)
{
    for (int k = 0; k < kTabCount; ++k) {
        if (auto* tab = dynamic_cast<ui::CheckBox*>(m_tabButtons[k])) {
            tab->setSelected(k == index);
            applyWidgetStyle(tab);
        }
        m_tabPages[k]->setVisible(k == index);
    }
    m_shownTab = index;
}

ui::Button* CEditorGeneralUI::panelButton(int tag) const
{
    return m_panel == nullptr ? nullptr : dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
}

void CEditorGeneralUI::updateApplyButtons()
{
    enable(panelButton(kApplyTag), m_dirty != 0);
    enable(panelButton(kSaveTag), m_dirty == 0 && !m_persons.empty());
    enable(panelButton(kCompareTag), m_dirty == 0);
}

void CEditorGeneralUI::updateListButtons()
{
    enable(panelButton(kDeleteTag), !m_persons.empty());
    enable(panelButton(kSaveTag), !m_persons.empty() && m_dirty == 0);
}

void CEditorGeneralUI::resetPages()
{
    m_previewSoundId = 0;
    drawRadarChart(nullptr);
    setTextOf(m_header, 2, "---");
    setTextOf(m_header, 3, "---");
    if (Node* name = m_header == nullptr ? nullptr : m_header->getChildByTag(2))
        name->setScale(1.0f);
    if (Node* frame = m_header == nullptr ? nullptr : m_header->getChildByTag(10))
        showPortrait(headerPortrait(), 0, frame->getContentSize());
    resetFamilyPage();
    fillSocialPage(nullptr);
    if (MyRichScrollView2* description = descriptionView())
        description->clearRows();
    Node* page = m_tabPages[0];
    for (int row = 0; row < kRowCount; ++row)
        setTextOf(page->getChildByTag(row), valueTagOfRow(row), row == 3 ? "--" : "---");
    if (Node* row = page->getChildByTag(kAptitudeRow))
        for (int k = 0; k < 7; ++k)
            setTextOf(row->getChildByTag(kAptitudeTexts), k, "---");
    for (int row = 10; row <= 11; ++row)
        if (Node* line = page->getChildByTag(row))
            if (auto* slider = dynamic_cast<ui::Slider*>(line->getChildByTag(2)))
                slider->setPercent(0);
    updateListButtons();
    updateApplyButtons();
}

std::string CEditorGeneralUI::basicValue(int row) const
{
    Node* line = m_tabPages[0] == nullptr ? nullptr : m_tabPages[0]->getChildByTag(row);
    ui::Text* label = textOf(line, valueTagOfRow(row));
    return label == nullptr ? std::string() : label->getString();
}

void CEditorGeneralUI::refreshBasicPage()
{
    if (m_current == nullptr)
        return;
    const CPeopleRecord& p = *m_current;
    Node* page = m_tabPages[0];
    auto set = [page](int row, const std::string& value) {
        setTextOf(page->getChildByTag(row), valueTagOfRow(row), value);
    };
    set(0, p.surname);
    set(1, p.name);
    set(2, p.word);
    set(3, std::to_string(p.icon));
    set(7, text(p.sex != 0 ? 411 : 410));
    set(8, text(general_edit::officialTypeText(p.officialtype)));
    char voice[128] = {};
    set(9, p.getVoiceTypeName(voice, sizeof voice));
    set(10, std::to_string(p.birth));
    set(11, std::to_string(p.deathyear - p.birth));
    set(kDeathRow, std::to_string(p.deathyear));
    set(kDebutRow, std::to_string(p.debutyear));
    if (Node* row = page->getChildByTag(kAptitudeRow)) {
        constexpr int kYearCaptions[7] = {71542, 8877, 8878, 8879, 8880, 71543, 8881};
        for (int k = 0; k < 7; ++k) {
            const general_edit::YearState state = general_edit::yearState(p, general_edit::kReferenceYears[k]);
            std::string shown = std::string(text(kYearCaptions[k])) + " " + text(state.textId);
            if (state.textId == 8906)
                shown += " " + std::to_string(state.age);
            setTextOf(row->getChildByTag(kAptitudeTexts), k, shown);
        }
    }
    for (int row = 10; row <= 11; ++row)
        if (Node* line = page->getChildByTag(row))
            if (auto* slider = dynamic_cast<ui::Slider*>(line->getChildByTag(2)))
                slider->setPercent(row == 10 ? p.birth : p.deathyear - p.birth - 30);
}

void CEditorGeneralUI::markChanged(bool changed)
{
    if (changed)
        m_dirty = 1;
    updateApplyButtons();
}

void CEditorGeneralUI::ask(int textId, void (CEditorGeneralUI::*answer)(int))
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    query->setQueryGeneral(nullptr, text(textId), 1);
    query->showQuery();
    query->setResultCallback([this, answer](int pressed) { (this->*answer)(pressed); });
}

void CEditorGeneralUI::onApplyClicked()
{
    playUI(0);
    refreshHeader();
    m_dirty = 0;
    rebuildPersonList();
    if (m_current != nullptr)
        general_edit::takeSnapshot(m_snapshot, *m_current);
}

void CEditorGeneralUI::onRevertClicked()
{
    if (m_dirty != 0)
        ask(kRevertQuestion, &CEditorGeneralUI::onRevertConfirmed);
    else
        m_dirty = 0;
    playUI(0);
}

void CEditorGeneralUI::onRevertConfirmed(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer != 1) {
        playUI(1);
        return;
    }
    if (m_current != nullptr)
        general_edit::restoreSnapshot(*m_current, m_snapshot);
    m_dirty = 0;
    refreshAll();
}

void CEditorGeneralUI::onDeleteClicked()
{
    playUI(0);
    ask(kDeleteQuestion, &CEditorGeneralUI::onDeleteConfirmed);
}

void CEditorGeneralUI::onDeleteConfirmed(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer != 1) {
        playUI(1);
        return;
    }
    if (m_persons.empty() || m_current == nullptr || m_current->id > kLastSnapshotId)
        return;
    auto at = std::find(m_persons.begin(), m_persons.end(), m_current);
    if (at == m_persons.end())
        return;
    const auto index = at - m_persons.begin();
    CPeopleDatabase::getInstance()->removePerson(m_current->id);
    m_persons.erase(at);
    if (m_persons.empty())
        m_current = nullptr;
    else
        m_current = m_persons[std::min<std::size_t>(static_cast<std::size_t>(index), m_persons.size() - 1)];
    rebuildPersonList();
    if (m_current == nullptr)
        resetPages();
    playUI(1);
}

bool CEditorGeneralUI::showUnnamedPerson()
{
    auto unnamed = std::find_if(m_persons.begin(), m_persons.end(),
                                [](const CPeopleRecord* p) { return !general_edit::isNamed(*p); });
    if (unnamed == m_persons.end())
        return false;
    // The list would carry a general the campaign could only call "---": he is shown on his names to be typed.
    m_current = *unnamed;
    rebuildPersonList();
    selectTab(0);
    m_lastSaveText = kUnnamedText;
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById("3000", 1);
        talk->setText(text(kUnnamedText));
        talk->show(nullptr, true);
    }
    return true;
}

void CEditorGeneralUI::onSaveClicked()
{
    playUI(0);
    m_lastSaveText = 0;
    if (showUnnamedPerson())
        return;
    // The writer reports its own failure (text 8925); the saved message is for a write that happened.
    if (CPeopleDatabase::getInstance()->savePersonList(CPeopleDatabase::personListPath()) != 1)
        return;
    m_lastSaveText = kSavedText;
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById("3000", 1);
        talk->setText(text(kSavedText));
        talk->show(nullptr, true);
    }
}

void CEditorGeneralUI::onCloseClicked()
{
    playUI(1);
    ask(kSaveQuestion, &CEditorGeneralUI::onCloseAnswered);
}

void CEditorGeneralUI::onMouseRightUp(EventMouse*, int)
{
    if (isVisible())
        onCloseClicked();
}

void CEditorGeneralUI::onCloseAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer == 1) {
        // Leaving after a refused save would lose the list: the editor stays open on the unnamed general.
        if (showUnnamedPerson())
            return;
        CPeopleDatabase::getInstance()->savePersonList(CPeopleDatabase::personListPath());
    }
    ask(kLeaveQuestion, &CEditorGeneralUI::onLeaveAnswered);
}

void CEditorGeneralUI::onLeaveAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer != 1)
        return;
    if (m_mode == 0) {
        m_current = nullptr;
        m_persons.clear();
        CPeopleDatabase::destroyInstance();
    }
    close();
}

void CEditorGeneralUI::close()
{
    CPortraitManager::recreate();
    std::vector<void*> none;
    CGameListVertical2::fillGameList(m_list, &none, 1, nullptr, nullptr, false);
    if (CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance())
        picker->clearList();
    m_persons.clear();
    m_current = nullptr;
    for (int tag : {kProfileChooserTag, kAgeTableTag})
        if (Node* node = m_panel->getChildByTag(tag))
            node->setVisible(false);
    setVisible(false);
    removeOpenScreen(this);
}

void CEditorGeneralUI::onPersonSelected(void* person)
{
    if (person == nullptr)
        return;
    m_current = static_cast<CPeopleRecord*>(person);
    refreshAll();
}

bool CEditorGeneralUI::stillCurrent(int personId, const char* what) const
{
    if (m_current != nullptr && m_current->id == personId)
        return true;
    log("general editor: %s typed for person %d dropped, another person is current", what, personId);
    return false;
}

void CEditorGeneralUI::openNameInput(int kind)
{
    if (m_current == nullptr)
        return;
    if (kind < 0 || kind > 2)
        kind = 0;
    const std::string* fields[] = {&m_current->surname, &m_current->name, &m_current->word};
    TInputBoxInfo info;
    info.title = text(kNameTitles + kind);
    info.hint = text(kNameHint);
    info.initialText = *fields[kind];
    info.maxLength = kNameLength;
    const int personId = m_current->id;
    info.onResult = [this, kind, personId](const std::string& typed) { onNameEntered(kind, personId, typed); };
    singleLineInput(info);
}

void CEditorGeneralUI::onNameEntered(int kind, int personId, const std::string& typed)
{
    if (!stillCurrent(personId, "a name"))
        return;
    const auto field = static_cast<general_edit::NameField>(kind);
    const general_edit::NameResult result = general_edit::enterName(*m_current, field, typed, textFilter);
    if (!result.stored)
        CInputTextUI::showWarning(kNameRejected);
    for (int k = 0; k < result.comboRejects; ++k)
        CInputTextUI::showWarning(kPairRejected);
    const std::string* now[] = {&m_current->surname, &m_current->name, &m_current->word};
    const std::string* before[] = {&m_snapshot.surname, &m_snapshot.name, &m_snapshot.word};
    markChanged(*now[kind] != *before[kind]);
    refreshBasicPage();
}

void CEditorGeneralUI::openDescriptionInput(int kind)
{
    if (m_current == nullptr)
        return;
    if (kind < 0 || kind > 2)
        kind = 0;
    const std::string* fields[] = {&m_current->desc0, &m_current->desc1, &m_current->desc2};
    TInputBoxInfo info;
    info.title = text(kDescriptionTitle);
    info.hint = text(kDescriptionHint);
    info.initialText = *fields[kind];
    info.maxLength = kDescriptionLength;
    const int personId = m_current->id;
    info.onResult = [this, kind, personId](const std::string& typed) { onDescriptionEntered(kind, personId, typed); };
    multiLineInput(info);
}

void CEditorGeneralUI::onDescriptionEntered(int kind, int personId, const std::string& typed)
{
    if (!stillCurrent(personId, "a description"))
        return;
    if (general_edit::enterDescription(*m_current, kind, typed, textFilter))
        CInputTextUI::showWarning(kNameRejected);
    const std::string* now[] = {&m_current->desc0, &m_current->desc1, &m_current->desc2};
    const std::string* before[] = {&m_snapshot.desc0, &m_snapshot.desc1, &m_snapshot.desc2};
    markChanged(*now[kind] != *before[kind]);
    refreshDescription();
}

void CEditorGeneralUI::onSexToggled()
{
    if (m_current == nullptr)
        return;
    markChanged(general_edit::toggleSex(*m_current, m_snapshot));
    refreshBasicPage();
    refreshFamilyPage();
    refreshSocialPage();
}

void CEditorGeneralUI::onOfficialTypeToggled()
{
    if (m_current == nullptr)
        return;
    m_current->officialtype = general_edit::toggledOfficialType(m_current->officialtype);
    markChanged(m_current->officialtype != m_snapshot.officialtype);
    refreshBasicPage();
}

void CEditorGeneralUI::onVoiceTypeStep(int buttonTag)
{
    if (m_current == nullptr)
        return;
    m_current->soundtype = general_edit::steppedVoiceType(m_current->soundtype, buttonTag);
    markChanged(m_current->soundtype != m_snapshot.soundtype);
    refreshBasicPage();
}

void CEditorGeneralUI::onVoicePreview()
{
    if (m_current == nullptr)
        return;
    const std::string path = m_current->voicePath(kPreviewSample);
    if (path.empty())
        return;
    SoundManager* sound = SoundManager::getInstance();
    // One sample at a time: a new press cuts the last one short.
    sound->stopSound(m_previewSoundId);
    m_previewSoundId = sound->playEffect(path);
    m_lastPreview = path;
}

void CEditorGeneralUI::onBirthSlider(int value)
{
    if (m_current == nullptr)
        return;
    general_edit::setBirth(*m_current, value);
    markChanged(m_current->birth != m_snapshot.birth);
    refreshBasicPage();
    refreshFamilyPage();
    refreshSocialPage();
}

void CEditorGeneralUI::onLifespanSlider(int value)
{
    if (m_current == nullptr)
        return;
    general_edit::setLifespanFromSlider(*m_current, value);
    markChanged(m_current->deathyear != m_snapshot.deathyear);
    refreshBasicPage();
}

void CEditorGeneralUI::openIconPicker()
{
    if (m_current == nullptr)
        return;
    CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance();
    if (picker == nullptr)
        return;
    picker->openIconList(0, m_current->icon, m_current->sex);
    const int personId = m_current->id;
    picker->resultCallback = [this, personId](int icon) {
        if (stillCurrent(personId, "a portrait"))
            onIconChosen(icon);
    };
}

void CEditorGeneralUI::onIconChosen(int icon)
{
    if (m_current == nullptr)
        return;
    m_current->icon = icon;
    markChanged(icon != m_snapshot.icon);
    refreshBasicPage();
    refreshHeader();
}
