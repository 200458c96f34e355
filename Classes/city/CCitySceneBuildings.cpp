/*
 * Answers presses on the city's building plates and keeps the task markers and NPC figures of the
 * shown scene current. A press runs from onBuildingClicked through playBuildingAction, which
 * starts missions, speaks a refusal or opens a frame menu and switches its tabs. The two refresh
 * methods take the root of a node tree and set it from the NPC lists, so they can be repeated
 * while the scene stays up. Sounds, menus, talks and missions go through services(); the tavern's
 * marker also depends on the rumour lists, which a refresh may narrow.
 */
#include "city/CCityScence.h"

#include "city/CitySceneServices.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ElementColumns.h"
#include "story/CNpcInfoManager.h"
#include "story/TMissionInfo.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"

namespace {

using namespace cocos2d;
using namespace cityscene;

constexpr int kHallContent = 5;
constexpr int kHallTalk = 81104;
constexpr int kMissionPlate = 2006;
// A holder's tag is its plate's tag plus 2000: plate 2006 plays the offered missions, and holder
// 4006 carries the marker for them.
constexpr int kMarkerHolders[] = {4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011};

// The plates' sounds and the frame menu row each opens (-1: none of its own).
struct Building {
    const char* sound;
    int menuRow;
};
// Indexed by plate tag minus kFirstPlate, so the order of the rows must follow the tags. The menu
// row of kLastPlate is not read from here; openBuildingMenu sets it.
constexpr Building kBuildings[] = {
    {"sound/menu/binying.ogg", 9},      {"sound/menu/gondian.ogg", 12},  {"sound/menu/shuiqu.ogg", -1},
    {"sound/menu/shaosuo.ogg", 7},      {"sound/menu/gonfan.ogg", 10},   {"sound/menu/shuyuan.ogg", 6},
    {"sound/menu/guancan.ogg", -1},     {"sound/menu/joudian.ogg", 13},  {"sound/menu/sicang.ogg", 8},
    {"sound/menu/gondian.ogg", 14},     {"sound/menu/chenqian.ogg", 11}, {"sound/menu/taimiao.ogg", -1},
    {"sound/menu/yangmachang.ogg", 36}, {"sound/menu/shuyuan.ogg", -1}};

// The group each NPC figure stands for, and the marker holder it feeds.
constexpr int kFigureLists[CCityScence::kGroups] = {kMarketNpcs,  kAcademyNpcs,  kTavernNpcsA,
                                                    kTavernNpcsB, kWorkshopNpcs, kTavernNpcsC};

// Null while there is no player camp, so the result has to be tested before it is dereferenced.
CCity* playerCapital()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

bool listFilled(int list)
{
    return !services().isNpcListEmpty(list, playerCapital());
}

// A nameText of 0 means the mission has no text id. Then, or when the language table gives
// nothing, the mission's own name is used. The result is the caller's buffer, so it lives only as
// long as that does.
const char* missionName(const TMissionInfo* mission, char* buffer, std::size_t size)
{
    const char* text = mission->nameText
                           ? CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(mission->nameText))
                           : nullptr;
    // The name is an argument of "%s" and not the format itself, so a percent sign in it is
    // printed as it is.
    formatText(buffer, size, "%s", text && *text ? text : mission->name.c_str());
    return buffer;
}

} // namespace

// Plays the building's own sound, then its action, then the common click. A tag outside the plates
// gets the click alone, because both the table lookup and the action check the range.
void CCityScence::onBuildingClicked(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    const int tag = node->getTag();
    if (tag >= kFirstPlate && tag <= kLastPlate)
        services().playBuildingSound(kBuildings[tag - kFirstPlate].sound);
    playBuildingAction(tag);
    services().playClickSound();
}

// The mission plate and the locked last plate are sorted out before the menus. The last plate only
// opens its menu when the content kHallContent is enabled; otherwise a talk is shown in its place.
void CCityScence::playBuildingAction(int tag)
{
    if (tag < kFirstPlate || tag > kLastPlate)
        return;
    if (tag == kMissionPlate) {
        playOfferedMissions();
        return;
    }
    if (tag == kLastPlate && !CCampManager::getInstance()->isDlcEnabled(kHallContent)) {
        services().talk(CLanguageManager::getInstance()->getText(kHallTalk), false);
        return;
    }
    openBuildingMenu(tag);
}

