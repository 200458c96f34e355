#pragma once

#include <array>

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d::ui {
class CheckBox;
class ImageView;
} // namespace cocos2d::ui

class ReportLogPages;
class MyRichScrollView2;

// The report log's screen (citytaskreport.csb): seven tab buttons and seven pages, each with a log that shows
// one of the report's tabs. Built once, kept hidden while closed.
class CReportLogScreen : public cocos2d::Layer, public CMouseProtocol {
public:
    // The pages of the screen file are this wide; the report breaks its rows to fit them.
    static constexpr float kPageWidth = 1300.f;
    static constexpr int kCloseTag = 0;
    static constexpr int kAutoShowTag = 1;
    static constexpr int kFirstTabTag = 10;
    static constexpr int kPagesTag = 100;
    static constexpr int kOrnamentTag = 4;

    // Retained for the rest of the run; null when the screen file cannot be loaded.
    static CReportLogScreen* create(ReportLogPages* report);

    void showOnTop();
    void hideScreen();
    void selectTab(int tab);
    MyRichScrollView2* log(int tab) const { return m_logs[static_cast<std::size_t>(tab)]; }
    cocos2d::ui::CheckBox* tabButton(int tab) const { return m_tabs[static_cast<std::size_t>(tab)]; }
    cocos2d::Node* page(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }
    cocos2d::ui::CheckBox* autoShowBox() const { return m_autoShow; }
    // The corner's flag in the player's camp colour.
    cocos2d::ui::ImageView* ornament() const { return m_ornament; }

    void onTabClicked(cocos2d::Ref* sender);
    void onAutoShowClicked(cocos2d::Ref* sender);
    void onCloseClicked(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

private:
    explicit CReportLogScreen(ReportLogPages* report) : m_report(report) {}
    bool initScreen();
    bool initTab(cocos2d::Node* panel, cocos2d::Node* pages, int tab);
    void showOrnament();

    ReportLogPages* m_report;
    std::array<cocos2d::ui::CheckBox*, 7> m_tabs{};
    std::array<cocos2d::Node*, 7> m_pages{};
    std::array<MyRichScrollView2*, 7> m_logs{};
    cocos2d::ui::CheckBox* m_autoShow = nullptr;
    cocos2d::ui::ImageView* m_ornament = nullptr;
};
