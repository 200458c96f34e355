#pragma once

#include <vector>

#include "2d/CCLayer.h"
#include "editor/CityBackups.h"
#include "game/orders/CampaignEdits.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UICheckBox.h"

class CCity;
class CCampFlagIcon;
class CCityEditArmyList;
class CGameElementList;
class CGameListVertical5;
class CGeneralHead;
class CNumberInputdlgUI;

namespace cocos2d::ui {
class Button;
} // namespace cocos2d::ui

// The city edit page: a city's values and garrison, changed at once while the campaign allows editing and
// taken back on a discard, of every city shown since the page opened. Opened from the main screen's editing
// panel with a city clicked on the world map.
class CCityEditUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "editui_city.csb";
    static constexpr int kCityListTag = 3563;
    static constexpr int kInfoTag = 1;
    static constexpr int kSaveTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kFirstTabTag = 4;
    static constexpr int kTabCount = 3;
    // A tab's page is the panel child whose tag is the tab's tag plus this.
    static constexpr int kPageTagOffset = 6;
    static constexpr int kValuesPageTag = 10;
    static constexpr int kAddArmyTag = 1;
    static constexpr int kFirstValueTextTag = 20;
    static constexpr int kTroopsTextTag = 51;
    static constexpr int kArmyPanelTag = 453;
    static constexpr int kArmyTypeTag = 2;
    static constexpr int kSoldiersTag = 4;
    static constexpr int kWoundedTag = 6;
    static constexpr int kExpTag = 8;
    static constexpr int kMoraleTag = 10;
    static constexpr int kArmyOkTag = 472;
    static constexpr int kArmyCancelTag = 473;
    static constexpr int kArmyDeleteTag = 474;
    static constexpr int kDiscardQuestionText = 8816;

    static CCityEditUI* getInstance();
    static void destroyInstance();

    // Opens the page for city with the cities to browse; forgets what an earlier opening kept.
    void openCity(const std::vector<CCity*>& cities, CCity* city);
    // A row of the cities to browse: that city becomes current; what was kept to take back stays.
    void setCurrentCity(CCity* city);
    void selectTab(int index);

    // A value button (page 10 children 0 and 2 to 9): the number dialog for that value.
    void onValueButton(int tag);
    // What the dialog gave for the value of that button.
    void onValueEntered(int tag, int value);

    void openNewArmy();
    // A garrison row: the army panel for the army of that type.
    void openArmy(int armyType);
    void onArmyTypeButton();
    // The army type table's answer, of any button: a selected type is taken.
    void onArmyTypeChosen(CGameElementList* table);
    // The type the army type table offers, in type order.
    static std::vector<int> offeredArmyTypes();
    void onArmyNumberButton(int tag);
    void onArmyNumberEntered(int tag, int value);
    // Takes an army type as the type table's selection does.
    void chooseArmyType(int armyType);
    void onArmyOk();
    void onArmyCancel();
    void onArmyDelete();

    void onSave();
    void onCloseRequest();
    void onDiscardAnswer(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCity* getCurrentCity() const { return _city; }
    cocos2d::Node* getPanel() const { return _panel; }
    cocos2d::Node* getArmyPanel() const { return _armyPanel; }
    cocos2d::Node* getValuesPage() const { return _valuesPage; }
    CGameListVertical5* getCityList() const { return _cityList; }
    CCityEditArmyList* getGarrisonList() const { return _garrisonList; }
    const orders::TGarrisonArmyEdit& getEditedArmy() const { return _edited; }
    bool valuesChanged() const { return _valuesChanged; }
    bool armiesChanged() const { return _armiesChanged; }
    const CCityBackups& getBackups() const { return _backups; }
    cocos2d::ui::Button* armyButton(int tag) const;

protected:
    CCityEditUI() = default;

private:
    bool initScreen();
    bool initArmyPanel();
    void showCityInfo();
    void refreshValueTexts();
    void fillGarrisonList();
    void refreshArmyPanel();
    void askNumber(int minimum, int maximum, int initial, bool forArmy, int tag);
    void closePage();

    struct Tab {
        cocos2d::ui::CheckBox* box = nullptr;
        cocos2d::Node* page = nullptr;
    };

    CCity* _city = nullptr;
    cocos2d::Node* _panel = nullptr;
    cocos2d::Node* _info = nullptr;
    cocos2d::Node* _valuesPage = nullptr;
    cocos2d::Node* _armyPanel = nullptr;
    CGameListVertical5* _cityList = nullptr;
    CCityEditArmyList* _garrisonList = nullptr;
    CCampFlagIcon* _flag = nullptr;
    CGeneralHead* _satrapHead = nullptr;
    std::vector<Tab> _tabs;
    CCityBackups _backups;
    bool _valuesChanged = false;
    bool _armiesChanged = false;
    bool _armyEdited = false;
    // False for a new army, true for one the city holds.
    bool _existingArmy = false;
    orders::TGarrisonArmyEdit _edited;
    orders::TGarrisonArmyEdit _reference;
};
