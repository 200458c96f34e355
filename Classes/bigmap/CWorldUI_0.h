#pragma once

#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include "2d/CCLayer.h"

#include <functional>
#include <memory>
#include <vector>

class CCamp;
class CCity;
class CWorldDetailInfo;
class CWorldMapUI;

namespace cocos2d {
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// The world screen: the strategic map of cities with the display options, the two filter boxes, the selection
// panel naming what the player picked, the confirm and close buttons and a step hint. Screens that need a city
// (or a pair of cities or camps) picked install their delegates and call show with their mode.
//
// It also carries the campaign's clock: from init on, onWorldTick runs every 0.1 s on the engine's scheduler,
// shown or hidden, and steps the main screen, the turn, the missions and the NPC tasks in that order. One
// screen exists, a child of the public layer, from its first use until the game is left.
class CWorldUI_0 : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "res/layers/world.csb";
    static constexpr int kHelpGuide = 34;
    static constexpr float kTickSeconds = 0.1f;
    // The modes whose confirm button shows (with texts 676 and 1026); the others hide it.
    static constexpr int kBrowseMode = 34;
    static constexpr int kTransportMode = 35;
    static constexpr int kOptionRows = 9;

    using RefDelegate = galehold::IDelegate1<cocos2d::Ref*>;
    using IntDelegate = galehold::IDelegate1<int>;

    // Created and set up on the first call; null when the set-up fails.
    static CWorldUI_0* getInstance();
    static CWorldUI_0* existing();
    // The game's exit: stops the clock, takes the screen off the public layer and drops it (the next game makes
    // a new one).
    static void destroyInstance();
    // Takes the screen's clock off the scheduler.
    static void stopWorldTick(CWorldUI_0* screen);

    bool init() override;
    // Binds the city buttons and markers of the campaign in play to the map (the world section's scene).
    void bindCampaign();
    // Each frame: the map's tooltip and its follow of the big map's view.
    void update(float dt) override;
    // The campaign clock's callback.
    void onWorldTick(float dt);

    // ---- opening and closing
    void show(int mode);
    void close();
    // The neutral state: no pick, no hint, filter button on, display preset of row 0, no selection panel.
    void clearSelection();
    // Below 0 hides the hint; 0 shows the general hint picture, n above 0 hint n.
    void showStepHint(int n);
    void disableFilterButton();
    void setConfirmEnabled(bool enabled);
    void setDetailButtonEnabled(bool enabled);
    void hideCloseButton(bool hidden);

    // ---- the selection panel (kind 0..2 picks the captions)
    void showCampPair(CCamp* a, CCamp* b, int kind);
    // The detail button is enabled only when both cities are given.
    void showCityPair(CCity* a, CCity* b, int kind);
    void setPairCaptions(int textA, int textB);
    void showSubcampLegend(int a, int b);
    // Both sub-camp legends hidden and their buttons unbound (a pick of sub-camp cities is over).
    void hideSubcampLegend();

    // ---- callers' delegates; each is owned by the screen, and null clears it
    void setCloseDelegate(RefDelegate* delegate);
    void setCancelDelegate(RefDelegate* delegate);
    // The confirm button's delegate (the "detail" action of a browse).
    void setConfirmDelegate(RefDelegate* delegate);
    // Called with 1 by the detail button and 2 by the cancel button.
    void setDetailDelegate(IntDelegate* delegate);
    // The list button's callback: stored for the caller, emptied by clearSelection.
    void setSelectionCallback(std::function<void()> callback) { m_selectionCallback = std::move(callback); }
    const std::function<void()>& selectionCallback() const { return m_selectionCallback; }
    // The sub-camp count legend's two buttons call it with 1 and 0.
    void setLegendCallback(std::function<void(int)> callback) { m_legendCallback = std::move(callback); }
    // The pick (browse) flag: while set, a click on the map in display mode 1 selects a camp.
    void setPickMode(bool on) { m_pickMode = on; }
    bool pickMode() const { return m_pickMode; }
    // The return flag: set while a button's delegate runs; returnToCity acts only then.
    bool isHandlingButton() const { return m_handlingButton; }

    // ---- city and world news
    // A line of world news (code-list markup) for the big map's log.
    static void addWorldMessage(const char* text);
    // Moves the world news the records queued into the big map's log and empties the queue.
    static void deliverWorldMessages();
    void showCityDetail(CCity* city);
    void returnToCity(CCity* city);
    // The month listener: the month's heading lines in the world log.
    void onMonthStart(CCamp* camp);

    // ---- the option rows: 0..2 the city display mode 1..3, 3..8 the overlays (rows by index, tag = 7 + row)
    void setOption(int row, bool on);
    bool isOptionOn(int row) const;
    void applyOption(int row);
    void applyModePreset(int row);
    void refreshCityMode();
    // 0..9 marks the cities of a disaster kind, 100..105 those of an NPC group; anything else clears.
    void applyFilter(int code);

