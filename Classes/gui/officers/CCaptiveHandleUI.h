#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CCampFlagIcon;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class CWork;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// One captive of the fight and what has been done with him.
struct CaptiveEntry {
    CGeneral* general = nullptr;
    bool recruitTried = false;
    bool kept = false;
    // On show, or picked in the pick table.
    bool chosen = false;
    // Recruited, executed, kept or released: nothing more can be done with him.
    bool handled = false;
    // The last action on him took place (a failed recruit clears it).
    bool done = false;
};

// After a won fight, the player decides the fate of each general his side took: recruit, execute, keep or
// release him, the one on show or several at once through the pick table.
class CCaptiveHandleUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "captivehandle_ui.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kPanelTag = 2000;
    static constexpr int kCloseTag = 1;
    static constexpr int kInfoTag = 3;
    static constexpr int kChartTag = 4;
    static constexpr int kFirstRowTag = 100;
    enum Action { kRecruit = 0, kExecute = 1, kKeep = 2, kRelease = 3 };
    static constexpr int kPickLayout = 19;

    static CCaptiveHandleUI* getInstance();
    static void destroyInstance();

    // The player side's fight work (may be null); the captive list is built anew from its captives.
    void setFightWork(CWork* work);
    void show();
    // Called once when the screen closes (the battle statement shows itself again).
    std::function<void()> onClose;

    void onCloseClicked();
    void onActionClicked(int action);
    void onChooseClicked(int action);
    void onCaptivesChosen(CGameElementList* table, int answer, int* keepOpen);
    void onChosenDelay();
    void onTalkClosed();

    const std::vector<CaptiveEntry>& entries() const { return m_entries; }
    CWork* fightWork() const { return m_fightWork; }
    // The captive on show, or null.
    CGeneral* shownCaptive() const;
    cocos2d::ui::Button* actionButton(int action, int child) const;
    std::string shownName() const;
    int lastAction() const { return m_action; }

private:
    CCaptiveHandleUI() = default;
    bool initScreen();
    void collectCaptives();
    void selectCurrent();
    void refresh();
    void showCaptiveInfo(const CaptiveEntry* entry);
    static int actionMask(const CaptiveEntry& entry);
    static bool allows(const CaptiveEntry& entry, int action);
    void applyAction(bool batch);
    void handleCaptive(CaptiveEntry& entry, int action);
    void reportResult(const std::vector<CaptiveEntry*>& processed, bool batch);

    CWork* m_fightWork = nullptr;
    std::vector<CaptiveEntry> m_entries;
    // Kept on show after a failed recruit (an index into the entries, -1 for none).
    int m_current = -1;
    int m_action = 0;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_chart = nullptr;
    CGeneralHead* m_head = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
};
