#pragma once

#include <vector>

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d::ui {
class Button;
class CheckBox;
} // namespace cocos2d::ui

// One optional content of a new campaign: its content bit, its name text and whether it is switched on.
struct TDLCInfo {
    int bit = 0;
    int nameTextId = 0;
    bool m_bIsUse = false;
};

// The content selection list (seldlc_ui.csb): before a new campaign starts the player switches the contents
// 0, 3, 4 and 5 on or off; confirming writes the bits and loads or drops the oshmere generals (1,407..1,449)
// and the equipment tables. Built once, hidden while closed.
class CSelDLCUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kContainerTag = 10;
    static constexpr int kCancelTag = 100;
    static constexpr int kConfirmTag = 101;
    static constexpr int kOshmereEntry = 1;

    // Null when the screen file cannot be loaded.
    static CSelDLCUI* getInstance();
    static void destroyInstance();
    // True when one of the oshmere generals is in play (has a city or a camp): his content can no longer change.
    static bool JudgeOshmereGeneralUsedState();

    void showContentList();
    void InitDLCInfoList();
    void updateAllCells();
    void UdpateSingleCell(int index);
    void onCellClicked(cocos2d::Ref* sender);
    void onCheckBoxEvent(cocos2d::Ref* sender);
    void onConfirm(cocos2d::Ref* sender);
    void onCancel(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const std::vector<TDLCInfo>& entries() const { return m_entries; }
    cocos2d::ui::Button* cell(int index) const;
    cocos2d::ui::CheckBox* checkBox(int index) const;

private:
    CSelDLCUI() = default;
    bool initScreen();
    void toggle(int index);
    void close();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_container = nullptr;
    std::vector<TDLCInfo> m_entries;
};
