#pragma once

#include "2d/CCLayer.h"
#include "editor/CPeopleRecord.h"
#include "editor/RelationPickRules.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/elements/RecordCellText.h"

#include <functional>
#include <string>
#include <vector>

class CMyDrawNode;
class MyRichScrollView2;
class CNumberInputdlgUI;

namespace cocos2d {
class Sprite;
namespace ui {
class Button;
class CheckBox;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGameListVertical5;
struct TInputBoxInfo;

// The general editor: the custom generals of the people database in a list, the current one's header and
// tab pages, edits held against a snapshot until applied or reverted, and the person list saved on request.
// The rules on the records are editor/GeneralEditRules; this screen asks, shows and keeps the dirty state.
class CEditorGeneralUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTabCount = 7;
    static constexpr int kPanelTag = 4000;

    static CEditorGeneralUI* getInstance();

    // The launch menu's way in: reads the saved list and the general tables, then opens on the custom persons.
    static void openFromLaunchMenu();

    void open(const std::vector<CPeopleRecord*>& persons, CPeopleRecord* first, int mode);
    void refreshAll();
    void rebuildPersonList();
    void selectTab(int index);
    void updateApplyButtons();
    void updateListButtons();
    void resetPages();
    void close();

    void onApplyClicked();
    void onRevertClicked();
    void onRevertConfirmed(int answer);
    void onDeleteClicked();
    void onDeleteConfirmed(int answer);
    void onSaveClicked();
    // Makes the first person without a surname or given name current and says why the list is not saved.
    bool showUnnamedPerson();
    void onCloseClicked();
    void onCloseAnswered(int answer);
    void onLeaveAnswered(int answer);
    void onPersonSelected(void* person);

