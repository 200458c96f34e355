#pragma once

#include <vector>

#include "2d/CCLayer.h"
#include "ui/UICheckBox.h"

class CCamp;
class CCampFriendlyList;

// The camp editor page: the camp being edited and its two tabs, technologies (100) and relations (101).
class CCampEditUI : public cocos2d::Layer {
public:
    static constexpr int kTechnologyTab = 100;
    static constexpr int kRelationTab = 101;
    // A tab's page is the panel child whose tag is the tab's tag plus this.
    static constexpr int kPageTagOffset = 100;
    // The technology check boxes of the technology page: tag kTechCheckTag + technology index.
    static constexpr int kTechCheckTag = 1000;
    static constexpr int kCampNameTag = 300;

    struct Tab {
        cocos2d::ui::CheckBox* box = nullptr;
        cocos2d::Node* page = nullptr;
    };

    CREATE_FUNC(CCampEditUI);

    // Finds the tab boxes 100 and 101 of the panel with their pages and puts the relation list on page 201.
    void initTabs(cocos2d::Node* panel);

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

    CCamp* getEditedCamp() const { return _editedCamp; }
    int getCurrentTab() const { return _currentTab; }
    const std::vector<Tab>& getTabs() const { return _tabs; }
    CCampFriendlyList* getRelationList() const { return _relationList; }
    cocos2d::Node* getPanel() const { return _panel; }

protected:
    CCampEditUI() = default;

private:
    CCamp* _editedCamp = nullptr;
    int _currentTab = kTechnologyTab;
    std::vector<Tab> _tabs;
    CCampFriendlyList* _relationList = nullptr;
    cocos2d::Node* _panel = nullptr;
};
