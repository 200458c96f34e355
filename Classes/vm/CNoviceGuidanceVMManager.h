#pragma once

#include "vm/CVMManager.h"

#include <cstdint>

// The tutorial script manager. The start-up creates it and calls its start hook; the tutorial screens call
// the others: the first-visit guides and help buttons, the scripted talk box's answers and go-on clicks. No
// guide script is shipped, so the manager only keeps what it was told (the screens' tests and journeys read
// it) and shows nothing.
class CNoviceGuidanceVMManager final : public CVMManager {
public:
    static CNoviceGuidanceVMManager* getInstance();

    // At start-up, once the achievement file is read.
    void start() {}
    // A screen visited for the first time (its shown-once bit number), or a command page's help button (the
    // page's guide number).
    void startGuide(std::int32_t guide)
    {
        lastGuide = guide;
        ++guidesAsked;
    }
    // A click on the tutorial talk box's panel after one of its answer buttons was pressed.
    void onTalkClicked() { ++talkClicks; }
    // One of the talk box's two answer buttons, with the value the box holds for it.
    void onTalkAnswer(std::int32_t answer)
    {
        lastAnswer = answer;
        ++answers;
    }

    // What the screens told it.
    std::int32_t lastGuide = -1;
    int guidesAsked = 0;
    int talkClicks = 0;
    std::int32_t lastAnswer = 0;
    int answers = 0;

private:
    CNoviceGuidanceVMManager() = default;
};
