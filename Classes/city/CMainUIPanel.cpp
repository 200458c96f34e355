/*
 * Fills the desk's city panel and keeps its markers and function buttons up to date.
 * refreshForCity is the main way in: it fills the panel through setCityInfoPanel and then sets the
 * markers from the state of the player's camp. isFunctionAvailable holds the rules for the
 * function buttons, and both the marker on the events button and the button row are drawn from it.
 * Changing a rule there therefore changes both.
 */
#include "city/CMainUI.h"

#include "city/MainScreenLinks.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "game/works/DevelopmentCost.h"
#include "general/CGeneral.h"
#include "gui/framework/DateLine.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "platform/CPlatformSdk.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "2d/CCActionAnimate.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "cocostudio/CSLoader.h"
#include "cocostudio/CCActionTimeline.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace cocos2d;

// The text for a city's size is this id plus the city's dim: dim 2 shows text 5702.
constexpr int kFirstScaleText = 5700;
constexpr int kIntelligenceWork = 10;
constexpr int kSearchWork = 13;
constexpr int kKnownSearchGroups = 0;
constexpr int kTrainingWork = 16;
constexpr int kHeirsWanted = 4;
constexpr int kTeacherSlots = 7;
constexpr int kOfficerMilestone = 12;
constexpr int kMilestoneOfficers = 1000;
constexpr const char* kAlertFile = "res/cityscene/gantanhao.csb";

// The panel's texts and the city column each shows.
struct PanelColumn {
    const char* text;
    int column;
};
// The first value is the name of a text widget in the panel, the second a column number that
// getCityCellText understands. The two must be changed together.
constexpr PanelColumn kPanelColumns[] = {{"people", 175},      {"soldiers", 269}, {"money", 176},
                                         {"food", 177},        {"general", 179},  {"oppositiongeneral", 180},
                                         {"agriculture", 184}, {"business", 186}, {"irrigation", 185},
                                         {"defence", 188},     {"safety", 187},   {"popular", 189},
                                         {"zhou", 250},        {"cityarea", 246}};

// The two rings: frame names, seconds a frame and scale.
struct RingLook {
    const char* frames;
    float delay;
    float scale;
    bool loadSheet;
};
// With all twelve frames found, one turn of this ring takes 12 x 0.08 = 0.96 seconds; the treasure
// ring takes 12 x 0.2 = 2.4 seconds.
constexpr RingLook kAttentionRing{"cityscene/rotate2/%d.png", 0.08f, 1.8f, false};
constexpr RingLook kTreasureRing{"cityscene/rotate3/%d.png", 0.2f, 1.09f, true};

void putRing(Node* node, bool on, const RingLook& look)
{
    if (!node)
        return;
    // The old ring goes first in either case, so repeated calls with on set leave one ring and
    // don't stack them.
    node->removeChildByTag(CMainUI::kRingTag, true);
    if (!on)
        return;
    auto* sprite = Sprite::create();
    sprite->setTag(CMainUI::kRingTag);
    const Size size = node->getContentSize();
    sprite->setPosition(Vec2(size.width / 2, size.height / 2));
    // The tag number serves as the drawing order here too, which puts the ring above children with
    // a lower one.
    node->addChild(sprite, CMainUI::kRingTag);
    sprite->setScale(1.09f);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Only a look with loadSheet brings its sheet into the cache; the frames of the other ring
    // have to be there already.
    if (look.loadSheet)
        cache->addSpriteFramesWithFile(CMainUI::kEffectSheet);
    Vector<SpriteFrame*> frames;
    char name[128];
    // A frame missing from the cache is skipped, so the animation just gets shorter. If none is
    // found the sprite stays without a picture and isn't animated.
    for (int i = 0; i < 12; ++i)
        if (SpriteFrame* frame = cache->getSpriteFrameByName(formatText(name, sizeof name, look.frames, i)))
            frames.pushBack(frame);
    if (frames.empty())
        return;
    sprite->setSpriteFrame(frames.at(0));
    Animation* animation = Animation::createWithSpriteFrames(frames, look.delay);
    animation->setRestoreOriginalFrame(true);
    sprite->setScale(look.scale);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
}

bool hasIdleOfficer(CCity* city)
{
    for (CGeneral* g : city->getOfficerList())
        if (g && g->isIdle())
            return true;
    return false;
}

// True if at least one of the five kinds of development could begin now: no officer of the capital
// is at it, it isn't at its maximum and the capital's money covers its cost.
bool canStartDevelopment(CCity* capital)
{
    const int money = capital->getEffectiveMoney();
    for (int kind = 0; kind < 5; ++kind)
        if (capital->countOfficersWithWork(kind) == 0 && !capital->isDevelopmentMaxed(kind) &&
            money >= developmentCost(capital, 0, kind))
            return true;
    return false;
}

