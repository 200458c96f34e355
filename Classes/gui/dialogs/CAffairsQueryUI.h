#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

// The two-button question through which the player answers a fight query of the month's end: button 0
// answers 1 (to the battlefield), button 1 answers 2. The wording is the screen file's. A right click does
// not answer.
class CAffairsQueryUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "affairsquery.csb";
    static constexpr int kBackdropTag = 1000;
    static constexpr int kPanelTag = 2000;
    static constexpr int kFirstAnswerTag = 0;
    static constexpr int kSecondAnswerTag = 1;

    static CAffairsQueryUI* getInstance();
    // Drops the screen (tests that load another world).
    static void destroyInstance();
    ~CAffairsQueryUI() override;

    // Raises it over everything shown, shows it and puts it on the open-screen stack; shown again while
    // open it is only raised.
    void show();
    void close();

    // The pressed button's answer to the result delegate, which closes the screen; without one the screen
    // stays open.
    void onAnswerClicked(cocos2d::Ref* button);

    // Takes the delegate the answer goes to; the one before is let go of (after its answer returned, if one
    // runs). Whoever shows the screen sets it.
    void setResultDelegate(galehold::IDelegate1<int>* delegate);
    void clearResultDelegate() { setResultDelegate(nullptr); }
    bool hasResultDelegate() const { return !m_result.empty(); }

    // Set for good by the first press of each button; the battle map's rounds read them.
    int answeredFirst = 0;
    int answeredSecond = 0;

    cocos2d::Node* panel() const { return m_panel; }

private:
    CAffairsQueryUI() = default;
    bool initScreen();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    galehold::COwnedDelegate<int> m_result;
};