    // ---- the buttons and boxes (public so that tests press them as the player does)
    void onCloseButton(cocos2d::Ref* sender);
    void onCancelButton(cocos2d::Ref* sender);
    void onDetailButton(cocos2d::Ref* sender);
    void onConfirmButton(cocos2d::Ref* sender);
    void openDisplayBox();
    // kind 1 the NPC filter, 2 the city filter.
    void openFilterBox(int kind);
    void onDisplayCheckClicked(cocos2d::ui::CheckBox* check);
    // The box's cancel button (tag 2) closes without applying; any other button applies the checks.
    void closeDisplayBox(cocos2d::ui::Button* button);
    void onFilterCheckClicked(cocos2d::ui::CheckBox* check);
    void onFilterConfirm();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // ---- read access for callers and tests
    cocos2d::ui::Button* confirmButton() const { return m_confirmButton; }
    cocos2d::ui::Button* detailButton() const { return m_detailButton; }
    cocos2d::ui::Button* cancelButton() const { return m_cancelButton; }
    cocos2d::ui::Button* filterButton() const { return m_filterButton; }
    cocos2d::ui::Button* closeButton() const { return m_closeButton; }
    cocos2d::ui::Text* pairValue(int side) const { return side == 0 ? m_value1 : m_value2; }
    cocos2d::ui::Text* pairCaption(int side) const { return side == 0 ? m_caption1 : m_caption2; }
    cocos2d::Node* selectionPanel() const { return m_selectionPanel; }
    cocos2d::Node* selectBox() const { return m_selectBox; }
    cocos2d::ui::ImageView* stepHintImage() const { return m_stepHint; }
    CWorldDetailInfo* detailInfo() const { return m_detailInfo.get(); }
    CWorldMapUI* mapNode() const { return m_mapNode; }
    // The city buttons' layer of the map (the world map node's screen file).
    cocos2d::Node* mapRoot() const;
    // Check box tag of the open select box, or null.
    cocos2d::ui::CheckBox* selectBoxCheck(int tag) const;
    cocos2d::ui::Button* selectBoxButton(int tag) const;
    // The city display mode the last refresh gave the city manager (0..3).
    int cityDisplayMode() const { return m_cityDisplayMode; }
    // The cities the last filter marked.
    const std::vector<CCity*>& markedCities() const { return m_markedCities; }

private:
    // The selection panel's two values ("---" for none) under the kind's pair of captions.
    void showPair(const char* a, const char* b, const int (&captions)[3][2], int kind);

    CWorldUI_0();
    ~CWorldUI_0() override;

    bool bindPanel();
    void bindOptionRows();
    void bindSubcampLegends();
    void createSelectBox(int kind);
    void dropSelectBox();
    void setCheck(cocos2d::ui::CheckBox* check, bool on);
    void doNothing(cocos2d::Ref*) {}
    void putMapUnderHolder();
    // Hidden, off the stack, the map back at its home.
    void leaveMap();
    void runButtonDelegate(const std::function<void()>& call);

    std::unique_ptr<RefDelegate> m_onClose;
    std::unique_ptr<RefDelegate> m_onCancel;
    std::unique_ptr<RefDelegate> m_onConfirm;
    std::unique_ptr<IntDelegate> m_onDetail;
    std::function<void()> m_selectionCallback;
    std::function<void(int)> m_legendCallback;
    bool m_handlingButton = true;
    bool m_pickMode = false;

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_infoHolder = nullptr;
    cocos2d::Node* m_optionPanel = nullptr;
    cocos2d::Node* m_optionHolder = nullptr;
    cocos2d::Node* m_options[kOptionRows] = {};
    cocos2d::ui::Button* m_confirmButton = nullptr;
    cocos2d::Node* m_selectionPanel = nullptr;
    cocos2d::ui::Text* m_caption1 = nullptr;
    cocos2d::ui::Text* m_value1 = nullptr;
    cocos2d::ui::Text* m_caption2 = nullptr;
    cocos2d::ui::Text* m_value2 = nullptr;
    cocos2d::ui::Button* m_detailButton = nullptr;
    cocos2d::ui::Button* m_cancelButton = nullptr;
    cocos2d::ui::Button* m_closeButton = nullptr;
    cocos2d::ui::Button* m_selectBoxCancelButton = nullptr;
    cocos2d::Node* m_mapHolder = nullptr;
    cocos2d::ui::ImageView* m_stepHint = nullptr;
    cocos2d::Node* m_relationLegend = nullptr;
    cocos2d::Node* m_subcampLegend = nullptr;
    cocos2d::Node* m_subcampCountLegend = nullptr;
    cocos2d::ui::Button* m_filterButton = nullptr;
    cocos2d::ui::Button* m_npcFilterButton = nullptr;
    cocos2d::ui::Button* m_cityFilterButton = nullptr;
    cocos2d::Node* m_selectBox = nullptr;
    int m_selectBoxKind = 0;
    cocos2d::ui::CheckBox* m_selectedCheck = nullptr;
    unsigned char m_savedOptionStates[kOptionRows] = {};
    std::unique_ptr<CWorldDetailInfo> m_detailInfo;
    CWorldMapUI* m_mapNode = nullptr;
    int m_cityDisplayMode = 0;
    std::vector<CCity*> m_markedCities;
};
