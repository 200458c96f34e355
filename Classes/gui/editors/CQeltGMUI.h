#pragma once

#include "2d/CCLayer.h"
#include "editor/GMConsole.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>

// The game-master console: typed commands against the running campaign, answered in the talk box and appended
// with a time stamp to gmErrorLog.txt in the writable folder. Built and kept hidden; nothing in the game opens
// it.
class CQeltGMUI : public cocos2d::Layer, public CMouseProtocol, private gm::World {
public:
    static constexpr const char* kScreenFile = "qeltgmui.csb";
    // Item ids from here on are no game items.
    static constexpr int kMaxGameItemId = 100000;

    static CQeltGMUI* getInstance();
    static void destroyInstance();

    // Asks for a command line; the in-game form only while a campaign is loaded.
    void openCommandInput();
    void openCommandInputInGame();
    // One typed command from start to finish.
    void onCommandEntered(const std::string& text);
    void close();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const gm::Interpreter& interpreter() const { return m_interpreter; }

private:
    CQeltGMUI() : m_interpreter(*this) {}
    bool initScreen();
    void writeLog() const;

    int addCampItem(int campId, int itemId, int count, std::string& message) override;
    int queryCampId(const std::string& foldedName, std::string& message) override;
    bool readFile(const std::string& name, std::string& contents) override;

    gm::Interpreter m_interpreter;
};
