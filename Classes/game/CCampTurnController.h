#pragma once

class CCamp;

// The controller that runs a camp's turn. Only its binding to the camp lives here yet.
class CCampTurnController {
public:
    // Binds the controller to the camp; the player's camp is decided by hand, every other automatically.
    void init(CCamp* camp, bool manual);

    CCamp* getCamp() const { return camp; }
    bool isManual() const { return manual; }

    CCamp* camp = nullptr;
    bool manual = false;
    int state = 0;
};
