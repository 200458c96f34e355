#pragma once

#include <vector>

#include "2d/CCLayer.h"
#include "editor/RelationBackups.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UICheckBox.h"

class CCamp;
class CCampFlagIcon;
class CCampFriendlyList;
class CGameListVertical5;
class CGeneralHead;
class CMyCheckBox;
struct TCampPair;

namespace cocos2d::ui {
class Button;
class Slider;
class Text;
} // namespace cocos2d::ui

// The camp editor page: the camp being edited and its two tabs, technologies (100) and relations (101). Opened
// from the main screen's editing panel while the campaign allows editing; relation edits act at once and can be
// taken back, technology edits are written on save.
class CCampEditUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "editui_camp.csb";
    static constexpr int kTechnologyTab = 100;
    static constexpr int kRelationTab = 101;
    // A tab's page is the panel child whose tag is the tab's tag plus this.
    static constexpr int kPageTagOffset = 100;
    // The technology check boxes of the technology page: tag kTechCheckTag + technology index.
    static constexpr int kTechCheckTag = 1000;
    static constexpr int kCampNameTag = 300;
    static constexpr int kSaveTag = 4;
    static constexpr int kCloseTag = 5;
    static constexpr int kRelationPanelTag = 274;
    static constexpr int kConfirmTag = 296;
    static constexpr int kCancelTag = 295;
    static constexpr int kRelationSliderTag = 307;
    static constexpr int kMonthsSliderTag = 299;
    // The state boxes: neutral, hostile, allied.
    static constexpr int kNeutralBox = 101;
    static constexpr int kHostileBox = 102;
    static constexpr int kAlliedBox = 103;
    static constexpr int kDiscardQuestionText = 8816;

    struct Tab {
        cocos2d::ui::CheckBox* box = nullptr;
        cocos2d::Node* page = nullptr;
    };

    CREATE_FUNC(CCampEditUI);
    // The page built from its screen file, kept for the rest of the run; null when the file lacks a node.
    static CCampEditUI* getInstance();
    static void destroyInstance();

    // Finds the tab boxes 100 and 101 of the panel with their pages and puts the relation list on page 201.
    void initTabs(cocos2d::Node* panel);

    // Opens the page for camp with the camps to browse; forgets the edits of an earlier opening.
    void openCamp(const std::vector<CCamp*>& camps, CCamp* camp);
    // A row of the camps to browse: that camp becomes the edited one; what was kept to take back stays.
    void onCampSelected(CCamp* camp);

    void setEditedCamp(CCamp* camp);
    // Shows the edited camp again; nothing while no camp is edited.
    void refreshCamp();
    void selectTab(int tab);
    void onTabEvent(cocos2d::Ref* sender, cocos2d::ui::CheckBox::EventType type);
    void setNodeShown(cocos2d::Node* node, bool shown);

    void refreshCampInfo(cocos2d::Node* panel);
    void refreshTechChecks(cocos2d::Node* panel);
    // Pairs the edited camp with every other camp in play and shows the list; nothing without a camp.
    void refreshRelationList();

    void onTechnologyToggled(int index);
    void openRelationPanel(const TCampPair* pair);
    void onRelationSlider();
    void onMonthsSlider();
    void onStateBox(int tag);
    void onConfirmRelation();
    void onCancelRelation();
    void onSave();
    // The close button and the right button: at once without an edit, else after the discard question.
    void onCloseRequest();
    void onDiscardAnswer(int answer);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCamp* getEditedCamp() const { return _editedCamp; }
    int getCurrentTab() const { return _currentTab; }
    const std::vector<Tab>& getTabs() const { return _tabs; }
    CCampFriendlyList* getRelationList() const { return _relationList; }
    cocos2d::Node* getPanel() const { return _panel; }
    cocos2d::Node* getRelationPanel() const { return _relationPanel; }
    CGameListVertical5* getCampList() const { return _campList; }
    bool technologiesChanged() const { return _technologiesChanged; }
    bool relationsChanged() const { return _relationsChanged; }
    const CRelationBackups& getRelationBackups() const { return _backups; }

protected:
    CCampEditUI() = default;

private:
    bool initScreen();
    void buildTechnologyRows(cocos2d::Node* page);
    void initRelationPanel();
    void showTechnologyRow(int index, bool owned);
    void showRelationText();
    void showMonthsText();
    void selectStateBox(int tag);
    void refreshSaveButton();
    void closePage();

    struct TechnologyRow {
        int index = 0;
        cocos2d::Node* image = nullptr;
        cocos2d::ui::CheckBox* box = nullptr;
        cocos2d::ui::Text* name = nullptr;
    };

    CCamp* _editedCamp = nullptr;
    int _currentTab = kTechnologyTab;
    std::vector<Tab> _tabs;
    CCampFriendlyList* _relationList = nullptr;
    cocos2d::Node* _panel = nullptr;
    CGameListVertical5* _campList = nullptr;
    CCampFlagIcon* _flag = nullptr;
    CGeneralHead* _leaderHead = nullptr;
    std::vector<TechnologyRow> _technologyRows;
    bool _technologiesChanged = false;
    bool _relationsChanged = false;
    cocos2d::ui::Button* _saveButton = nullptr;
    cocos2d::Node* _relationPanel = nullptr;
    CCamp* _pairFirst = nullptr;
    CCamp* _pairSecond = nullptr;
    CCampFlagIcon* _otherFlag = nullptr;
    cocos2d::ui::Text* _otherLeader = nullptr;
    cocos2d::ui::Slider* _relationSlider = nullptr;
    cocos2d::ui::Text* _relationText = nullptr;
    cocos2d::ui::Slider* _monthsSlider = nullptr;
    cocos2d::ui::Text* _monthsText = nullptr;
    CMyCheckBox* _stateBoxes[3] = {};
    cocos2d::ui::Button* _confirmButton = nullptr;
    CRelationBackups _backups;
};