// Garrison armies that still have something to learn: soldiers and experience or morale below 100.
int armiesToTrain(CCity* capital)
{
    int count = 0;
    // Slots count from 1 here, so slot 0 is not looked at.
    for (int slot = 1; slot <= 31; ++slot) {
        const CArmyUnit& army = capital->getArmySlot(slot);
        if (army.soldiers > 0 && (army.exp < 100 || army.morale < 100))
            ++count;
    }
    return count;
}

} // namespace

// Shows a city in the panel, or blanks its texts for null. The city is remembered first, because
// refreshCurrentCity and the city pick list later work from m_currentCity.
void CMainUI::setCityInfoPanel(CCity* city)
{
    m_currentCity = city;
    m_campFlag->setCamp(city ? city->getCityOwner() : nullptr);
    CGeneral* satrap = city ? city->getSatrap() : nullptr;
    char buffer[256];
    if (satrap) {
        const Size icon = m_satrapIcon->getContentSize();
        m_satrapPortrait->setPosition(Vec2(icon.width / 2, icon.height / 2));
        if (Texture2D* texture = satrap->getPortraitTexture()) {
            m_satrapPortrait->setTexture(texture);
            // Setting a texture leaves the sprite's old rectangle in place, so it is set to the
            // new texture's size; otherwise a portrait of another size would be cut wrongly.
            m_satrapPortrait->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
            const Size t = texture->getContentSize();
            // The icon's width in both directions: the portrait fills a square frame.
            if (t.width > 0 && t.height > 0) {
                // With an icon 80 wide and a texture of 160 by 200, the scales are 0.5 and 0.4 and
                // the portrait comes out 80 by 80.
                m_satrapPortrait->setScaleX(icon.width / t.width);
                m_satrapPortrait->setScaleY(icon.width / t.height);
            }
        }
        panelText("prestige_num")->setString(formatText(buffer, sizeof buffer, "%d", satrap->getTotalPrestige()));
        panelText("notoriety_num")->setString(formatText(buffer, sizeof buffer, "%d", satrap->getTotalNotoriety()));
    } else {
        panelText("prestige_num")->setString("");
        panelText("notoriety_num")->setString("");
    }
    // The figures are the satrap's: without one their captions would name nothing.
    for (const char* caption : {"cap_prestige", "cap_notoriety"})
        if (Node* shown = m_cityPanel->getChildByName(caption))
            shown->setVisible(satrap != nullptr);
    panelText("cityname")->setString(city ? city->getName() : "");
    mainscreen::bigMap().setSatrapPanel(city);
    fillPanelTexts(city);
}

void CMainUI::fillPanelTexts(CCity* city)
{
    char buffer[256];
    for (const PanelColumn& c : kPanelColumns) {
        // The buffer is shared by all columns. Emptying it each time keeps the text of the column
        // before from showing up in the next.
        buffer[0] = '\0';
        const char* value = city ? getCityCellText(city, c.column, buffer, sizeof buffer) : "";
        panelText(c.text)->setString(value ? value : "");
    }
    panelText("prosper")->setString(city ? CMainUI::languageText(kFirstScaleText + city->dim) : "");
}

void CMainUI::refreshCurrentCity()
{
    if (m_currentCity)
        setCityInfoPanel(m_currentCity);
}

// Mixes two points of view: the panel shows the given city, whoever owns it, while the markers and
// the treasure node follow the player's camp.
void CMainUI::refreshForCity(CCity* city)
{
    setCityInfoPanel(city);
    setAttentionMarker(button("shijian"), anyNewFunction());
    CCamp* camp = playerCamp();
    if (city && city->isPlayerCity()) {
        // The achievement checks of the player's camp are not there yet; the milestone is.
        CCamp* owner = city->getCityOwner();
        if (owner && owner->countOfficers() >= kMilestoneOfficers)
            CPlatformSdk::getInstance()->reportMilestone(kOfficerMilestone);
    }
    refreshAppointmentMarker();
    // The ring is a child of the treasure node, so hiding the node hides the ring as well and it
    // needs no removal when nobody is sick.
    if (m_treasure) {
        const bool sick = camp && camp->hasSickOfficers();
        m_treasure->setVisible(sick);
        if (sick)
            setTreasureMarker(m_treasure, true);
    }
}

// After editing, the panel goes to the player's capital and not to the edited city. The button row
// is laid out again because the edit may have changed which functions are available.
void CMainUI::refreshAfterEditing()
{
    refreshForCity(playerCapital());
    layoutFunctionButtons();
    if (CGameElementList* table = CGameElementList::getMain())
        table->refreshRows();
}

