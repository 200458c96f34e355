#pragma once

#include "bigmap/CBigMapHotspots.h"
#include "city/MainScreenLinks.h"
#include "game/TurnServices.h"
#include "gui/framework/CMouseProtocol.h"

#include "2d/CCLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class EventListenerMouse;
class Sprite;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d
namespace cocostudio::timeline {
class ActionTimeline;
}

class CBigMapTipsInfo;
class CWorldMessageInfo;
class CCampFlagIcon;
class CCamp;
class CCity;
class CWork;

// The campaign's screen over the big map: the turn button with its continue marker, the day-length button,
// the day dial and the date, the status panel of the acting camp or the day, the satrap panel, the menu bar,
// the side list of the player's cities and marches, the chooser of several things under a tap, the tips box
// and the collapsible right panel. The turn loop and the main screen call it through their links; it is kept
// for the run once made.
class CBigMapUI : public cocos2d::Layer, public CMouseProtocol, public IBigMapCalls, public mainscreen::IBigMap {
public:
    static constexpr const char* kScreenFile = "res/layers/maxmapui.csb";
    static constexpr int kMarkerTag = 99;
    // Side-list modes.
    static constexpr int kArmyMode = 0;
    static constexpr int kCityMode = 1;
    // One button of the chooser: its label and whether it can be pressed.
    struct ChooserEntry {
        cocos2d::ui::Button* button = nullptr;
        std::string label;
        bool enabled = true;
    };

    // Null when the screen file cannot be read; the next call tries again.
    static CBigMapUI* getInstance();
    static CBigMapUI* existing();
    static void destroyInstance();

    bool init() override;

    // A loaded game: the map's pictures and geometries (once while loaded), the date listener (once), the
    // day length back to step 1 and the view on the player's capital.
    void loadMapResources();
    // The pictures and geometries again after a battle map gave them back (nothing while they are loaded).
    void reloadMapResources();
    // Closes the screen and gives every picture and geometry of the map back.
    void releaseMapResources();
    void purgeFrameLists();
    bool resourcesLoaded() const { return m_loaded != 0; }

    // mainscreen::IBigMap
    void openMapUI() override;
    void closeMapUI() override;
    void hideTurnPanel() override;
    void enableBackButtonOnFirstDay() override;
    void setSatrapPanel(CCity* city) override;
    void setSatrapPanelLockBack(CCity* city) override;
    void disableBackButton();

    // IBigMapCalls
    void showCampTurn(CCamp* camp) override { focusCamp(camp); }
    void setContinueMarker(bool shown) override;
    // The continue marker stands still while nobody is at the game (the map's drawer tells).
    void restMarks(bool resting);
    void refreshContinueControl() override { showStatusText(); }
    void setTurnButtonEnabled(bool enabled) override;
    void clearSatrapPanel() override { setSatrapPanel(nullptr); }
    void setCityAreaBlink(CCity*, bool) override {}
    void markEventCity(CCity* city) override;
    void clearCityMarks() override;
    void refreshSideList() override;
    void refreshSprites() override;

    void focusCamp(CCamp* camp);
    void showStatusText();
    void setDate(unsigned year, unsigned month, unsigned day) override;
    void onTurnDay(unsigned year, unsigned month, unsigned day);

    void setTurnPaused(int paused);

    // The log of world news: an entry of markup, or of plain text; emptied when the campaign is left.
    void addWorldMessage(const char* markup);
    void addWorldText(const char* text);
    void clearWorldMessages();

    // Tips: kind 0 markup, 1 plain text, at a window point (y up).
    void showTips(float x, float y, const char* text, int kind);
    void hideTips();
    // The chooser of several things under one tap; one thing is selected at once.
    void showChooserList(const std::vector<ChooserEntry>& entries);
    void showTargetChooser(const std::vector<BigMapHotspot>& hits);
    bool isChooserShown() const;
    void hideChooser();

