#pragma once

#include "2d/CCLayer.h"
#include "bigmap/WorldDesk.h"
#include "city/WorldPickSession.h"
#include "common/Delegate.h"
#include "common/IdleWatch.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Sprite;
namespace extension {
class ScrollView;
}
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

class CCamp;
class CCampFlagIcon;
class CCity;
class CGameElementList;
class CTroops;
class CWork;
struct TIllustrationInfo;

// The campaign's main screen, the desk: the player's capital as a city scene, the city panel, the date line
// on the end-turn button, nine dynamic buttons for the camp's routine pages and the buttons around them. A
// singleton built from "maincity.csb" on first use and kept until the campaign is torn down; it also asks the
// ruler's questions of the turn. While it exists it is the desk the world screens ask (bigmap/WorldDesk).
class CMainUI : public cocos2d::Layer, public CMouseProtocol, public worlddesk::IDesk {
public:
    static constexpr const char* kScreenFile = "maincity.csb";
    static constexpr int kDynamicCount = 9;
    static constexpr int kDynamicFirstTag = 400;
    static constexpr int kRingTag = 99;
    // The tag of the first function button; the others follow.
    static constexpr int kFirstFunctionTag = 290;
    // The settings tabs the desk's settings button shows.
    static constexpr int kSettingsMask = 114;
    // The cities with an information page: ids up to this.
    static constexpr int kMaxInfoCityId = 58;
    // The sheet of the ring frames.
    static constexpr const char* kEffectSheet = worlddesk::kEffectSheet;

    // A text of the language table, by id.
    static const char* languageText(int id);

    // Built on first use; null (and nothing kept) when the screen file or a node of it is missing.
    static CMainUI* getInstance();
    // The screen when it is built, else null; never builds one.
    static CMainUI* existing();
    // Why the last build failed: the screen file and the node it lacks; empty after a good build.
    static const std::string& loadError();
    // The path of the screen file the next build reads (tests give a broken one); empty restores the shipped one.
    static void setScreenFileForTests(const std::string& name);

    bool init() override;
    // While the city scene is shown, its landscape fills the viewport (at least the window's size), and
    // the world screen under the desk is not drawn.
    bool coversWindow() const override;

    // ---- the player's camp, the one way the handlers reach it (null in observer mode or without a capital)
    static CCamp* playerCamp();
    static CCity* playerCapital();
    // The player's camp when it has a capital, else null: the commands on the camp refuse quietly without one.
    static CCamp* playerCampWithCapital();

    // ---- the command dispatcher: every command id of the desk, the menus and the big map, by hundreds
    static void runCommand(int id);
    void onHandOverAnswer(int answer);

    // ---- information tables
    using RowDelegate = galehold::IDelegate3<CGameElementList*, int, int*>;
    struct TableLayout {
        int kind = 0;
        int sortKey = -1; // -1: unsorted
        bool ascending = true;
        int rowSound = 0;
        bool confirmShown = false;
        bool selectAllEnabled = true;
    };
    // Tables 600 to 612 and the editors' tables 803 and 805.
    void openInformationTable(int id);
    // The general skill table to read: every named skill the table does not hide, in index order.
    void openSkillTable();
    void onEditItemRow(CGameElementList* table, int report, int* keepOpen);
    // The table filled, sorted and opened with the row delegate (taken over; null: none).
    static void openTable(CGameElementList* table, std::vector<void*> elements, const TableLayout& layout,
                          RowDelegate* rowDelegate, bool emptyLists = false);
    // The row delegate that opens the page of the first selected row with the table's rows to browse.
    static RowDelegate* detailRow(const char* page, std::vector<int> numbers = {});

    // ---- world-map picks and map browsing
    // The pick of commands 102, 500, 501 and 804 (nothing without what the command needs).
    void startCityPick(int command);
    // The cities a pick lets the player click on the map, and those its list offers.
    std::vector<CCity*> pickClickableCities(int command) const;
    std::vector<CCity*> pickListCities(int command) const;
    void endWorldPick(cocos2d::Ref* sender);
    void editCity(CCity* city);
    void startDiplomacyPick();
    void listDiplomacyCamps();
    void chooseDiplomacyCamp(CCamp* camp);
    void onEnvoyChosen(CGameElementList* table, int report, int* keepOpen);
    void browseWorldMap(int unused);
    void selectBrowsedCity(CCity* city);
    void showBrowsedCityDetails(cocos2d::Ref* sender);
    void endMapBrowse(cocos2d::Ref* sender);
    CCity* browsedCity() const { return m_browsedCity; }
    CCamp* diplomacyTarget() const { return m_diplomacyTarget; }
    int diplomacyAction() const { return m_diplomacyAction; }
    // The command whose pick holds the city manager's handlers, 0 when none.
    int pickCommand() const { return m_pickCommand; }

