#pragma once

class CCity;
namespace cocos2d {
class Ref;
}

// What the world screens ask of the main screen they open over: its step on the world's clock, standing aside
// while the map is shown and coming back with the season's music, the leader's details from the map's portrait
// and entering a city clicked on the map; and what the battle screen asks of it, leaving for the title menu. The main screen puts itself here while it exists (city/CMainUI);
// while none exists nothing is asked, as a world screen without a desk always did.
namespace worlddesk {

// The desk's effect sheet: its ring frames and the big map's turn marker.
inline constexpr const char* kEffectSheet = "res/cityscene/effectplist/Plist.plist";

class IDesk {
public:
    virtual ~IDesk() = default;
    virtual void updateFrame(float seconds) = 0;
    virtual void hideForWorld() = 0;
    virtual void backToMainScreen() = 0;
    // The city track of the month's season.
    virtual void playSeasonMusic(int year, int month) = 0;
    // The leader's details, as the desk's own satrap portrait opens them.
    virtual void onSatrapIcon(cocos2d::Ref* sender) = 0;
    virtual void enterCity(CCity* city) = 0;
    // The desk's city panel shows the city, as a page the desk opened leaves it (a frame's tab changed).
    virtual void showCityPanel(CCity* /*city*/) {}
    // The answer to the question whether to leave for the title menu: 1 tears the campaign down and shows the
    // title menu, any other only closes the question.
    virtual void returnToTitle(int answer) = 0;
};

// Null: no main screen. The main screen sets itself and takes itself off when it goes.
void setDesk(IDesk* desk);
IDesk* desk();

} // namespace worlddesk