// Expects a tag from kFirstPlate to kLastPlate, since it indexes the table without a check of its
// own; playBuildingAction has tested the range by then.
void CCityScence::openBuildingMenu(int tag)
{
    const int row = tag == kLastPlate ? 39 : kBuildings[tag - kFirstPlate].menuRow;
    // A plate without a menu row ends here, before the tab settings, which would otherwise reach a
    // menu this press did not open.
    if (row < 0)
        return;
    ISceneServices& s = services();
    // Opened before the switch because setMenuTabEnabled names only a tab number, not a menu.
    s.openBuildingMenu(row, playerCapital());
    switch (tag) {
    case 2001:
        s.setMenuTabEnabled(1, !CGeneralManager::getInstance()->isFigureheadUnavailable());
        break;
    case 2004:
        s.setMenuTabEnabled(2, listFilled(kWorkshopNpcs));
        break;
    case 2005:
        // One list decides both tabs, so they are enabled or disabled together.
        s.setMenuTabEnabled(3, listFilled(kAcademyNpcs));
        s.setMenuTabEnabled(4, listFilled(kAcademyNpcs));
        break;
    case 2007:
        // The tab order differs from the list order: tab 2 follows list C, tab 3 list A and tab 4
        // list B, while tab 5 is open whatever the lists hold.
        s.setMenuTabEnabled(2, listFilled(kTavernNpcsC));
        s.setMenuTabEnabled(5, true);
        s.setMenuTabEnabled(3, listFilled(kTavernNpcsA));
        s.setMenuTabEnabled(4, listFilled(kTavernNpcsB));
        break;
    case 2008:
        s.setMenuTabEnabled(2, listFilled(kMarketNpcs));
        break;
    default:
        break;
    }
}

// Two or more offers are shown as a list, a single one is put forward directly, and with none the
// plate falls back on its own mission.
void CCityScence::playOfferedMissions()
{
    ISceneServices& missions = services();
    const std::vector<TMissionInfo*> offered = missions.collectOfferedMissions();
    if (offered.size() >= 2) {
        missions.showOfferedMissions();
        return;
    }
    if (offered.size() == 1) {
        offerMission(offered.front());
        return;
    }
    char name[64];
    // Builds the name "buildingfunc_2006". That mission starts without the requirement check an
    // offered one goes through, and if it is not found the press does nothing more.
    formatText(name, sizeof name, "buildingfunc_%d", kMissionPlate);
    if (TMissionInfo* own = missions.findMission(name))
        missions.startMission(own, nullptr);
}

// Starts the mission if its requirements are met; otherwise tells the player which one is short.
// The argument order in each case has to match the placeholders of the language text it fills.
void CCityScence::offerMission(TMissionInfo* mission)
{
    if (!mission)
        return;
    ISceneServices& missions = services();
    const int answer = missions.checkMissionRequirements(mission);
    if (answer == kCanStart) {
        missions.startMission(mission, nullptr);
        return;
    }
    CLanguageManager* texts = CLanguageManager::getInstance();
    char name[256];
    missionName(mission, name, sizeof name);
    char text[1024] = "";
    switch (answer) {
    case kMoneyShort:
        formatText(text, sizeof text, texts->getText(8395), name, mission->money);
        break;
    case kFoodShort:
        formatText(text, sizeof text, texts->getText(8396), name, mission->food);
        break;
    case kNoAbleOfficer: {
        char caption[128];
        // Captions of abilities begin at column 50, so ability 2 takes the caption of column 52.
        getColumnCaption(mission->ability + 50, caption, sizeof caption);
        formatText(text, sizeof text, texts->getText(8394), name, caption, mission->difficulty);
        break;
    }
    case kNoIdleOfficer:
        formatText(text, sizeof text, texts->getText(8393), name);
        break;
    default:
        // An answer without a text of its own leaves before the talk, so no empty box appears.
        return;
    }
    services().talk(text, true);
}