    // ---- system and activity items, the horse show
    void runSystemItem(int item);
    void onActivitiesItem(cocos2d::Ref* sender);
    // The horse show's question, put by the court's games master; yes opens the show.
    void askOpenHorseShow();
    void onHorseShowAnswer(int answer);

    // ---- city panel, date line and dynamic buttons
    void setCityInfoPanel(CCity* city);
    void showCityPanel(CCity* city) override { setCityInfoPanel(city); }
    void refreshCurrentCity();
    void refreshForCity(CCity* city);
    // After an edit page changed records behind the desk: the capital's panel (and the big map's satrap
    // panel), the function buttons and the rows of the person table the page was opened from.
    void refreshAfterEditing();
    int isFunctionAvailable(int kind) const;
    void layoutFunctionButtons();
    void refreshAppointmentMarker();
    static void setAttentionMarker(cocos2d::Node* node, bool on);
    static void setTreasureMarker(cocos2d::Node* node, bool on);
    static void setAlertMarker(cocos2d::Node* node, bool on);
    void setDateText(int year, int month);

    // ---- visibility, the per-frame step and leaving
    void hideForWorld() override;
    void backToMainScreen() override;
    void enterCity(CCity* city) override;
    void setPanelEmbedded(bool embed);
    void setInputBlocked(bool blocked);
    void updateFrame(float seconds) override;
    void askQuitGame();
    void onQuitAnswer(int answer);
    void returnToTitle(int answer) override;
    // Tears the campaign down and releases the main screen; nothing of it may be used afterwards.
    static void clearGameState();
    void showSupremeOfficeIllustration(std::function<void()> onClosed);
    void formatProclamationText(const TIllustrationInfo* info, char* buffer, int size);
    void onProclamationClosed();

    // ---- the turn's notifications
    // Adds the screen's handlers to the turn's lists; one already there (same screen, same handler) stays alone.
    void registerTurnListeners();
    void onPlayerTurnStart(unsigned year, unsigned month, unsigned day);
    // The city track of the month's season; a track of the same season already playing goes on.
    void playSeasonMusic(int year, int month) override;
    // Months 1..3 give 0, 4..6 give 2, 7..9 give 1, any other 3.
    static int seasonMusicIndex(int month);
    int cityMusicId() const { return m_cityMusicId; }
    // The talk box reminds of a money or food loan due within two months (overdue ones too).
    static void remindDueLoans();
    // The new-game popup at the first turn start where its language is spoken.
    static void showFirstNewGamePopup();
    void onPlayerTurnEnd(unsigned year, unsigned month, unsigned day);
    void onCampEvent(CCamp*) {}
    void onTextEvent(const char*) {}
    void onOtherDateEvent(unsigned, unsigned, unsigned) {}

    // ---- ruler titles and the supreme office; onClosed lets the turn go on
    void askTakeSupremeOffice(std::function<void()> onClosed);
    void askProclaimSupremeOffice(std::function<void()> onClosed);
    void askFoundCountry(std::function<void()> onClosed);
    void chooseTitleForProclamation(std::function<void()> onClosed);
    void chooseTitleForFounding(std::function<void()> onClosed);
    void chooseCountryTitle(CWork* owner, std::function<void()> onClosed);
    void chooseCountryTitleForOffice(std::function<void()> onClosed);
    // Fills the country title table for the player's camp; false when it cannot be shown.
    bool openCountryTitleTable(std::function<void(int titleId)> onChosen);

    // ---- the mouse hook
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // ---- buttons and panels
    // Kind 0 information, 1 events, 2 system, 3 activities.
    void openPanel(int kind);
    void closePanel(cocos2d::Ref* sender);
    void onInformationItem(cocos2d::Ref* sender);
    void onEventsItem(cocos2d::Ref* sender);
    void onSystemItem(cocos2d::Ref* sender);
    void onPanelItem(int item);
    void onDetailedButton(cocos2d::Ref* sender);
    void onTaskDetailButton(cocos2d::Ref* sender);
    void onDynamicButton(cocos2d::Ref* sender);
    void onFunctionButton(cocos2d::Ref* sender);
    void onSatrapIcon(cocos2d::Ref* sender) override;
    void onCampButton(cocos2d::Ref* sender);
    void onResourceDetailButton(cocos2d::Ref* sender);
    void onPetitionButton(cocos2d::Ref* sender);
    void onEventsButton(cocos2d::Ref* sender);
    void onSystemButton(cocos2d::Ref* sender);
    void onActivitiesButton(cocos2d::Ref* sender);
    void onInformationButton(cocos2d::Ref* sender);
    void onMapButton(cocos2d::Ref* sender);
    void onOutCityButton(cocos2d::Ref* sender);
    void onCampItemButton(cocos2d::Ref* sender);
    void onUpgradeButton(cocos2d::Ref* sender);
    void onZoomToggle(cocos2d::Ref* sender);
    // The troop dispatch from a city, its force attacking the target the screen names (nothing without a city).
    void openMilitaryUI(CCity* city);
    // The dispatch screen's result: the leader marches on the screen's target with a copy of the force.
    void onDispatchResult(const CTroops& troops, CCity* joint0, CCity* joint1);

