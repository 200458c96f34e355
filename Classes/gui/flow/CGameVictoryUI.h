#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/flow/GameFlowTables.h"

#include <string>
#include <vector>

struct TIllustrationInfo;

// The end of a campaign: the ending's talk lines and illustrations over the game-end music, then the defeat
// screen (a defeat) or the closing roll (any other end). A unification records its achievement and writes
// the automatic save once per game.
class CGameVictoryUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kConfigPath = "config/world/gamevictoryconfig.txt";
    static constexpr float kTalkSeconds = 10.f;
    static constexpr int kTalkSpeaker = 8031;
    static constexpr const char* kNextTimer = "victory.next";
    static constexpr const char* kStepTimer = "victory.step";

    static CGameVictoryUI* getInstance();

    void showResult(int resultKind);
    // The caption of the current entry's illustration pages.
    void getEntryText(const TIllustrationInfo* page, char* buffer, int size);

    int resultKind() const { return m_resultKind; }
    int finalType() const { return m_finalType; }
    int entryIndex() const { return m_index; }
    const std::vector<GameVictoryEntry>& entries() const { return m_entries; }

protected:
    CGameVictoryUI() = default;
    bool init() override;

private:
    void start();
    void loadEntries();
    void formatEntryText(GameVictoryEntry& entry) const;
    void nextEntry();
    void showEntry();
    void endSequence();

    int m_resultKind = 0;
    int m_finalType = 0;
    float m_talkSeconds = 0.f;
    int m_index = -1;
    std::vector<GameVictoryEntry> m_entries;
};
