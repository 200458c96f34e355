#pragma once

#include "vm/CVMManager.h"

#include <cstdint>

// The tutorial script manager. The start-up creates it and calls its start hook; the tutorial screens call
// the others. The tutorial is driven by its screens, so every hook does nothing.
class CNoviceGuidanceVMManager final : public CVMManager {
public:
    static CNoviceGuidanceVMManager* getInstance();

    // At start-up, once the achievement file is read.
    void start() {}
    // A screen visited for the first time (its shown-once bit number), or a command page's help button (the
    // page's guide number).
    void startGuide(std::int32_t guide) {}
    // A click on the tutorial talk box's panel after one of its answer buttons was pressed.
    void onTalkClicked() {}
    // One of the talk box's two answer buttons, with the value the box holds for it.
    void onTalkAnswer(std::int32_t answer) {}

private:
    CNoviceGuidanceVMManager() = default;
};
