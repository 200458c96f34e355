#pragma once

#include "2d/CCLayer.h"
#include "common/SoundManager.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"

#include <new>

// What a tab page of the frames shares, so that a page writes only its own widgets, refresh and confirm:
// one instance made on first use from the page's screen file (`Page::kScreenFile`), registered for its kind
// (`Page::kPageKind`), shown on top with its content refreshed, and confirmed with the click sound. The
// remaining page and mouse slots keep their empty defaults.
//
// A page derives as `class CSomeUI : public TabPageBase<CSomeUI>`, befriends `TabPageBase<CSomeUI>` when its
// constructor is private, and overrides `buildPage` (once, the screen loaded as `pageRoot()`), `refreshPage`
// (each showing) and, when it has one, `onConfirm` with `confirmAllowed`.
template <class Page> class TabPageBase : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    // The page, made and set up on first use; null while its screen file cannot be built (the next call
    // tries again).
    static Page* getInstance()
    {
        return screenSingleton(
            s_page, [] { return new (std::nothrow) Page(); }, [](Page* page) { return page->setUpPage(); });
    }
    static Page* existingInstance() { return s_page; }
    static void registerPage() { registerTabPage<Page>(true); }
    static void unregisterPage() { registerTabPage<Page>(false); }
    // Lets the page go (tests that load another world); the next getInstance builds it anew.
    static void destroyInstance() { dropScreenSingleton(s_page); }

    // The frame's tab chose the page: on top of what the frame shows, visible, its content read anew.
    void showPage(int) override
    {
        raisePage(this);
        setVisible(true);
        refreshPage();
        updateConfirmButton();
    }

    // The frame's confirm button: the click sound, then the page's own confirm when it allows one now.
    void confirmPage(int) override
    {
        SoundManager::getInstance()->playUISound(0);
        if (confirmAllowed())
            onConfirm();
    }

    cocos2d::Node* pageRoot() const { return m_pageRoot; }
    virtual bool confirmAllowed() const { return false; }

protected:
    TabPageBase() = default;

    virtual bool buildPage() = 0;
    virtual void refreshPage() = 0;
    virtual void onConfirm() {}

    // The frame's confirm button follows confirmAllowed; pages call it after every change of choice.
    void updateConfirmButton() { setFrameButton(0, confirmAllowed() ? 1 : 0); }

private:
    bool setUpPage()
    {
        if (!Layer::init())
            return false;
        setVisible(false);
        m_pageRoot = loadScreenLayout(this, Page::kScreenFile);
        return m_pageRoot != nullptr && buildPage();
    }

    cocos2d::Node* m_pageRoot = nullptr;
    static inline Page* s_page = nullptr;
};
