#pragma once

class CCity;

// What the big map's popup menu runs outside the map besides the pages it opens by name: the main screen's
// commands, its dispatch screen, the settings screen, the single-page frame and the end-turn button. The game
// installs its own answers (city/MapMenuAnswers) with the menu (the campaign's services); without them nothing
// is run, as in a headless run, where nobody taps the map. Tests install a recording double.
class IBigMapMenuCalls {
public:
    virtual ~IBigMapMenuCalls() = default;
    // A command id of the main screen's dispatcher.
    virtual void runMainCommand(int command) = 0;
    // The troop dispatch for an attack from the city.
    virtual void openMilitaryUI(CCity* city) = 0;
    // The settings screen with the tabs of the mask; its confirm and cancel ask nothing more of the menu.
    virtual void showSettings(int tabMask) = 0;
    // The single-page frame of the row, opened for the city; keepOpen leaves it up after its page confirms.
    virtual void openMapFrame(int row, CCity* city, bool keepOpen) = 0;
    // The main screen's panel takes the end-turn button (a camp taken over plays by hand).
    virtual void bindEndTurnPanel() = 0;
};

IBigMapMenuCalls& bigMapMenuCalls();
// Null puts the quiet default back; returns the one replaced (null for the default).
IBigMapMenuCalls* setBigMapMenuCalls(IBigMapMenuCalls* calls);