    // Handlers; a null sender is a call from the program (no sound where the sound belongs to the click).
    void onTurnButton(cocos2d::Ref* sender);
    void onSpeedButton(cocos2d::Ref* sender);
    void onBackButton(cocos2d::Ref* sender);
    void onInfoMenuButton(cocos2d::Ref* sender);
    void onSystemMenuButton(cocos2d::Ref* sender);
    void onExpandRightPanel(cocos2d::Ref* sender);
    void onCollapseRightPanel(cocos2d::Ref* sender);
    void onChooserBackground(cocos2d::Ref* sender);
    void onChooserEntry(cocos2d::Ref* sender);
    // The wheel zooms the map, except over the right panel and over the chooser while it holds the days.
    using CMouseProtocol::onMouseScroll;
    virtual void onMouseScroll(cocos2d::EventMouse* event);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // The side list.
    void onOpenSideList(cocos2d::Ref* sender);
    void onCityModeBox(cocos2d::Ref* sender);
    void onArmyModeBox(cocos2d::Ref* sender);
    void closeSideList(cocos2d::Ref* sender);
    void onCentreButton(cocos2d::Ref* sender);
    void onSideListRow(cocos2d::Ref* sender);
    void placeSideListRow(int index, const char* text);

    int speedStep() const { return m_speedStep; }
    cocos2d::ui::Button* turnButton() const { return m_turnButton; }
    cocos2d::ui::Button* backButton() const { return m_backButton; }
    cocos2d::ui::ImageView* speedPicture() const { return m_speedPicture; }
    cocos2d::Node* markerHost() const { return m_markerHost; }
    cocos2d::Node* dayDial() const { return m_dayDial; }
    cocostudio::timeline::ActionTimeline* dialTimeline() const { return m_dialTimeline; }
    cocos2d::ui::Text* dateText() const { return m_dateText; }
    cocos2d::ui::Text* dayText() const { return m_dayText; }
    cocos2d::ui::Text* statusText() const { return m_statusText; }
    cocos2d::ui::Text* prestigeText() const { return m_prestige; }
    cocos2d::ui::Text* notorietyText() const { return m_notoriety; }
    CCampFlagIcon* statusFlag() const { return m_statusFlag; }
    cocos2d::Sprite* satrapPortrait() const { return m_portrait; }
    CBigMapTipsInfo* tips() const { return m_tips.get(); }
    CWorldMessageInfo* worldMessages() const { return m_messages.get(); }
    cocos2d::Node* chooserPanel() const { return m_chooser; }
    cocos2d::ui::ScrollView* chooserList() const { return m_chooserList; }
    // The panel at the right edge with its fold buttons; the automatic battle's viewer hides it while it runs.
    cocos2d::Node* rightPanel() const { return m_rightPanel; }
    cocos2d::ui::Layout* rightBody() const { return m_rightBody; }
    cocos2d::ui::Button* expandButton() const { return m_rightExpand; }
    cocos2d::ui::Button* collapseButton() const { return m_rightCollapse; }
    cocos2d::ui::Button* infoMenuButton() const { return m_infoMenuButton; }
    cocos2d::ui::Button* systemMenuButton() const { return m_systemMenuButton; }
    cocos2d::ui::Button* openListButton() const { return m_openListButton; }
    cocos2d::ui::Layout* sidePanel() const { return m_sidePanel; }
    cocos2d::ui::CheckBox* cityModeBox() const { return m_cityBox; }
    cocos2d::ui::CheckBox* armyModeBox() const { return m_armyBox; }
    cocos2d::ui::Button* centreButton() const { return m_centreButton; }
    cocos2d::ui::Text* centreText() const { return m_centreText; }
    cocos2d::Node* sideListContent() const { return m_sideContent; }
    const std::vector<cocos2d::ui::Button*>& sideListRows() const { return m_rowPool; }
    const std::vector<CCity*>& sideListCities() const { return m_cities; }
    const std::vector<CWork*>& sideListMarches() const { return m_armyWorks; }
    int sideListMode() const { return m_sideMode; }
    bool sideListShown() const { return m_sideShown != 0; }

private:
    CBigMapUI();
    ~CBigMapUI() override;

