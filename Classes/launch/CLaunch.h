#pragma once

#include "launch/CSection.h"

class CLaunchUI;

// The title menu section.
class CLaunch : public CSection {
public:
    CLaunch() : CSection(kLaunch) {}
    void enter() override;
    // Takes the title screen and its tools panel off the open-screen stack and makes sure the rule tables the
    // campaign needs are loaded.
    void leave() override;

    CLaunchUI* screen() const { return m_screen; }

private:
    CLaunchUI* m_screen = nullptr; // owned by the scene
};
