#pragma once

#include <vector>

#include "2d/CCLayer.h"
#include "game/orders/CampaignEdits.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UICheckBox.h"

class CCampFlagIcon;
class CGeneral;
class CGeneralHead;
class CGameListVertical5;

namespace cocos2d::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
} // namespace cocos2d::ui

// The general edit page: a general's loyalty, experience, prestige, notoriety, portrait, health, interests,
// abilities and skills, changed at once while the campaign allows editing. Keep marks the campaign as edited;
// a discard takes back every general shown since the page opened (his portrait stays as picked). Opened from
// the main screen's editing panel with a person row.
class CGeneralEditUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "editui_general.csb";
    static constexpr int kGeneralListTag = 3;
    static constexpr int kKeepTag = 4;
    static constexpr int kCloseTag = 5;
    static constexpr int kHeaderTag = 8;
    static constexpr int kFirstPageTabTag = 100;
    static constexpr int kFirstPageTag = 200;
    static constexpr int kPageCount = 3;
    static constexpr int kValuesContentTag = 1000;
    static constexpr int kFirstHealthBoxTag = 2;
    static constexpr int kAllMaximumTag = 895;
    static constexpr int kScrollTag = 2000;
    static constexpr int kAbilityGroups = 6;
    static constexpr int kSkillGroups = 2;

    static CGeneralEditUI* getInstance();
    static void destroyInstance();

    // Opens the page on general with the listed generals to browse; forgets what an earlier opening kept.
    void showPage(const std::vector<CGeneral*>& generals, CGeneral* general);
    // A row of the listed generals: he becomes the edited one; what was kept to take back stays.
    void showGeneral(CGeneral* general);
    void selectPage(int index);
    void selectAbilityGroup(int group);
    void selectSkillGroup(int group);

    // Value buttons 0..3 ask the number pad; 4 opens the portrait picker.
    void onValueButton(int tag);
    void onValueEntered(int tag, int value);
    void onPortraitPicked(int portraitId);
    void onInterestButton(int row, int buttonTag);
    void onHealthBox(int tag);
    void onAbilityButton(int index);
    void onAbilityEntered(int index, int total);
    void onAllMaximum();
    void onSkillBox(int index, bool selected);

    void onKeep();
    // The close button and the right button: at once without an edit, else after the discard question.
    void onCloseRequest();
    void onDiscardAnswer(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CGeneral* getGeneral() const { return _general; }
    bool changed() const { return _changed; }
    int shownHealthClass() const { return _healthClass; }
    cocos2d::Node* getPanel() const { return _panel; }
    cocos2d::Node* page(int index) const;
    CGameListVertical5* getGeneralList() const { return _generalList; }
    cocos2d::ui::Button* valueButton(int tag) const;
    cocos2d::ui::Text* valueText(int tag) const;
    cocos2d::ui::CheckBox* healthBox(int healthClass) const;
    cocos2d::ui::Text* interestText(int row) const;
    cocos2d::Node* interestRow(int row) const;
    cocos2d::ui::Button* abilityButton(int index) const;
    cocos2d::Node* abilityRow(int index) const;
    cocos2d::ui::CheckBox* skillBox(int index) const;
    cocos2d::Node* skillRow(int index) const;
    const std::vector<orders::TGeneralEditRecord>& getBackups() const { return _backups; }

protected:
    CGeneralEditUI() = default;

private:
    bool initScreen();
    bool initValuesPage(cocos2d::Node* content);
    bool initAbilityPage(cocos2d::Node* page);
    bool initSkillPage(cocos2d::Node* page);
    void refreshHeader();
    void refreshAbilityRows();
    void refreshValues();
    void refreshSkillBoxes();
    void showHealthClass(int healthClass);
    void showGroup(cocos2d::ui::ScrollView* scroll, const std::vector<cocos2d::Node*>& rows,
                   const std::vector<int>& shown, cocos2d::Node* caption, int captionText);
    void keepBackup();
    void markChanged();
    void askNumber(int minimum, int maximum, int initial, int tag, bool ability);
    void closePage();

    struct Interest {
        cocos2d::Node* row = nullptr;
        cocos2d::ui::Text* value = nullptr;
    };

    CGeneral* _general = nullptr;
    cocos2d::Node* _panel = nullptr;
    cocos2d::Node* _header = nullptr;
    cocos2d::Node* _chart = nullptr;
    CCampFlagIcon* _flag = nullptr;
    CGeneralHead* _portrait = nullptr;
    CGameListVertical5* _generalList = nullptr;
    std::vector<cocos2d::ui::CheckBox*> _pageTabs;
    std::vector<cocos2d::Node*> _pages;
    std::vector<cocos2d::ui::Button*> _valueButtons;
    std::vector<cocos2d::ui::Text*> _valueTexts;
    std::vector<cocos2d::ui::CheckBox*> _healthBoxes;
    std::vector<Interest> _interests;
    std::vector<cocos2d::Node*> _abilityRows;
    std::vector<cocos2d::ui::CheckBox*> _abilityTabs;
    cocos2d::ui::ScrollView* _abilityScroll = nullptr;
    cocos2d::Node* _abilityCaption = nullptr;
    std::vector<cocos2d::Node*> _skillRows;
    std::vector<cocos2d::ui::CheckBox*> _skillTabs;
    cocos2d::ui::ScrollView* _skillScroll = nullptr;
    cocos2d::Node* _skillCaption = nullptr;
    // The first record of each general shown since the page opened: a discard sets them all back.
    std::vector<orders::TGeneralEditRecord> _backups;
    bool _changed = false;
    int _healthClass = 0;
    int _abilityGroup = 0;
    int _skillGroup = 0;
};
