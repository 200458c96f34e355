#pragma once

#include "world/CCityManager.h"

#include <functional>
#include <vector>

class CCamp;
class CCity;

// One pick on the world screen by a page or the desk: the city manager's click handlers put aside once, only
// the eligible cities clickable, the picker's handlers in their place; the end (a pick, an answer, a close)
// gives the handlers back exactly once, makes every city clickable again and closes the world screen. A
// restart ends the running pick and begins a new one. The world screen is reached through the desk's world
// picks (militaryui::worldPicks), so a test installs a double there.
class WorldPickSession {
public:
    struct PickRequest {
        int mode = 0;
        int stepHint = 3;
        // The world screen's list action (the desk's city table); empty: none.
        std::function<void()> onList;
        std::vector<CCity*> eligible;
        // Who hears of a clicked city and of the owner camp of a clicked city (either may be empty).
        std::function<void(CCity*)> onCity;
        std::function<void(CCamp*)> onCamp;
        // The world screen's close control, its back control and its answer (1 the detail button, 2 the
        // back control after onBack). With onClose alone both close and back give the pick up.
        std::function<void()> onClose;
        std::function<void()> onBack;
        std::function<void(int)> onAnswer;
        // Whether a tap on the map itself (not on a city) is taken meanwhile.
        bool mapClickable = true;
    };

    WorldPickSession() = default;
    WorldPickSession(const WorldPickSession&) = delete;
    WorldPickSession& operator=(const WorldPickSession&) = delete;

    // A session still running is ended first (its handlers given back), then the new one begins. False when
    // the world screen answered at once through its list action and the session is over already.
    bool begin(PickRequest request);
    // Gives the handlers back, enables every city and closes the world screen; nothing when not running.
    void end();
    // Gives the handlers back and enables every city, the world screen left open (a restart follows).
    void release();
    // Only these cities are clickable from now on.
    void setEligible(const std::vector<CCity*>& cities);
    bool running() const { return m_running; }

private:
    void bindControls();

    PickRequest m_request;
    bool m_running = false;
    bool m_pushed = false;
};
