#pragma once

class CCity;
class CGeneral;
class CTroops;

// What the big map's popup menu opens outside the map: the main screen's commands and the screens of a
// city, a general or a force. The game's answers are installed by default; tests install a recording double.
class IBigMapMenuCalls {
public:
    virtual ~IBigMapMenuCalls() = default;
    // A command id of the main screen's dispatcher.
    virtual void runMainCommand(int command) = 0;
    // The troop dispatch for an attack from the city.
    virtual void openMilitaryUI(CCity* city) = 0;
    virtual void showCityDetails(CCity* city) = 0;
    virtual void showGeneralDetails(CGeneral* general) = 0;
    virtual void showTroopsDetails(CTroops* troops) = 0;
    // The works of the city's officers, to call off.
    virtual void showRemoveTask(CCity* city) = 0;
    virtual void showSettings(int tabMask) = 0;
    // The single-page frame of the row, opened for the city; keepOpen leaves it up after its page confirms.
    virtual void openMapFrame(int row, CCity* city, bool keepOpen) = 0;
    // The main screen's panel takes the end-turn button (a camp taken over plays by hand).
    virtual void bindEndTurnPanel() = 0;
};

IBigMapMenuCalls& bigMapMenuCalls();
// Null puts the game's answers back; returns the one replaced (null for the game's).
IBigMapMenuCalls* setBigMapMenuCalls(IBigMapMenuCalls* calls);
