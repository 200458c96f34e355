#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UIWidget.h"

#include <array>
#include <vector>

namespace cocos2d::ui {
class Button;
} // namespace cocos2d::ui

class CGameListVertical5;

// The formation chooser over the formation screen: a list of the ten formats and a preview of where both
// sides' six units stand in the one picked. OK hands the format shown to the process-wide formation callback;
// Cancel leaves everything as it was.
class CFormationUI1 : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "formation_ui1.csb";
    static constexpr int kFormats = 10;
    static constexpr float kPreviewGapX = 27.f;
    static constexpr float kPreviewGapY = 32.f;

    static CFormationUI1* getInstance();
    static CFormationUI1* existing();
    static void destroyInstance();

    // Mode 0 only browses (no OK button); the formation screen opens it with mode 1.
    void open(int mode, int currentFormat);
    void showFormat(int format);
    void onOk(cocos2d::Ref* sender);
    void onCancel(cocos2d::Ref* sender);
    void onFormatSelected(void* item);
    // The caption of a row of the list.
    static std::string rowText(const void* item);

    int chosenFormat() const { return m_chosen; }
    int chooserMode() const { return m_mode; }
    CGameListVertical5* formatList() const { return m_list; }
    cocos2d::ui::Button* okButton() const { return m_ok; }
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::Node* previewToken(bool left, int i) const
    {
        return (left ? m_left : m_right)[std::size_t(i)];
    }
    cocos2d::Node* previewTemplate() const { return m_template; }

private:
    CFormationUI1() = default;
    bool initScreen();
    void clearList();

    std::vector<int> m_choices;
    int m_chosen = 0;
    int m_mode = 0;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_info = nullptr;
    cocos2d::ui::Button* m_ok = nullptr;
    CGameListVertical5* m_list = nullptr;
    cocos2d::ui::Widget* m_template = nullptr;
    std::array<cocos2d::Node*, 6> m_left{};
    std::array<cocos2d::Node*, 6> m_right{};
};
