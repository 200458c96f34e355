#pragma once

// The talk bubbles: a general's short remark over his unit, a round portrait beside a stretched speech
// background with one line of text, rising for two seconds. The bubbles are the 20 rows of the battle
// screen's bubble group, handed out by one pool that lives for the whole process; the battle layer keeps the
// ones it shows in m_floatingLabels, moves them every frame and gives them back when they expire or the
// battle ends. The pool is filled again whenever a battle opens (the screen itself is built once).

#include <string>
#include <vector>

class CGeneral;
class CMapSprite;

namespace cocos2d {
class Node;
}

struct CTalkBubble {
    bool inUse = false;
    cocos2d::Node* row = nullptr;
    int rowIndex = 0;
    float timeLeft = 0;
    float anchorX = 0;
    float anchorY = 0;
    float rise = 0;
    float portraitWidth = 0;
    float portraitHeight = 0;
};

class CTalkBubblePool {
public:
    static constexpr int kRows = 20;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kRisePerSecond = 30.0f;
    static constexpr float kMinBackgroundWidth = 223.0f;
    static constexpr int kClipTag = 998877;
    std::vector<CTalkBubble*> bubbles;
    ~CTalkBubblePool();
};

CTalkBubblePool* getTalkBubblePool();
// Empties the pool and makes one free record for each of the 20 rows of the screen's bubble rows (child 424
// of the bubble group), hiding them. A row keeps its portrait frame's size from its first use.
void initTalkBubbles(CTalkBubblePool* pool, cocos2d::Node* bubbleRows);
// The first free record; null when all 20 show.
CTalkBubble* acquireTalkBubble(CTalkBubblePool* pool);
void showTalkBubble(CTalkBubble* bubble, const CGeneral* general, float x, float y, const std::string& text);
// 0 once the bubble has expired, 1 while it shows (moved to its place over the map).
int updateTalkBubble(CTalkBubble* bubble, float dt);
void releaseTalkBubble(CTalkBubble* bubble);
// Hides every row and deletes every record.
void clearTalkBubbles(CTalkBubblePool* pool);
// The screen holding these rows goes: the pool lets go of them (when they are its rows) and of their sizes.
void forgetTalkBubbleRows(CTalkBubblePool* pool, const cocos2d::Node* bubbleRows);

// The talk switch: while it is set no new bubble is shown.
bool talkSwitchSet();
void setTalkSwitch(bool set);

// A unit's remark: nothing while the switch is set, for a machine, or when no bubble is free; otherwise a
// bubble of the main (or the vice) general near the unit, added to the current layer's list. True when shown.
bool showUnitTalk(const CMapSprite* unit, const std::string& text, bool vice);
bool showUnitTalkText(const CMapSprite* unit, int textId, bool vice);
