#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/flow/GameFlowTables.h"

#include <vector>

namespace cocos2d {
class Label;
namespace ui {
class Button;
}
} // namespace cocos2d

// Between the game loading and the world: the stage's opening story, pictures with their texts on timers over
// the story's music, with a skip button. Whether or not it plays, its finish enters the world with the
// player's capital selected.
class CGameStartUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kConfigPath = "config/world/gamestartconfig.txt";
    static constexpr float kStepDelay = 0.01f;
    static constexpr const char* kEntryTimer = "gamestart.entry";
    static constexpr const char* kStepTimer = "gamestart.step";

    static CGameStartUI* getInstance();
    // Lets the story screen go with the window whose textures it holds; the next getInstance builds it anew.
    static void destroyInstance();

    // A new game of an official stage whose story has an opening, not yet shown.
    static bool openingStoryPending();
    // The loading section's hand-over: the story when it is pending (clearing the new-game mark), else the
    // world at once. Without the screen file the world opens directly too.
    static void playOpeningOrEnterWorld();

    void show();
    // Ends the story and enters the world; a sender (the button) also plays the click.
    void onSkip(cocos2d::Ref* sender);
    // The finish without a screen: the world with the capital selected.
    static void enterWorld();

    int entryIndex() const { return m_index; }
    const std::vector<GameStartEntry>& entries() const { return m_entries; }
    cocos2d::Label* label() const { return m_label; }

protected:
    CGameStartUI() = default;
    bool init() override;

private:
    void loadStoryEntries();
    void nextEntry();
    void finish();
    void releasePictures();
    void closeStory();

    int m_index = -1;
    std::vector<GameStartEntry> m_entries;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Label* m_label = nullptr;
    cocos2d::Node* m_storyPanel = nullptr;
    cocos2d::ui::Button* m_skip = nullptr;
};
