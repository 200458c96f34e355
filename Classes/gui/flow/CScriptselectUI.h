#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d {
class Scene;
}

// The scenario list of the stage selection: one button per official stage, and the way back to the title
// menu. Choosing a stage starts it with the first camp in play as the player's (the faction selection is not
// in this build) and goes on to the loading section.
class CScriptselectUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static cocos2d::Scene* createScene();
    static CScriptselectUI* create();

    // The official stages: folders of story/ with a plain folder name and a stage.xml, sorted by name.
    static std::vector<std::string> listStages();
    // Starts the stage of that folder name and switches to the loading section; a name that is not one plain
    // folder name, or a stage that cannot start, shows the error and goes back to the title menu. Returns the
    // load result.
    static int chooseStage(const std::string& name);

    bool init() override;
    void onBack();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { onBack(); }

    const std::vector<std::string>& stages() const { return m_stages; }

protected:
    CScriptselectUI() = default;
    ~CScriptselectUI() override;

private:
    std::vector<std::string> m_stages;
};
