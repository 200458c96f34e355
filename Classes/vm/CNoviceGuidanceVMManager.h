#pragma once

#include "vm/CVMManager.h"

#include <cstdint>

// The tutorial script manager. The start-up creates it and calls its start hook; the tutorial screens call
// the others: the first-visit guides and help buttons, the scripted talk box's answers and go-on clicks. Each
// hook runs the page guides' script with a command of its own; the script decides what a guide shows (most
// guide numbers show nothing) and builds the talk box through its system calls. The manager also keeps what
// it was told (the screens' tests and journeys read it).
class CNoviceGuidanceVMManager final : public CVMManager {
public:
    static constexpr const char* kGuideScript = "config/guide/guide_pages.bin";
    // The guide script keeps its texts in its own data; it needs no heap, and its calls go one frame deep.
    static constexpr std::int32_t kGuideHeap = 0;
    static constexpr std::int32_t kGuideStack = 4096;
    // The script's commands; the second word is the guide number or the answer's value.
    enum Command : std::int32_t { kShowGuide = 0, kAnswer = 1, kGoOn = 2 };

    static CNoviceGuidanceVMManager* getInstance();

    // At start-up, once the achievement file is read: loads the guide script (a missing file leaves the guides
    // empty).
    void start();
    // A screen visited for the first time (its shown-once bit number), or a command page's help button (the
    // page's guide number).
    void startGuide(std::int32_t guide)
    {
        lastGuide = guide;
        ++guidesAsked;
        runScript(kShowGuide, guide);
    }
    // A click on the tutorial talk box's panel after one of its answer buttons was pressed.
    void onTalkClicked()
    {
        ++talkClicks;
        runScript(kGoOn, 0);
    }
    // One of the talk box's two answer buttons, with the value the box holds for it.
    void onTalkAnswer(std::int32_t answer)
    {
        lastAnswer = answer;
        ++answers;
        runScript(kAnswer, answer);
    }

    // What the screens told it.
    std::int32_t lastGuide = -1;
    int guidesAsked = 0;
    int talkClicks = 0;
    std::int32_t lastAnswer = 0;
    int answers = 0;

private:
    CNoviceGuidanceVMManager() = default;
    void runScript(Command command, std::int32_t value);
};