    void bindTurnArea(cocos2d::Node* panel);
    void bindStatusPanel(cocos2d::Node* panel);
    void bindSatrapPanel(cocos2d::Node* panel);
    void bindMenuBar(cocos2d::Node* panel);
    void bindRightPanel(cocos2d::Node* panel);
    void bindChooser(cocos2d::Node* panel);
    void bindSideList(cocos2d::Node* panel);
    void listenForTheWheel();
    void hideStatusParts();
    void showSatrapPortrait(CCity* city);
    // The capital's name or the leader's full name on the centre button; disabled for a camp without capital.
    void setCentreText();
    void selectModeBoxes(bool city, bool army);
    void setMenuButtonsEnabled(bool enabled);
    void emptyRowPool();
    void refreshCityRows(CCamp* camp);
    void refreshArmyRows(CCamp* camp);
    // Scaled map pixels of the capital's cell, false without a capital.
    bool capitalCentre(float& x, float& y) const;

    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Button* m_backButton = nullptr;
    cocos2d::ui::Text* m_dateText = nullptr;
    CCampFlagIcon* m_satrapFlag = nullptr;
    cocos2d::ui::Text* m_prestige = nullptr;
    cocos2d::ui::Text* m_notoriety = nullptr;
    cocos2d::Node* m_prestigeCaption = nullptr;
    cocos2d::Node* m_notorietyCaption = nullptr;
    cocos2d::ui::Button* m_turnButton = nullptr;
    cocos2d::ui::Button* m_speedButton = nullptr;
    int m_speedStep = 0;
    cocos2d::ui::ImageView* m_speedPicture = nullptr;
    cocos2d::Node* m_markerHost = nullptr;
    bool m_marksResting = false;
    cocos2d::Node* m_dayDial = nullptr;
    cocostudio::timeline::ActionTimeline* m_dialTimeline = nullptr;
    CCampFlagIcon* m_statusFlag = nullptr;
    cocos2d::ui::Text* m_statusText = nullptr;
    cocos2d::ui::Text* m_dayText = nullptr;
    CCamp* m_focusedCamp = nullptr;
    int m_loaded = 0;

    cocos2d::ui::ImageView* m_portraitFrame = nullptr;
    cocos2d::Sprite* m_portrait = nullptr;
    cocos2d::ui::Button* m_infoMenuButton = nullptr;
    cocos2d::ui::Button* m_systemMenuButton = nullptr;
    cocos2d::ui::Button* m_openListButton = nullptr;
    cocos2d::ui::Button* m_rightExpand = nullptr;
    cocos2d::ui::Button* m_rightCollapse = nullptr;
    cocos2d::ui::Layout* m_rightBody = nullptr;
    cocos2d::Node* m_rightPanel = nullptr;
    std::unique_ptr<CBigMapTipsInfo> m_tips;
    std::unique_ptr<CWorldMessageInfo> m_messages;

    cocos2d::Node* m_chooser = nullptr;
    cocos2d::ui::Button* m_chooserBack = nullptr;
    cocos2d::ui::Text* m_chooserTitle = nullptr;
    cocos2d::ui::ScrollView* m_chooserList = nullptr;
    cocos2d::ui::ImageView* m_chooserPicture = nullptr;
    // The hits the chooser's buttons point at, kept until the next chooser.
    std::vector<BigMapHotspot> m_chooserHits;

    cocos2d::ui::Layout* m_sidePanel = nullptr;
    cocos2d::ui::Button* m_sideClose = nullptr;
    cocos2d::ui::CheckBox* m_cityBox = nullptr;
    cocos2d::ui::CheckBox* m_armyBox = nullptr;
    cocos2d::ui::Button* m_centreButton = nullptr;
    cocos2d::ui::Text* m_centreText = nullptr;
    cocos2d::ui::ScrollView* m_sideScroll = nullptr;
    cocos2d::Node* m_sideContent = nullptr;
    std::vector<cocos2d::ui::Button*> m_rowPool;
    std::vector<CWork*> m_armyWorks;
    std::vector<CWork*> m_workScratch;
    std::vector<CCity*> m_cities;
    CCamp* m_sideCamp = nullptr;
    int m_sideShown = 0;
    int m_sideMode = kCityMode;

    cocos2d::EventListenerMouse* m_mouse = nullptr;
};
