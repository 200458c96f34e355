#pragma once

#include "city/WorldPickSession.h"
#include "common/Delegate.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <functional>
#include <vector>

class CCity;
class CGameElementList;

namespace cocos2d {
class Ref;
namespace ui {
class Button;
class CheckBox;
class Layout;
class ScrollView;
class Slider;
class Text;
} // namespace ui
} // namespace cocos2d

// The standing policy of one of the player's cities other than the capital (tab page kind 2): entrusted to
// the strategic AI or under direct control, the development targets, the food and money reserves, the taxes,
// the attack and transport targets with what to send, the army rows with their amounts and the employ flag.
// Confirming writes the city's policy block and tax rates and may copy parts of them to the player's other
// cities of the main sub-camp.
class CPolicyUI : public TabPageBase<CPolicyUI> {
    friend class TabPageBase<CPolicyUI>;

public:
    static constexpr const char* kScreenFile = "specail_policy.csb";
    static constexpr int kPageKind = 2;
    // The map-style frame's row that holds this page alone.
    static constexpr int kMapFrameRow = 29;
    static constexpr int kAttackPickMode = 34;
    static constexpr int kCityPickMode = 41;
    static constexpr int kRows = 8;
    static constexpr int kArmyRows = 10;
    static constexpr int kFixedArmyRows = 7;
    static constexpr int kMaxArmyAmount = 50000;
    static constexpr int kMaxTaxPercent = 70;
    static constexpr int kNoneText = 8299;
    static constexpr int kTaxText = 8771;
    static constexpr int kLevelText = 2314;
    static constexpr int kNoSatrapText = 1810;
    static constexpr int kAppliedTexts[2] = {8305, 8306};
    static constexpr int kRowsAddedText = 9135;
    static constexpr int kAppliedVoice = 37;
    // Where the employ and transport panels rest below the army panel, and how far fewer rows raise them.
    static constexpr float kLowerPanelsY = 112.69f;
    static constexpr float kRaisedForNoRows = 532.5f;
    static constexpr float kRaisedForFewRows = 106.5f;

    // The fixed army rows and what the player's camp must know for each (0: nothing).
    struct FixedArmyRow {
        int armyType;
        int tech1;
        int tech2;
    };
    static constexpr FixedArmyRow kFixedRows[kFixedArmyRows] = {{1, 0, 0},   {13, 0, 0},  {25, 0, 0}, {2, 27, 80},
                                                                {14, 32, 31}, {26, 35, 0}, {31, 29, 0}};
    // The city special attributes that bring an army row, with its army type, in the order rows are given.
    struct AttributeArmy {
        int attributeId;
        int armyType;
    };
    static constexpr AttributeArmy kAttributeArmies[15] = {
        {179, 9},  {180, 17}, {181, 7},  {182, 4},  {183, 18}, {184, 6},  {185, 16}, {186, 15},
        {187, 27}, {188, 5},  {189, 19}, {190, 3},  {191, 29}, {192, 8},  {193, 28}};

    // The tax percent a stored rate shows (a rate of 0.15 shows 15).
    static int shownTaxPercent(float rate);
    // The percent the changes check reads a stored rate as, in single precision as the rate was stored.
    static int storedTaxPercent(float rate);
    // A development target scaled from one level maximum to another, in single precision.
    static int scaledTarget(int target, int fromMaximum, int toMaximum);

    ~CPolicyUI() override;

    // ---- the page slots
    void attachPage(int frameValue, CCity* city, int value2) override;
    void hidePage() override {}
    void resetPage() override {}
    void confirmPage(int tabIndex) override;
    void closePage(cocos2d::Ref* sender, int tabIndex) override;
    void refreshPage() override;
    bool confirmAllowed() const override;

    // The page alone in the single-page frame on the city, for a march that garrisoned it: onClosed once the
    // player confirms or leaves. Without the page it is called at once.
    static void openForMarch(CCity* city, std::function<void()> onClosed);

    // Whoever waits for the page (a march that garrisoned a city) installs this; the page deletes the one
    // installed before and keeps the new one until it is called.
    void setCloseDelegate(galehold::IDelegate1<int>* delegate);
    bool hasCloseDelegate() const { return !m_closeDelegate.empty(); }

