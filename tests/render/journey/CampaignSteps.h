#pragma once

// Steps of a campaign that several journeys share: starting the sample stage from the title menu as a new
// player does, ending the player's month from the desk, leaving for the title from the settings, and clicking
// through an order's illustration.

#include "common/FormatText.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {
class Node;
}

class CArmyDetailinfoUI;
class CCity;
class CFightAlertNotifyUI;
class CGameElementList;
class CGameItem;
class CGeneral;
class CGeneralListVertical;
class CWork;
struct BigMapHotspot;

namespace journey {

class Journey;

// The general editor's list in the data folder with two adults of the sample stage's start year 190, Corwen Vell
// and Maelin Tarrow, as the editor writes it.
inline constexpr const char* kCustomGeneralList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<peopleinfo>\n"
    "<people id=\"2000\" surname=\"Corwen\" name=\"Vell\" word=\"\" sex=\"1\" birth=\"160\" deathyear=\"250\" "
    "debutyear=\"176\" icon=\"3\" solores1=\"\" official=\"-1\" loyalty=\"100\" mainweapontype=\"1\" itemmainweapontype=\"1\">"
    "<ability>80,75,60,55,50,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40</ability>"
    "</people>\n"
    "<people id=\"2001\" surname=\"Maelin\" name=\"Tarrow\" word=\"\" sex=\"1\" birth=\"165\" deathyear=\"250\" "
    "debutyear=\"181\" icon=\"4\" solores1=\"\" official=\"-1\" loyalty=\"100\" mainweapontype=\"1\" itemmainweapontype=\"1\">"
    "<ability>50,60,80,70,65,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40</ability>"
    "</people>\n"
    "</peopleinfo>\n";

// What may stop the days until the player answers it: a talk box or a picture page is clicked on; a duel's
// preparation screen gets random rounds and is fought without being watched, and the quick duel's playback
// is clicked away when it ends; a garrisoned city's policy page
// is confirmed as it stands; a free general's plea for a place is declined. False when nothing of it was on top.
bool answerDayStop(Journey& j, const std::string& what, int& boxes);
// Whether the quick duel's playback is shown; its end is waited for and its end box pressed.
bool quickDuelShown();
bool finishQuickDuel(Journey& j, const std::string& step);

// The title menu's "New game", the stage list's sample stage and the opening's skip, until the player's
// turn starts on the desk. `tag` names the steps' screenshots.
bool startSampleCampaign(Journey& j, const std::string& tag);
// As startSampleCampaign, but the camp seated at the named city is taken by a click on it on the camp
// selection's map, and on the new game's difficulty page each option of `levels` (option 1..30, level 0..5)
// is set by a click on its slider's dot, the option list dragged by its margin until the row shows.
bool startSampleCampaignAs(Journey& j, const std::string& seat, const std::vector<std::pair<int, int>>& levels,
                           const std::string& tag);
// The difficulty page's levels of a new game whose rivals start at their richest, keep no peace, march out
// the most and attack the hardest (for startSampleCampaignAs).
std::vector<std::pair<int, int>> hardestRivals();
// The player's turn stands on the desk of a campaign, no picture that closed by itself still taking presses.
bool onTheDesk();
// Ends up to `months` months from the desk until an attack alert that `wanted` holds stops the days, every
// other alert answered with "let it come": that alert, or null when the months pass without one (a failure on
// the way named).
CFightAlertNotifyUI* alertAfterMonths(Journey& j, int months,
                                      const std::function<bool(const CFightAlertNotifyUI&)>& wanted);
// Ends the player's turn with the desk's date box (the big map's turn button when the turn stays the
// player's), the month's report log closed first when it stands over the desk (closeTheMonthsReportLog); false
// (with the failure named) when the turn goes on.
bool endTurnFromTheDesk(Journey& j, const std::string& tag);
// Ends the player's turn with the desk's date box (the big map's turn button when the turn stays the
// player's) and runs the days until the next turn starts on the desk; `duringDays` runs once while the days
// are shown, half a second into them. The days run in frames of `frameSeconds` of game time each: a journey of
// many months takes them in fewer, longer frames.
// The new month's report log, which opens over the desk while its "Open at the start of each month" holds, is
// read and closed with its X; one whose closing brings the court's tournament or horse show is left to the
// journey, and so is a log the player keeps shut.
bool endMonthFromTheDesk(Journey& j, const std::string& tag, const std::function<void()>& duringDays = {},
                         float frameSeconds = 0.25f);
// The new month's report log closed with its X, unless its closing opens the tournament's entrance or asks the
// horse-show question; true when it was closed.
bool closeTheMonthsReportLog(Journey& j, const std::string& tag);
// On the save list's load tab: the row showing that text pressed, its question answered OK, and the loaded
// campaign's desk awaited with its month's report log closed; false (with the failure named) when it does not come.
bool loadTheRowOfTheLoadTab(Journey& j, const std::string& row, const std::string& tag);
// A text as the rich texts draw it: the markup's tags and every space left out (they break their rows where they
// like).
std::string drawnWords(const std::string& markup);
// The report log's first tab: the month's summary.
constexpr int kReportSummaryTab = 0;
// A general's work while his march is on the road.
constexpr int kMarchWork = 6;
// The report line of a city the player's camp took: the camp's name and the city's.
constexpr int kCityTakenLine = 2214;
// The desk's "Events", its "Report log" and the tab of the line's kind (1..6, or the summary), dragged back while
// the line is not in view: whether the tab shows the line's drawn words, the log closed again with its X.
bool reportLogShowsFromTheDesk(Journey& j, const std::string& line, int kind, const std::string& tag);
// Runs the days until done(), closing on the way the talk boxes and pages the month shows; `step` answers what
// else the journey meets (true when it pressed something; `boxes` numbers the screenshots). False at the limit,
// with what stood on top named.
bool runDaysUntil(Journey& j, const std::function<bool()>& done, float limitSeconds, const std::string& what,
                  const std::function<bool(int& boxes)>& step = {});
// The desk's settings button, its "Title" and the question's OK, until the title menu runs.
bool leaveForTheTitle(Journey& j, const std::string& tag);

// A neighbour of the capital held by another camp in play (an ordinary city: the border holds beside the
// player's capital are minor sites, which meet a march with their garrison), else one that no camp holds; null
// when none.
CCity* neighbourTarget(const CCity* capital);
// A neighbour of the capital that another camp in play holds with officers of its own (a border hold, minor
// site or not): a march on it meets the garrison, and the player's formation screen asks; null when none.
CCity* garrisonedNeighbour(const CCity* capital);
// The city of another camp in play nearest the capital (by map cells) that officers hold, or null; when
// walledOnly, a city with wall and gate (a minor site's fight is held on open ground); with minTroops, one whose
// armies hold at least that many soldiers.
CCity* nearestHeldCity(const CCity* capital, bool walledOnly = false, int minTroops = 0);
// Whether the battle statement is shown.
bool statementShown();
// What a siege's month meets besides talk boxes and pages: a new month on the player's turn is ended from the
// desk again, the automatic battle's viewer is closed (the fight goes on without it), and a force that meets
// the march in the field is fought automatically. False when nothing of it was on top.
bool answerTheSiegeMonth(Journey& j, const std::string& what, int& boxes);
// The desk's troop dispatch from the source (another city than the capital picked on the map as the source) at
// the target picked on the map, every army at once, the summary's dispatch, and the warnings and the
// departure's pages clicked away: the march that left the source, or null (with the failure named). When
// `armies` is given, only the first that many armies of the force march. Without `clickDeparture` the departure's
// picture is left up, to close by itself. With `leaderThousands` (1 to 9), the leader's army takes that many
// thousand soldiers.
CWork* dispatchFromTheDesk(Journey& j, CCity* source, CCity* target, int armies = 0, bool clickDeparture = true,
                           int leaderThousands = 0);

// How often each city's name is drawn now: by the big map's city plates in view and by the shown nodes of the
// running scene.
std::map<std::string, int> drawnCityNames(Journey& j);

// The section running now, -1 for none.
int runningSectionKind();

// The square of the distance between two cities on the map's grid.
int squaredDistance(const CCity* a, const CCity* b);
// The world screen's view dragged until the middle of the cities is near the middle of the window.
void viewCities(Journey& j, const std::vector<const CCity*>& shown);

// A general's full name as the lists draw it.
std::string fullNameOf(const CGeneral* general);
// An item's name as the lists and page lines draw it, empty for no such item.
std::string itemNameOf(int id);
// The number a text of the desk's city panel shows ("money", "general" for the officers, ...), its digits
// read past any separators; -1 when the panel has no such text or it shows no number.
long long deskPanelNumber(Journey& j, const std::string& text);
// The world screen shows its prompt picture of the pick's step (the sample's own picture, not the stand-in)
// inside the window.
bool stepHintShown(Journey& j, int step);
// The outpost plate's intelligence tab: the first officer its table offers spies at 400 a month; the tab's and
// the outpost's closes lead back to the desk. The spy, or null (with the failure named).
CGeneral* sendSpyFromTheOutpost(Journey& j, const std::string& tag);
// The open table's row that shows the text, the list dragged up (at most `drags` times) until the row's middle
// lies in the list's view, as a player scrolls to a name; null when it does not come into view.
cocos2d::Node* listRowInView(Journey& j, CGameElementList* table, const std::string& text, int drags = 12);
// The storehouse holds more rows than the open items list shows: the list is dragged up until the item's row is
// in view. False when it never comes.
bool storehouseRowInView(Journey& j, CGameElementList* items, const CGameItem* item);
// Clicks through the illustration an order shows, then lets the window settle.
void clickThroughIllustration(Journey& j);
// Whether the event picture is closed and the moment after it closed by itself, while it still takes presses,
// is over: what a player presses next reaches the screen beneath.
bool illustrationGone();
// Right clicks in the middle of the window, as a player leaves a building or a page, until the desk is on top
// again (a few at most).
void backToTheDesk(Journey& j, const std::string& step);
// A new game of the sample scenario's first camp whose new-game settings are set by the presses given (the
// settings screen is on top when they run; they return false on a failure), then confirmed (`answerConfirm`
// answers what the confirm asks), and the opening skipped to the desk.
bool startNewGameWithSettings(Journey& j, const std::function<bool()>& setSettings,
                              const std::function<bool()>& answerConfirm = {});
// After the new game's settings are confirmed: the opening, when it comes, skipped until the player's turn
// starts on the desk.
bool skipTheOpening(Journey& j);
// The camp selection's "Start" for the camp chosen on it, the campaign settings' editing switched on, the
// settings confirmed and the opening skipped to the desk.
bool startChosenCampWithEditing(Journey& j);
// Where several sprites of the big map lay under a click, the map asks which was meant: presses the first
// entry whose hit is the wanted one. False (with the failure named) when the list holds none; true when the
// map asked nothing.
bool pressChooserEntry(Journey& j, const std::function<bool(const BigMapHotspot&)>& wanted, const std::string& step);

// From the desk, "Leave" for the big map (or the big map already shown), the view on the city, a click where its
// sprite is drawn and, when several sprites lie there, the chooser's entry: the city's menu is open. False
// (with the failure named) when a step does not come.
bool openCityMenuOnTheBigMap(Journey& j, const CCity* city, const std::string& tag);
// The first `count` officers of the city in the officer list, each pressed where his row is drawn, the list
// dragged up while their rows lie below its window: those pressed, in order.
std::vector<CGeneral*> pressOfficersOf(Journey& j, CGeneralListVertical* list, const CCity* city, std::size_t count);
// From the desk, the big map's menu of `from`, its personnel submenu's move page, `to` picked on the world map
// and the first `count` officers of `from` sent with the page's OK: the officers sent (fewer, with the failure
// named, when a step did not come), the map's menu left and the desk back on top.
std::vector<CGeneral*> moveOfficersOnTheBigMap(Journey& j, CCity* from, CCity* to, std::size_t count,
                                               const std::string& tag);
// The big map's menu left by its "Back" while it shows, then its "City": the desk over the capital again (false,
// with the failure named, when "City" is not drawn).
bool leaveTheBigMapForTheCity(Journey& j, const std::string& tag);
// The wheel turned towards the player over the big map's open menu until its list's end is in view (the menus
// hold more entries than the list shows); false (with the failure named) when it does not come.
bool wheelBigMapMenuToItsEnd(Journey& j, const std::string& step);
// Presses the entry of the big map's open menu that shows the text of that id, the menu's list wheeled to its end.
bool pressBigMapMenuEntry(Journey& j, int textId, const std::string& step);

// How many rows of the report log's summary tab read as the heading of that month (the heading's markup broken
// into rows as the log breaks it); -1 when the heading makes no row.
int reportLogMonthHeadings(int year, int month);

// The city of the list nearest to the given one (not itself; null for an empty list).
CCity* nearestTo(const CCity* from, const std::vector<CCity*>& among);

// Presses the row of the open army type table and checks the details that open on top: the row's type, its
// name, and the table's types to browse. The details, or null (with the failure named) when they did not open.
CArmyDetailinfoUI* openArmyTypeDetailsFromRow(Journey& j, int row);

// "SET" on the desk opens the save list; a press on the slot's number saves the campaign there. The text of the
// file written, or empty (with the failure named) when the list did not open or nothing was written.
std::string saveFromSet(Journey& j, int slot);

// The language text of that id formatted with the arguments, as a rule writes its report line.
const char* languageTextOf(int id);
template <class... Args> std::string reportText(int id, const Args&... args)
{
    char line[1024];
    return formatText(line, sizeof line, languageTextOf(id), args...);
}
// Whether a line of the report log holds these words.
bool reportLogHolds(const std::string& words);

} // namespace journey
