#pragma once

#include "2d/CCLayer.h"
#include "city/MilitaryLinks.h"
#include "general/CArmyUnit.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CCity;
class CGeneral;
class CGeneralListVertical;
class CMyCheckBox;
class CTroops;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The transport page (tab page kind 12): an escort carries money, food, soldiers and captives from one of
// the camp's cities to another it reaches by road.
class CTransportUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "internal_transport.csb";
    static constexpr int kHelpGuide = 2;
    static constexpr int kPageKind = 12;
    static constexpr int kUnits = 6;
    static constexpr int kMoneyLimit = 300000;
    static constexpr int kFoodLimit = 1000000;
    static constexpr int kUnitSoldierLimit = 20000;
    static constexpr int kShortFoodText = 1813;
    static constexpr int kIllustration = 53;
    static constexpr int kMapFrameRow = 31;

    // What the page hands over on confirm: the choice the transport flow takes, its third value the road
    // steps and its fourth the return flag (1: the escort comes back).
    using Result = militaryui::TTransportChoice;
    using ResultHandler = std::function<void(const Result&)>;

    static CTransportUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();
    // The transport flow's page: installed as the flow's page while the window's screens are.
    static void installFlowPage(bool on);
    // The cities a city can send to: the owner's other cities it reaches by road through the owner's land.
    static void collectTargets(std::vector<CCity*>& list, CCity* city);
    // Marks for the safety of the two cities and for an arrival share.
    static int safetyMarks(int sourceSafety, int targetSafety);
    static int arrivalMarks(float share);

    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tabIndex) override;
    void hidePage() override;
    void confirmPage(int tabIndex) override;
    void closePage(cocos2d::Ref* sender, int tabIndex) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // The flow's opening: the page alone in the single-page frame on both cities; the handler gets the
    // result, or a result without troops when the page closes without one.
    void openForFlow(CCity* source, CCity* target, ResultHandler handler);

    // What the controls do, for the buttons and the tests alike.
    void pickSource(CCity* city);
    void pickTarget(CCity* city);
    void chooseEscort(CGeneral* general);
    void onMoneyEntered(int value);
    void onFoodEntered(int value);
    // The food pad's least and greatest value.
    std::pair<int, int> foodPadRange() const;
    int moneyPadMaximum() const;
    // A garrison unit's men taken into the first empty row (nothing when all six hold men).
    void addUnit(const CArmyUnit& unit, int soldiers);
    void removeUnit(int row);
    void setCaptives(const std::vector<CGeneral*>& captives);
    void setReturnTicked(bool ticked);
    bool startTransport();

    CCity* sourceCity() const { return m_source; }
    CCity* targetCity() const { return m_target; }
    // The button that opens the table of cities to carry to.
    cocos2d::Node* targetButton() const;
    CGeneral* escort() const { return m_escort; }
    int requiredFood() const { return m_requiredFood; }
    int extraFood() const { return m_extraFood; }
    const CArmyUnit& unit(int row) const { return m_units[static_cast<std::size_t>(row)]; }
    CGeneralListVertical* list() const { return m_list; }
    std::string panelText(int tag) const;
    std::string infoText(int tag) const;
    bool confirmAllowed() const;
    std::string illustrationText() const { return m_caption; }

private:
    CTransportUI() = default;
    bool initPage();
    void reset();
    void refresh();
    void fillGeneralList();
    void updateUnitCount();
    void showUnitRows();
    void openSourceTable();
    void openTargetTable();
    void openCityTable(const std::vector<void*>& cities, CCity* chosen, void (CTransportUI::*pick)(CCity*));
    void openUnitTable();
    void openCaptiveTable();
    void openMoneyPad();
    void openFoodPad();
    void answerFlow(const Result& result);
    int totalSoldiers() const;
    int sourceFood() const;
    cocos2d::ui::Text* panelTextNode(int tag) const;
    void writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const;

    CGeneralListVertical* m_list = nullptr;
    std::vector<std::pair<CCity*, int>> m_routes;
    std::vector<CGeneral*> m_captives;
    CCity* m_source = nullptr;
    CCity* m_target = nullptr;
    int m_routeSteps = -1;
    int m_money = 0;
    int m_extraFood = 0;
    int m_requiredFood = 0;
    std::array<CArmyUnit, kUnits> m_units{};
    CGeneral* m_escort = nullptr;
    CMyCheckBox* m_returnBox = nullptr;
    MyRichText* m_unitCount = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_info = nullptr;
    cocos2d::Node* m_tip = nullptr;
    ResultHandler m_handler;
    ResultHandler m_flowHandler;
    const CArmyUnit* m_pickedUnit = nullptr;
    std::string m_caption;
};