    // ---- what the page shows and does
    void showCity(CCity* city);
    void clearPage();
    bool hasChanges() const;
    void applyPolicy();

    // The one handler of the mode, send, employ and army send boxes.
    void onCheckBox(cocos2d::ui::CheckBox* box);
    void onEntrustedClicked();
    void onDirectClicked();
    void onDevelopmentButton(int row);
    void onDevelopmentPadResult(int value);
    void onDevelopmentSlider(int row, int percent);
    void onTaxSlider(bool money, int percent);
    void onArmyButton(int row);
    void onArmyPadResult(int value);
    void onArmySlider(int row, int percent);
    void onAddRowsClicked();
    void onArmyTypesChosen(CGameElementList* table, int answer, int* keepOpen);
    void onRemoveRowsClicked();
    void onChooseAttackTarget();
    void onClearAttackTarget();
    void onChooseTransportTarget();
    void onClearTransportTarget();
    void onChooseCity();
    void chooseAttackTarget(CCity* city);
    void chooseTransportTarget(CCity* city);
    void chooseCity(CCity* city);

    // The army types the add table offers for the current city, ascending.
    std::vector<int> offeredArmyTypes() const;
    // The cities each picker offers.
    std::vector<CCity*> attackCandidates() const;
    std::vector<CCity*> transportCandidates() const;
    std::vector<CCity*> cityCandidates() const;

    // ---- reading the page (tests and the frame)
    CCity* currentCity() const { return m_city; }
    CCity* attackTarget() const { return m_attackTarget; }
    CCity* transportTarget() const { return m_transportTarget; }
    int pendingValue(int row) const { return m_values[static_cast<std::size_t>(row)]; }
    int moneyTaxPercent() const { return m_moneyTax; }
    int foodTaxPercent() const { return m_foodTax; }
    int armyType(int row) const { return m_armyTypes[static_cast<std::size_t>(row)]; }
    int armyAmount(int row) const { return m_armyAmounts[static_cast<std::size_t>(row)]; }
    int fixedArmyRows() const { return m_fixedCount; }
    int nonEmptyArmyRows() const;
    const WorldPickSession& session() const { return m_session; }

    cocos2d::ui::CheckBox* entrustedBox() const { return m_entrusted; }
    cocos2d::ui::CheckBox* directBox() const { return m_direct; }
    cocos2d::ui::CheckBox* copyBox(int n) const { return m_copy[static_cast<std::size_t>(n)]; }
    cocos2d::ui::CheckBox* sendFoodBox() const { return m_sendFood; }
    cocos2d::ui::CheckBox* sendMoneyBox() const { return m_sendMoney; }
    cocos2d::ui::CheckBox* employBox() const { return m_employ; }
    cocos2d::ui::Slider* developmentSlider(int row) const { return m_devSliders[static_cast<std::size_t>(row)]; }
    cocos2d::ui::Button* developmentButton(int row) const { return m_devButtons[static_cast<std::size_t>(row)]; }
    cocos2d::ui::Slider* taxSlider(bool money) const { return money ? m_moneySlider : m_foodSlider; }
    cocos2d::ui::Layout* armyRow(int row) const { return m_army[static_cast<std::size_t>(row)].layout; }
    cocos2d::ui::Slider* armySlider(int row) const { return m_army[static_cast<std::size_t>(row)].slider; }
    cocos2d::ui::Button* armyButton(int row) const { return m_army[static_cast<std::size_t>(row)].button; }
    cocos2d::ui::CheckBox* armySendBox(int row) const { return m_army[static_cast<std::size_t>(row)].send; }
    cocos2d::ui::Text* armyName(int row) const { return m_army[static_cast<std::size_t>(row)].name; }
    cocos2d::ui::Button* addRowsButton() const { return m_addRows; }
    cocos2d::ui::Button* removeRowsButton() const { return m_removeRows; }
    cocos2d::ui::Button* cityButton() const { return m_cityButton; }
    cocos2d::ui::Button* chooseTargetButton() const { return m_chooseTarget; }
    cocos2d::ui::Button* chooseTransportButton() const { return m_chooseTransport; }
    cocos2d::ui::ScrollView* scrollView() const { return m_scroll; }
    cocos2d::Node* employPanel() const { return m_employPanel; }
    cocos2d::Node* transportPanel() const { return m_transportPanel; }
    // The words a text at a path below the scroll view shows ("" when there is none).
    std::string textAt(std::initializer_list<int> path) const;

protected:
    bool buildPage() override;
    void onConfirm() override { applyPolicy(); }

private:
    struct ArmyRowWidgets {
        cocos2d::ui::Layout* layout = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::ui::Slider* slider = nullptr;
        cocos2d::ui::Text* garrison = nullptr;
        cocos2d::ui::Button* button = nullptr;
        cocos2d::ui::CheckBox* send = nullptr;
    };

