#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "game/FightCodes.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class ImageView;
} // namespace cocos2d::ui

class CCity;
class CGameElementList;
class CTroops;
class CWork;
class MyRichScrollView2;

// The question an enemy march puts to a city the player commands: send a force, let the march come, or (for a
// city that is not its owner's capital) give the city up. The answer goes to the query delegate that the
// asking affairs install before each showing; the screen is driven by its buttons alone and never goes on the
// open-screen stack, so the troop dispatch it opens stands over it and brings it back when cancelled.
class CFightAlertNotifyUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "FightAlertNotify.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kPanelTag = 2000;
    static constexpr int kMessageTag = 2;
    static constexpr int kEnemyButtonTag = 5;
    static constexpr int kPictureTag = 443;
    static constexpr int kButtonRowTag = 4910;
    // Answer buttons by tag.
    static constexpr int kSendForce = 0;
    static constexpr int kLetCome = 1;
    static constexpr int kAbandon = 3;
    static constexpr float kButtonY = 284.03f;
    static constexpr float kParked = -1300.f;

    // Built on first use and kept; null when the screen file or one of its nodes is missing.
    static CFightAlertNotifyUI* getInstance();
    // The screen when it was built, without building it.
    static CFightAlertNotifyUI* existing();
    // Drops the screen (tests that load another world).
    static void destroyInstance();
    ~CFightAlertNotifyUI() override;

    // The threatened city, the march and the query kind (0 a march going past, 1 a march at the walls); builds
    // the message, the picture and the buttons.
    void setFight(CCity* city, CWork* work, int queryKind);
    // 0 or 1; other values keep the mode.
    void setMode(unsigned mode);
    int getMode() const { return m_mode; }
    int getQueryKind() const { return m_queryKind; }
    CCity* getCity() const { return m_city; }
    CWork* getFightWork() const { return m_work; }
    // Raised over what is shown, and shown.
    void showAlert();
    void hideAlert();

    void onButton(cocos2d::Ref* sender);
    // What a press of the answer button with that tag does.
    void answer(int tag);
    void onDispatchResult(const CTroops& troops, CCity* first, CCity* second);
    void onEnemyTroops(cocos2d::Ref* sender);
    void onTroopsTable(CGameElementList* table, int buttonKind, int* keepOpen);

    // Owned; replaced by whoever shows the alert, the old one freed (after its call, when replaced from the answer).
    void setQueryDelegate(galehold::IDelegate1<int>* delegate);
    bool hasQueryDelegate() const { return !m_queryDelegate.empty(); }

    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::ImageView* picture() const { return m_picture; }
    MyRichScrollView2* message() const { return m_message; }
    // The text the message shows now (before its markup is laid out).
    const std::string& messageText() const { return m_messageText; }

private:
    CFightAlertNotifyUI() = default;
    bool initScreen();
    void report(int code);
    void layoutButtons(bool threeButtons);
    void setCaption(int tag, int textId);

    CWork* m_work = nullptr;
    CCity* m_city = nullptr;
    int m_queryKind = 0;
    int m_mode = 0;
    galehold::COwnedDelegate<int> m_queryDelegate;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    MyRichScrollView2* m_message = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::Node* m_buttonRow = nullptr;
    std::string m_messageText;
    // What the enemy-force table shows: the march's force.
    std::vector<void*> m_tableRows;
};