// Hangs one spinning marker under the holder. It does not look for an earlier marker, so the
// caller has to empty the holder first, as refreshTaskMarkers does.
void CCityScence::addMarker(Node* root, int holderTag)
{
    Node* holder = findTagged(root, holderTag);
    if (!holder) {
        cocos2d::logWarning("city scene: no marker holder %d in %s", holderTag, m_sceneFile.c_str());
        return;
    }
    Node* marker = CSLoader::createNode(kMarkerFile);
    if (!marker)
        return;
    holder->addChild(marker);
    if (auto* spin = CSLoader::createTimeline(kMarkerFile)) {
        // The timeline has to run on the marker before it is told to play, since running it is
        // what binds it to the node it animates.
        marker->runAction(spin);
        spin->gotoFrameAndPlay(-1, spin->getDuration(), true);
    }
}

// Rebuilds the markers from nothing. The numbers 5000 to 5005 given to countTaskNpcs follow the
// order of kFigureLists: market 5000, academy 5001, up to the third tavern list with 5005.
void CCityScence::refreshTaskMarkers(Node* root)
{
    if (!root)
        return;
    // Emptying the holders first keeps repeated refreshes from stacking markers, and removes those
    // whose reason has gone.
    for (int tag : kMarkerHolders)
        if (Node* holder = findTagged(root, tag))
            holder->removeAllChildren();
    ISceneServices& s = services();
    if (!s.collectOfferedMissions().empty())
        addMarker(root, 4006);
    if (listFilled(kAcademyNpcs) && s.countTaskNpcs(5001) > 0)
        addMarker(root, 4005);
    if (listFilled(kMarketNpcs) && s.countTaskNpcs(5000) > 0)
        addMarker(root, 4008);
    if (listFilled(kWorkshopNpcs) && s.countTaskNpcs(5004) > 0)
        addMarker(root, 4004);
    // Asked on every refresh: the first ask of a month with both rumour kinds settles the month's kind.
    const int rumour = chooseRumourKind();
    // The rumour kind was fetched above and not inside this condition, because a true operand
    // further left would skip the call and leave the kind unsettled.
    if ((listFilled(kTavernNpcsA) && s.countTaskNpcs(5002) > 0) ||
        (listFilled(kTavernNpcsC) && s.countTaskNpcs(5005) > 0) ||
        (listFilled(kTavernNpcsB) && s.countTaskNpcs(5003) > 0) || rumour != -1)
        addMarker(root, 4007);
}

// Shows a group's figure when at least one of its NPC slots holds a general who is idle and whose
// city is the player's capital. The search stops at the first such slot.
void CCityScence::refreshNpcSprites(Node* root)
{
    if (!root)
        return;
    CCity* capital = playerCapital();
    const bool firstMonth = campaignInPlay().getMonthsElapsed() == 1;
    for (int group = 0; group < kGroups; ++group) {
        Node* figure = findTagged(root, kFirstFigure + group);
        Node* bubble = findTagged(root, kFirstBubble + group);
        const NpcSlots slots = npcSlotsOf(kFigureLists[group]);
        for (int slot = slots.first; slot <= slots.last; ++slot) {
            const CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(slot);
            const CGeneral* general = npc ? npc->getGeneral() : nullptr;
            // Without a capital, or while the elapsed months equal 1, no slot qualifies and the
            // figures stay hidden.
            const bool qualifies =
                npc && capital && npc->city == capital && general && !general->isBusy() && !firstMonth;
            if (!qualifies) {
                if (figure)
                    figure->setVisible(false);
                if (bubble)
                    bubble->setVisible(false);
                continue;
            }
            if (figure)
                figure->setVisible(true);
            if (bubble && services().countTaskNpcs(kFirstFigure + group) == 0)
                bubble->setVisible(false);
            break;
        }
    }
    // Comes after the loop so that switched-off animations override whatever the slots decided.
    if (theSetInfo().isShowCityAnimation != 0)
        return;
    for (int group = 0; group < kGroups; ++group) {
        if (Node* figure = findTagged(root, kFirstFigure + group))
            figure->setVisible(false);
        if (Node* bubble = findTagged(root, kFirstBubble + group))
            bubble->setVisible(false);
    }
}
