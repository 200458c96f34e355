#pragma once

#include "launch/CSection.h"

class CLaunchUI;

// The title menu section.
class CLaunch : public CSection {
public:
    CLaunch() : CSection(kLaunch) {}
    ~CLaunch() override;
    void enter() override;
    // Takes the title screen and its tools panel off the open-screen stack and makes sure the rule tables the
    // campaign needs are loaded.
    void leave() override;

    CLaunchUI* screen() const { return m_screen; }

private:
    // Held by the section as well as by its scene: at the program's end the director drops the scene before the
    // section is left, and leaving still talks to the screen.
    CLaunchUI* m_screen = nullptr;
};