    CPolicyUI() = default;

    void showCityHeader();
    void showDevelopmentRows();
    void showDevelopmentRow(int row);
    void showTaxes();
    void showAttackTarget();
    void showTransportTarget();
    int loadArmyRows();
    void showArmyRows();
    void drawArmyRow(int row);
    void updateArmyRowAccess(bool entrusted);
    void applyConscriptionAccess(bool entrusted);
    void layoutLowerPanels(int rows);
    void setPolicyControlsEnabled(bool enabled);
    void updateFrameButton();
    void callCloseDelegate();
    void scrollToTop();
    void centreInFrame();
    void beginPick(int mode, const std::vector<CCity*>& eligible, std::function<void(CCity*)> onChosen,
                   std::function<void()> onList);
    void openCityTable(const std::vector<CCity*>& cities, CCity* preselected, std::function<void(CCity*)> onChosen);
    void endPick();

    int currentLevel(int row) const;
    int levelMaximum(int row) const;
    int storedValue(int row) const;
    int levelBonus(int row) const;
    bool entrusted() const;
    bool hasTransportTarget() const { return m_transportTarget != nullptr; }

    CCity* m_city = nullptr;
    CCity* m_attackTarget = nullptr;
    CCity* m_transportTarget = nullptr;
    std::array<int, kRows> m_values{};
    int m_moneyTax = 0;
    int m_foodTax = 0;
    std::array<int, kArmyRows> m_armyTypes{};
    std::array<int, kArmyRows> m_armyAmounts{};
    int m_fixedCount = 0;
    int m_pendingButton = -1;
    int m_pendingArmyRow = -1;
    galehold::COwnedDelegate<int> m_closeDelegate;
    WorldPickSession m_session;

    cocos2d::ui::ScrollView* m_scroll = nullptr;
    cocos2d::ui::Button* m_cityButton = nullptr;
    cocos2d::ui::CheckBox* m_entrusted = nullptr;
    cocos2d::ui::CheckBox* m_direct = nullptr;
    cocos2d::ui::Slider* m_moneySlider = nullptr;
    cocos2d::ui::Slider* m_foodSlider = nullptr;
    std::array<cocos2d::ui::CheckBox*, 4> m_copy{};
    cocos2d::ui::Button* m_chooseTarget = nullptr;
    cocos2d::ui::Button* m_clearTarget = nullptr;
    std::array<cocos2d::ui::Button*, kRows> m_devButtons{};
    std::array<cocos2d::ui::Slider*, kRows> m_devSliders{};
    cocos2d::ui::CheckBox* m_sendFood = nullptr;
    cocos2d::ui::CheckBox* m_sendMoney = nullptr;
    std::array<ArmyRowWidgets, kArmyRows> m_army{};
    cocos2d::ui::Button* m_addRows = nullptr;
    cocos2d::ui::Button* m_removeRows = nullptr;
    cocos2d::Node* m_employPanel = nullptr;
    cocos2d::ui::CheckBox* m_employ = nullptr;
    cocos2d::Node* m_transportPanel = nullptr;
    cocos2d::ui::Button* m_chooseTransport = nullptr;
    cocos2d::ui::Button* m_clearTransport = nullptr;
};