    // For the callers that fill or read the panel, and for checks.
    CCity* currentCity() const { return m_currentCity; }
    cocos2d::Node* cityPanel() const { return m_cityPanel; }
    cocos2d::Node* cityInfoNode() const { return m_cityInfo; }
    cocos2d::Node* functionNode() const { return m_funcNode; }
    cocos2d::Node* turnNode() const { return m_turnNode; }
    cocos2d::Node* openPanel() const { return m_openPanel; }
    void setOpenPanel(cocos2d::Node* panel) { m_openPanel = panel; }
    cocos2d::ui::Layout* inputBlocker() const { return m_inputBlocker; }
    cocos2d::ui::Text* yearText() const { return m_year; }
    cocos2d::ui::Text* panelText(const std::string& name) const;
    cocos2d::ui::Button* button(const std::string& name) const;
    cocos2d::ui::Button* functionButton(int tag) const;
    cocos2d::ui::Button* dynamicButton(int index) const;
    int dynamicNewFlag(int index) const;
    void setDynamicNewFlag(int index, int flag);
    const std::vector<int>& shownDynamicButtons() const { return m_shownDynamic; }

private:
    struct DynamicButton {
        int newFlag = 1;
        cocos2d::ui::Button* button = nullptr;
    };
    class RulerScreens;
    class FightTitleChooser;

    CMainUI();
    ~CMainUI() override;
    bool findNodes(cocos2d::Node* root, const char* path);
    void bindControls();
    void buildSceneViewport();
    void fillPanelTexts(CCity* city);
    bool anyNewFunction() const;
    // The question box of the camp's im-office holder; the answer handler gets 0 or 1.
    void askRulerQuestion(int textId, std::function<void(int)> onAnswer);
    // The talk box of the camp's ds officer, of the narrator (general 9000), and the query box of the leader.
    void showCampTalk(int textId);
    void showNarratorTalk(int textId);
    void askCommandQuestion(int textId, void (CMainUI::*onAnswer)(int));
    void moveCapital();
    void choosePolicyCity();
    void openSubCamps();
    void openNewItemTable();
    void openCityPickList(int command);
    std::vector<CCity*> pickCities(int command, bool forList) const;
    // The city manager's handlers back, the world screen closed: the pick is over.
    void finishPick();
    void onCityPicked(CCity* city);
    // A browse of the map gives its handlers back before a pick takes them.
    void leaveBrowse();
    void closePanelQuietly();

    cocos2d::extension::ScrollView* m_viewport = nullptr;
    // Whether anybody is at the game: the city scene rests while nobody is.
    IdleWatch m_idle;
    bool m_resting = false;
    cocos2d::Node* m_cityInfo = nullptr;
    cocos2d::Node* m_cityPanel = nullptr;
    cocos2d::Node* m_funcNode = nullptr;
    cocos2d::Node* m_turnNode = nullptr;
    cocos2d::ui::ImageView* m_satrapIcon = nullptr;
    cocos2d::Sprite* m_satrapPortrait = nullptr;
    CCampFlagIcon* m_campFlag = nullptr;
    CCity* m_currentCity = nullptr;
    std::vector<std::pair<std::string, cocos2d::ui::Text*>> m_texts;
    std::vector<std::pair<std::string, cocos2d::ui::Button*>> m_buttons;
    std::array<cocos2d::ui::Button*, 9> m_functionButtons{};
    cocos2d::ui::Button* m_appointment = nullptr;
    cocos2d::ui::Button* m_treasure = nullptr;
    cocos2d::ui::Text* m_year = nullptr;
    cocos2d::ui::CheckBox* m_zoom = nullptr;
    cocos2d::ui::ImageView* m_resourceNode = nullptr;
    cocos2d::Node* m_openPanel = nullptr;
    cocos2d::ui::Layout* m_inputBlocker = nullptr;
    cocos2d::ui::ImageView* m_tipImage = nullptr;
    int m_cityMusicId = -1;
    // 4: no season's track is playing.
    int m_cityMusicSeason = 4;
    std::array<DynamicButton, kDynamicCount> m_dynamic{};
    std::vector<int> m_shownDynamic;
    std::unique_ptr<RulerScreens> m_rulerScreens;
    CCity* m_browsedCity = nullptr;
    CCamp* m_diplomacyTarget = nullptr;
    int m_diplomacyAction = 0;
    int m_pickCommand = 0;
    // The world-map pick of the city or camp commands.
    WorldPickSession m_pick;
    // The records changed since the panel was last drawn: the next frame redraws it once.
    int m_recordsListener = 0;
    bool m_recordsChanged = false;
};
