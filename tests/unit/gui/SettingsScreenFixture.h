#pragma once

#include <string>
#include <vector>

#include "../common/CommonTestFiles.h"
#include "GuiFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include "platform/FileIO.h"

// The settings screen on a headless director: the record, the bytes beside it, the display modes, the camp
// manager's settings and content switches start from known values and are put back afterwards; the
// settings file goes to a folder of the test's own.
class SettingsScreenTest : public GuiTest {
protected:
    class Platform : public CPlatformSdk {
    public:
        std::string writable;
        std::string getWritablePath() const override { return writable; }
        void setPictureFolders() override {}
    };

    void SetUp() override
    {
        GuiTest::SetUp();
        m_infoWas = theSetInfo();
        m_besideWas = theSetInfoBeside();
        m_modesWas = displayModes();
        CCampManager* camps = CCampManager::getInstance();
        for (int i = 0; i < kGameSettingCount; ++i)
            m_settingsWas[i] = camps->getSetting(i);
        m_dlcWas = camps->dlcinfo;
        theSetInfo() = SetInfo();
        theSetInfoBeside() = SetInfoBeside();
        displayModes() = {{1280, 720, 1}, {1920, 1080, 1}, {1920, 1080, 0}};
        theSetInfo().displayModeIndex = 0;
        platform.writable = folder.path() + "/";
        m_platformWas = CPlatformSdk::setInstance(&platform);
        CPublicLayer::getInstance()->moveToScene(scene);
        screen = CSetSystemUI::getInstance();
        ASSERT_NE(screen, nullptr);
        forgetOpening();
    }
    void TearDown() override
    {
        if (screen != nullptr)
            forgetOpening();
        if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance())
            box->hide();
        CPublicLayer::getInstance()->moveToScene(nullptr);
        CPlatformSdk::setInstance(m_platformWas);
        CCampManager* camps = CCampManager::getInstance();
        for (int i = 0; i < kGameSettingCount; ++i)
            camps->setSetting(i, m_settingsWas[i]);
        camps->dlcinfo = m_dlcWas;
        displayModes() = m_modesWas;
        theSetInfo() = m_infoWas;
        theSetInfoBeside() = m_besideWas;
        GuiTest::TearDown();
    }

    // The screen closed without a trace of the last test's callbacks and delegate (a key box of page 3 may
    // still wait: only tests that open page 3 see it, and they click their own box first).
    void forgetOpening()
    {
        screen->onConfirmCallback = nullptr;
        screen->onCancelCallback = nullptr;
        screen->setOpenerDelegate(nullptr);
        screen->setVisible(false);
        removeOpenScreen(screen);
    }

    // What the settings file holds, read into a fresh record.
    SetInfo storedFile()
    {
        SetInfo info;
        SetInfoBeside beside;
        std::string text;
        if (readWholeFile(platform.writable + kSetInfoFileName, text) == 0)
            parseSetInfo(text, info, beside);
        return info;
    }
    bool fileExists() const { return ::fileExists(platform.writable + kSetInfoFileName); }

    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }

    TempFolder folder{"settings-screen"};
    Platform platform;
    CSetSystemUI* screen = nullptr;

private:
    SetInfo m_infoWas;
    SetInfoBeside m_besideWas;
    std::vector<DisplayMode> m_modesWas;
    int m_settingsWas[kGameSettingCount] = {};
    int m_dlcWas = -1;
    CPlatformSdk* m_platformWas = nullptr;
};
