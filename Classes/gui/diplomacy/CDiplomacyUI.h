#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "world/CityClickGuard.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class MyRichText;
class CGameItem;
struct TItemHolderRecord;
struct DiplomacyResult;

namespace cocos2d::ui {
class Button;
class CheckBox;
class Slider;
class Text;
class Widget;
} // namespace cocos2d::ui

// The envoy's audience at another camp's court: seven pages of offers and demands under a row of tabs, up to
// five actions a visit, each settled by the envoy's work when confirmed (the joint attack by the screen).
// Closing hands the result record back to whoever opened the screen for it.
class CDiplomacyUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "diplomacy.csb";
    static constexpr int kPages = 7;
    static constexpr int kFirstPagePanel = 602;
    static constexpr int kMissionIllustration = 69;
    static constexpr int kJointAttackIllustration = 123;
    static constexpr int kRemainingTag = 729;

    static CDiplomacyUI* getInstance();
    static void destroyInstance();

    // ---- what the rest of the game calls
    // Stores the pair and starts the envoy's work toward the camp.
    void prepareMission(CGeneral* envoy, CCamp* target);
    // The illustration of the envoy's departure, with its caption and report line.
    void announceMission();
    // The envoy has arrived: the screen opens on the gift page for the record; the callback hears of the close.
    void openForResult(CGeneral* envoy, CCamp* target, DiplomacyResult* record,
                       std::function<void(DiplomacyResult*)> onClosed);
    void showDiplomacy(CGeneral* envoy, CCamp* target);
    void resetPage() { m_page = 0; }

    // ---- the controls
    void selectPage(int kind);
    void onConfirm();
    void onClose();
    void openInput(int which);
    void onMoneyEntered(int value);
    void onFoodEntered(int value);
    void onItemChosen(CGameElementList* table, int answer, int* keepOpen);
    void onMonthsOption(int tag);
    void openTechList(int side);
    void onTechChosen(CGameElementList* table, int answer, int* keepOpen);
    // The joint attack's target on the world map (only the candidates clickable), or from its list.
    void pickTargetCity();
    void openTargetCityList();
    void onTargetCityChosen(CCity* city);
    void onCityPickClosed();
    bool pickingTargetCity() const { return m_pickHandlers.has_value(); }

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // ---- what the page shows
    bool canConfirm(int kind) const;
    float chance() const;
    int currentPage() const { return m_page; }
    int remainingActions() const { return m_remaining; }
    bool jointAttackAttempted() const { return m_attempted; }
    CCity* targetCity() const { return m_targetCity; }
    CCity* launchingCity() const { return m_launchingCity; }
    int offeredTech() const { return m_offeredTech; }
    int requestedTech() const { return m_requestedTech; }
    void setOffer(int money, int food);
    void setTechs(int offered, int requested);
    cocos2d::ui::CheckBox* tab(int kind) const;
    cocos2d::Node* pagePanel(int kind) const;
    cocos2d::ui::Button* confirmButton() const { return m_confirm; }
    CGeneralListVertical* captiveList() const { return m_captives; }
    cocos2d::ui::Slider* successBar() const { return m_bar; }
    cocos2d::ui::Text* headerText(int tag) const;
    std::string pageText(int kind, std::initializer_list<int> path) const;
    std::string richWords(int kind, int row) const;

private:
    CDiplomacyUI() = default;
    ~CDiplomacyUI() override;
    bool initScreen();
    bool buildPages();
    void bindTouch(cocos2d::Node* page, int tag, int which);
    void updatePageTabs();
    void updateChance();
    void refreshAll();
    void refreshOffers();
    void refreshHeader();
    void refreshGoods(cocos2d::Node* page, int moneyRow, int foodRow, int itemImage);
    void refreshGiftPage();
    void refreshRansomPage();
    void fillCaptiveList();
    void refreshCaptiveCount();
    std::vector<CGeneral*> chosenCaptives() const;
    void refreshAlliancePage();
    void refreshBreakAlliancePage();
    void refreshCapitulationPage();
    void refreshTechExchangePage();
    void showTechSlot(int tech, int value, cocos2d::Node* slot);
    void refreshJointAttackPage();
    void refreshTargetCityPanel();
    void refreshJointAttackTerms();
    void setRemainingActions(int n);
    void clearOffers();
    void requestJointAttack();
    void hideScreen();
    CCamp* envoyCamp() const;
    CCity* envoyCapital() const;
    int chosenItemId() const;
    int chosenItemCount() const { return m_item ? 1 : 0; }
    int allianceState() const;

    CGeneral* m_envoy = nullptr;
    CCamp* m_target = nullptr;
    DiplomacyResult* m_record = nullptr;
    std::function<void(DiplomacyResult*)> m_onClosed;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_header = nullptr;
    cocos2d::ui::Button* m_confirm = nullptr;
    cocos2d::ui::Slider* m_bar = nullptr;
    cocos2d::Node* m_tip = nullptr;
    std::array<CGeneralHead*, 2> m_heads{};
    std::array<std::pair<cocos2d::ui::CheckBox*, cocos2d::Node*>, kPages> m_pages{};
    std::array<MyRichText*, 1> m_giftLine{};
    CGeneralListVertical* m_captives = nullptr;
    std::array<MyRichText*, 4> m_breakLines{};
    std::array<MyRichText*, 10> m_capitulationLines{};
    int m_page = -1;
    int m_money = 0;
    int m_food = 0;
    CGameItem* m_item = nullptr;
    std::vector<TItemHolderRecord> m_itemChoices;
    int m_monthsOption = -1;
    int m_techSide = 0;
    int m_offeredTech = 0;
    int m_requestedTech = 0;
    CCity* m_targetCity = nullptr;
    CCity* m_launchingCity = nullptr;
    bool m_attempted = false;
    bool m_success = false;
    int m_remaining = 0;
    std::optional<CCityClickGuard> m_pickHandlers;
};