    // kind 0 surname, 1 given name, 2 style name.
    void openNameInput(int kind);
    void openDescriptionInput(int kind);
    void onSexToggled();
    void onOfficialTypeToggled();
    void onVoiceTypeStep(int buttonTag);
    // Plays the current voice type's sample.
    void onVoicePreview();
    const std::string& lastVoicePreview() const { return m_lastPreview; }
    void onBirthSlider(int value);
    // The number pads of the birth year (0..1,700) and the lifespan (30..100 years).
    void onBirthButton();
    void onLifespanButton();
    void onBirthEntered(CNumberInputdlgUI* pad, int value);
    void onLifespanEntered(CNumberInputdlgUI* pad, int value);
    void onLifespanSlider(int value);
    // The icon picker on the current person's portraits; its choice comes back to onIconChosen.
    void openIconPicker();
    void onIconChosen(int icon);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    // The wheel scrolls the page under the pointer by 16 points; the person list scrolls itself.
    void onMouseScroll(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    // The vertical percent a wheel step moves a page's scroll view to.
    static float wheelScrollPercent(float innerY, float innerHeight, float viewHeight, float scrollY);

    // Who shows a line or a block of typed text; the window's dialogs unless a test puts a fake here. The
    // request's result may arrive later, when another person may be current.
    std::function<void(const TInputBoxInfo&)> singleLineInput;
    std::function<void(const TInputBoxInfo&)> multiLineInput;
    // The word filter names and descriptions go through.
    std::function<bool(const std::string&, std::string&)> textFilter;

    CPeopleRecord* getCurrentPerson() const { return m_current; }
    const std::vector<CPeopleRecord*>& getPersons() const { return m_persons; }
    const CPeopleRecord& getSnapshot() const { return m_snapshot; }
    int isDirty() const { return m_dirty; }
    int getShownTab() const { return m_shownTab; }
    // The last text shown through the talk box after a save (0 for none), for checks.
    int lastSaveText() const { return m_lastSaveText; }
    cocos2d::Node* getPanel() const { return m_panel; }
    cocos2d::ui::Button* panelButton(int tag) const;
    // Page 200's value text of a row, "---" in the reset state.
    std::string basicValue(int row) const;
    // The header's aptitude chart, null before the first drawing.
    CMyDrawNode* radarChart() const;
    // A relation slot of the family page: group 1 father, 2 mother, 3 spouses, 4 children.
    cocos2d::Node* familySlot(int group, int slot) const;
    // A relation slot of page 5 (family) or 6 (social: group 2 brothers, 3 friends, 4 hated, 5 enemy).
    cocos2d::Node* relationSlot(int page, int group, int slot) const;

    // The relation pickers of the family and social pages: the pick table lists the person table's persons
    // with the ones already holding the relation chosen and those the rules rule out marked.
    void openRelationPicker(relation_pick::Kind kind);
    void onRelationChosen(class CGameElementList* table, int button, int* keep);
    // A slot's button: a parent's picks while unknown and removes once set; the others remove their row.
    void onRelationButton(relation_pick::Kind kind, int row);
    void removeRelation(relation_pick::Kind kind, int row);

    // The generation profiles (1..11): tag 17 opens the chooser for a new random person, 3000 (page 201) for
    // the current person.
    void openProfileChooser(int tag);
    void onProfileChecked(int profile);
    void onProfileChooserButton(int tag);
    void applyProfile(int profile);
    void createRandomPerson();
    void onAddPersonClicked();
    // The person table (panel button 7): every listed person with the current one chosen; a confirmed choice
    // reopens the editor on the table's rows in their order.
    void onPersonTableClicked();
    void onPersonTableChosen(class CGameElementList* table, int button, int* keep);
    int profileChoice() const { return m_profileChoice; }
    cocos2d::Node* profileChooser() const;
    // The text shown when no custom id is free, empty before.
    const std::string& lastNoPlaceText() const { return m_lastNoPlaceText; }

    // Pages 201 to 204: abilities, skills and the special skill, special attributes, traits.
    void refreshTraitPages();
    void refreshAbilityRows();
    void showAbilityGroup(int group);
    void onAbilityGroupTab(int group);
    void onAbilityButton(int row);
    void onAbilityEntered(CNumberInputdlgUI* pad, int value);
    void refreshSkillChecks();
    void showSkillGroup(int group);
    void onSkillGroupTab(int group);
    void onSkillChecked(int row, bool checked);
    void onSpecialSkillChecked(int row);
    void refreshSpecialAttributes();
    void openSpecialAttributePicker();
    void onSpecialAttributesChosen(class CGameElementList* table, int button, int* keep);
    void onRemoveSpecialAttribute(int slot);
    void refreshTraitsPage();
    // value 1 or 0 of individuality from a slider's percent (0..14).
    void onTraitSlider(int value, int percent);
    void onPrestigeButton();
    void onPrestigeEntered(CNumberInputdlgUI* pad, int value);
    void onNotorietyButton();
    void onNotorietyEntered(CNumberInputdlgUI* pad, int value);
    void onSocialNumberButton();
    void onSocialNumberEntered(CNumberInputdlgUI* pad, int value);
    void openTraitTemplatePicker();
    void onTraitChosen(class CGameElementList* table, int button, int* keep);
    void onInterestStep(int row, bool plus);
    void onSolotypeChecked(int tag);
    void onWeaponClassStep(int tag);
    void openDuelModelPicker();
    void onDuelModelChosen(int index);
    // A row of page 1 (abilities), 2 (skills) or 3 (special attributes) by its tag.
    cocos2d::Node* pageRow(int page, int row) const;

    void refreshHeader();
    // The six aptitudes as a filled hexagon, strongest in the middle; zeros without a person.
    void drawRadarChart(const CPeopleRecord* person);
    void refreshFamilyPage();
    void refreshSocialPage();
    // The description box: desc0 in its scrolling text, empty without a person.
    void refreshDescription();
    MyRichScrollView2* descriptionView() const;

    // The age table: the compared persons' birth years shifted together.
    void onCompareClicked();
    void onComparePicked(const std::vector<CPeopleRecord*>& picked);
    void onAgeShift(int buttonTag);
    void onAgeTableAccept();
    void onAgeTableClose();
    void refreshAgeTable();
    const std::vector<CPeopleRecord*>& getAgeTablePersons() const { return m_ageTablePersons; }
    cocos2d::Node* getAgeTablePanel() const;

private:
    // Nodes of the screen file and the pickers' row look, which the screen's parts share.
    static constexpr int kAgeTableTag = 1397;
    static constexpr int kProfileChooserTag = 3230;
    static constexpr int kDescriptionTag = 207;
    static constexpr int kPickerRowStyle = 2;

    CEditorGeneralUI() = default;
    bool initScreen();
    void bindButtons();
    void bindBasicPage();
    void refreshBasicPage();
    void resetFamilyPage();
    void fillSocialPage(const CPeopleRecord* person);
    cocos2d::Sprite* headerPortrait();
    static void showPortrait(cocos2d::Sprite* sprite, int icon, const cocos2d::Size& box);
    void showRelative(cocos2d::Node* slot, const CPeopleRecord* person);
    // The first slots of a group filled from the list (null: every slot "---" and no portrait).
    void showRelatives(int page, int group, int slots, const std::vector<CPeopleRecord*>* persons);
    void bindAgeTable();
    void bindRelationPages();
    void bindProfiles();
    void buildTraitPages();
    void bindTraitPage();
    void storeTraitNumber(int CPeopleRecord::*field, int value);
    cocos2d::ui::ScrollView* pageScroll(int page) const;
    cocos2d::Node* traitContent() const;
    cocos2d::ui::CheckBox* profileCheck(int profile) const;
    // A new custom person appended and made current; null (the talk box says so) when no id is free.
    CPeopleRecord* addCustomPerson();
    void showNoFreePlace();
    cocos2d::Node* childOfPage(int page, int group) const;
    void refreshRelationPage(relation_pick::Kind kind);
    void buildDescriptionView();
    void askYears(void (CEditorGeneralUI::*answer)(CNumberInputdlgUI*, int), int minimum, int maximum, int initial);
    void onComparePickedFromTable(class CGameElementList* table, int button, int* keep);
    void markChanged(bool changed);
    void ask(int textId, void (CEditorGeneralUI::*answer)(int));
    void onNameEntered(int kind, int personId, const std::string& text);
    void onDescriptionEntered(int kind, int personId, const std::string& text);
    // False (logged) when a result arrives for a person that is no longer current.
    bool stillCurrent(int personId, const char* what) const;

    int m_mode = 0;
    int m_dirty = 0;
    int m_shownTab = 0;
    int m_lastSaveText = 0;
    relation_pick::Kind m_pickKind = relation_pick::Kind::Father;
    int m_profileChoice = 0;
    int m_abilityGroup = 0;
    int m_skillGroup = 0;
    int m_padRow = -1;
    std::vector<TFiveIntRecord> m_attributeRecords;
    int m_profileTarget = 0;
    std::string m_lastNoPlaceText;
    int m_previewSoundId = 0;
    std::string m_lastPreview;
    CPeopleRecord m_snapshot;
    CPeopleRecord* m_current = nullptr;
    std::vector<CPeopleRecord*> m_persons;
    std::vector<CPeopleRecord*> m_ageTablePersons;
    CGameListVertical5* m_list = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_tabButtons[kTabCount] = {};
    cocos2d::Node* m_tabPages[kTabCount] = {};
    cocos2d::Node* m_header = nullptr;
};