void CMainUI::refreshAppointmentMarker()
{
    if (!m_appointment)
        return;
    CCamp* camp = playerCamp();
    // One vacant office of the three is enough. The same test decides function 3 in
    // isFunctionAvailable, so keep the two alike.
    setAttentionMarker(m_appointment, camp && (!camp->getDs() || !camp->getIm() || !camp->getGov()));
}

// Makes the same two tests as layoutFunctionButtons, so the marker is on just when that row would
// hold at least one button.
bool CMainUI::anyNewFunction() const
{
    for (int i = 0; i < kDynamicCount; ++i)
        if (m_dynamic[i].newFlag && isFunctionAvailable(i))
            return true;
    return false;
}

// Gives 1 or 0 for one function button, and 0 for a kind out of range or without a camp and
// capital. The kinds that send an officer to work also need an idle one in the capital; 3, 4 and 5
// don't.
int CMainUI::isFunctionAvailable(int kind) const
{
    CCamp* camp = playerCamp();
    CCity* capital = playerCapital();
    if (!camp || !capital || kind < 0 || kind >= kDynamicCount)
        return 0;
    const bool idle = hasIdleOfficer(capital);
    switch (kind) {
    case 0:
        return idle && canStartDevelopment(capital);
    case 1:
        return idle && !camp->allTechsResearched() && !camp->getCapitalResearchWork();
    case 2:
        // The search city groups of the works are not there yet: no group holds a known city, so no more
        // searchers are wanted than the none that are out.
        return idle && capital->countOfficersWithWork(kSearchWork) < kKnownSearchGroups;
    case 3:
        return !camp->getDs() || !camp->getIm() || !camp->getGov();
    case 4: {
        std::vector<CGeneral*> heirs;
        camp->getHeirs(heirs);
        return static_cast<int>(heirs.size()) < kHeirsWanted;
    }
    case 5:
        return camp->hasSickOfficers();
    case 6:
        return idle && capital->countOfficersWithWork(kIntelligenceWork) == 0;
    case 7:
        // Up to three officers are wanted for each army that can still learn: with two such armies
        // the function is offered while five are training, and no longer with six.
        return idle && capital->countOfficersWithWork(kTrainingWork) < 3 * armiesToTrain(capital);
    case 8:
        // One empty teacher slot is enough.
        for (int slot = 0; slot < kTeacherSlots; ++slot)
            if (idle && !camp->getTeacher(slot))
                return 1;
        return 0;
    default:
        return 0;
    }
}

void CMainUI::layoutFunctionButtons()
{
    // All buttons are hidden first, so one whose function is no longer available doesn't stay in
    // the row.
    for (DynamicButton& d : m_dynamic)
        d.button->setVisible(false);
    m_shownDynamic.clear();
    for (int i = 0; i < kDynamicCount; ++i)
        if (isFunctionAvailable(i) && m_dynamic[i].newFlag)
            m_shownDynamic.push_back(i);
    const float w = m_dynamic[0].button->getContentSize().width;
    float x = 10;
    for (int i : m_shownDynamic) {
        ui::Button* b = m_dynamic[i].button;
        b->setVisible(true);
        setAttentionMarker(b, true);
        // The width of button 0 counts for all of them. With a width of 60 the first shown button
        // goes to 10 + 6 + 60 = 76 and the second to 142, without gaps for hidden ones.
        x = x + 6 + w;
        b->setPositionX(x);
        x = b->getPositionX();
    }
}

void CMainUI::setAttentionMarker(Node* node, bool on)
{
    putRing(node, on, kAttentionRing);
}

void CMainUI::setTreasureMarker(Node* node, bool on)
{
    putRing(node, on, kTreasureRing);
}

void CMainUI::setAlertMarker(Node* node, bool on)
{
    if (!node)
        return;
    // Removes every child and not just an earlier mark, so the node passed in must be a holder
    // that carries nothing else.
    node->removeAllChildren();
    if (!on)
        return;
    char path[256];
    formatText(path, sizeof path, "%s", kAlertFile);
    Node* mark = CSLoader::createNode(path);
    if (!mark)
        return;
    node->addChild(mark);
    // The animation is loaded apart from the node and has to be run on it before it can play;
    // without a timeline the mark just stands still.
    if (cocostudio::timeline::ActionTimeline* timeline = CSLoader::createTimeline(path)) {
        mark->runAction(timeline);
        timeline->gotoFrameAndPlay(-1, timeline->getDuration(), true);
    }
}

void CMainUI::setDateText(int year, int month)
{
    char line[128];
    formatDateLine(year, month, line, sizeof line);
    // Year and month are formatted as one line, so this single text shows both.
    m_year->setString(line);
}
