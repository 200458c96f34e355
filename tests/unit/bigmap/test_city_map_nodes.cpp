/*
 * Drives the world map's city buttons, border segments, land pictures and icons through the city
 * manager and the map-node singleton, then reads the outcome back from the cocos2d node tree.
 * Child tags are the contract between the two sides: a button carries its flag picture under 1,
 * its relation or subcamp icon under 10, its intelligence bar under 99 and its select marker under
 * 9977. Clicks go in through tapCity or setClickedCity and come out at the handlers registered
 * with the manager. Many tests write straight into city and camp records, and the nodes follow
 * only once a refresh or a show call reads them again.
 */
#include "CityMapFixture.h"

#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "common/Delegate.h"
#include "gui/widgets/CCampFlagIcon.h"

#include <gmock/gmock.h>
#include "ui/UIButton.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldMapMarks.h"

#include <set>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the cities and camps that reach the map's click handlers.
struct ClickLog {
    std::vector<int> cities;
    std::vector<int> camps;
    // A null city is logged as 0, so a call without a city still leaves an entry in the list.
    void onCity(CCity* city) { cities.push_back(city ? city->id : 0); }
    void onCamp(CCamp* camp) { camps.push_back(camp ? camp->id : 0); }
};

// A handler that says when the manager deletes it.
class WatchedHandler : public CityHandler {
public:
    // The count and the flag belong to the test and are held by reference, because they are read
    // after the manager has deleted the handler.
    WatchedHandler(int& calls, bool& deleted) : m_calls(calls), m_deleted(deleted) {}
    ~WatchedHandler() override { m_deleted = true; }
    void invoke(CCity*) override { ++m_calls; }
    // Two watched handlers are equal only if they are the same object, so a lookup cannot confuse
    // the saved one with the temporary one.
    bool equals(const CityHandler* other) const override { return other == this; }

private:
    int& m_calls;
    bool& m_deleted;
};

// Looks at direct children only. A count above 1 exposes a second marker or icon, which
// getChildByTag would hide by returning the first match.
int countChildrenWithTag(cocos2d::Node* node, int tag)
{
    int n = 0;
    for (cocos2d::Node* child : node->getChildren())
        n += child->getTag() == tag ? 1 : 0;
    return n;
}

class CityMapTest : public CityMapFixture {
protected:
    CCityManager* manager = CCityManager::getInstance();
    ClickLog log;

    // Looks the ids up in the manager and keeps their order, since some callers pass the list on
    // as a group.
    std::vector<CCity*> cities(std::initializer_list<int> ids)
    {
        std::vector<CCity*> list;
        for (int id : ids)
            list.push_back(manager->findCity(id));
        return list;
    }

    // The outline of a group as an ordered set of segment numbers, built from an empty set on each
    // call.
    std::set<int> border(std::initializer_list<int> ids)
    {
        std::set<int> result;
        CCityManager::collectGroupBorder(cities(ids), result);
        return result;
    }
};

TEST_F(CityMapTest, GroupBorderKeepsTheSegmentsListedByOneCityOfTheGroup)
{
    // The expected sets follow from counting how many cities of the group list a segment. City 1
    // lists {1}, city 2 {1, 2} and city 3 {2, 3, 4, 5}; together 1 and 2 occur twice and drop out,
    // which leaves {3, 4, 5}.
    struct Case {
        std::initializer_list<int> group;
        std::set<int> expected;
    };
    const Case cases[] = {
        {{1, 2}, {2}},          // segment 1 lies between them
        {{1}, {1}},             // one city: all of its segments
        {{54}, {}},             // a city without segments
        {{1, 2, 54}, {2}},      // ... adds nothing to a group
        {{1, 2, 3}, {3, 4, 5}}, // segment 2 becomes inner too
        {{3}, {2, 3, 4, 5}},    //
        {{70}, {}},             // minor sites have none
    };
    for (const Case& c : cases) {
        std::set<int> got;
        std::vector<CCity*> group;
        for (int id : c.group)
            group.push_back(manager->findCity(id));
        CCityManager::collectGroupBorder(group, got);
        EXPECT_EQ(got, c.expected) << "group of " << c.group.size() << " starting with " << *c.group.begin();
    }
}

TEST_F(CityMapTest, BordersStartHiddenAndAGroupShowsOnlyItsOutline)
{
    // Segments are numbered 0 to 135, so the 136 and -1 used below are the nearest numbers outside
    // the range on either side.
    EXPECT_EQ(CWorldMapNodes::getInstance()->borderSegmentCount(), 136);
    EXPECT_THAT(visibleSegments(), IsEmpty());
    CWorldMapNodes::getInstance()->showGroupBorder(cities({1, 2}));
    EXPECT_THAT(visibleSegments(), ElementsAre(2));
    CWorldMapNodes::getInstance()->setBorderSegmentVisible(136, true); // past the end: ignored
    CWorldMapNodes::getInstance()->setBorderSegmentVisible(-1, true);
    // Runs after the two ignored calls, so the full count also shows that they left the segments
    // usable.
    CWorldMapNodes::getInstance()->setBorderSegmentsVisible(true);
    EXPECT_EQ(visibleSegments().size(), 136u);
    CWorldMapNodes::getInstance()->hideBorderSegments();
    EXPECT_THAT(visibleSegments(), IsEmpty());
}

TEST_F(CityMapTest, MinorSitesAreTintedAndCitiesCarryTheOwnersFlag)
{
    cocos2d::ui::Button* site = button(70);
    std::uint8_t rgba[4];
    // The call fills four bytes, of which the tint uses the first three; 4 is the colour index of
    // the camp that owns city 70.
    CCamp::getCampColor(4, rgba);
    EXPECT_EQ(site->getColor(), cocos2d::Color3B(rgba[0], rgba[1], rgba[2]));
    // With cascading off the tint stays away from the button's children. The button's picture
    // therefore has to be coloured on its own, which the next check covers.
    EXPECT_FALSE(site->isCascadeColorEnabled());
    EXPECT_EQ(site->getRendererNormal()->getColor(), site->getColor()) << "the picture itself is tinted";
    EXPECT_FALSE(site->getChildByTag(1)->isVisible());
    EXPECT_EQ(site->getChildByTag(1)->getChildByTag(1), nullptr) << "no flag icon on a minor site";

    cocos2d::ui::Button* town = button(20);
    cocos2d::Node* flagPicture = town->getChildByTag(1);
    cocos2d::Node* icon = flagPicture->getChildByTag(1);
    ASSERT_NE(dynamic_cast<CCampFlagIcon*>(icon), nullptr) << "the owner's camp flag";
    EXPECT_FLOAT_EQ(icon->getScale(), 0.7f);
    // 0.35 is half of the icon's scale of 0.7, which puts the icon at (7, 10.5).
    EXPECT_EQ(icon->getPosition(), cocos2d::Vec2(20 * 0.35f, 30 * 0.35f));
    // The picture is made transparent instead of invisible: cocos2d does not visit the children of
    // an invisible node, so hiding it would take the icon away too.
    EXPECT_EQ(flagPicture->getOpacity(), 0) << "only the icon shows";
    EXPECT_EQ(town->getColor(), cocos2d::Color3B::WHITE);

    // A second refresh keeps the one icon; a minor site without an owner goes back to white.
    city(20)->updateOwnerMarker();
    EXPECT_EQ(countChildrenWithTag(flagPicture, 1), 1);
    // Changing the record alone does not repaint anything; the refresh on the next line reads the
    // owner again.
    city(70)->camp = nullptr;
    CWorldMapNodes::getInstance()->refreshOwnerMarkers();
    EXPECT_EQ(site->getColor(), cocos2d::Color3B::WHITE);
}

TEST_F(CityMapTest, EachCityButtonShowsTheCitysName)
{
    // Guards the loop below, where an empty name would match a button whose title was never set.
    ASSERT_STRNE(city(1)->getName(), "");
    for (int id : mapCityIds) {
        ASSERT_NE(button(id), nullptr) << id;
        EXPECT_EQ(button(id)->getTitleText(), city(id)->getName()) << id;
    }
    // A title the screen file gives stays.
    button(20)->setTitleText("Harbour");
    // Binds city 20 a second time, now with a title that differs from its name, so the naming step
    // would show if it overwrote existing titles.
    createCityMapNode(*city(20), root->getChildByTag(1), root->getChildByTag(0));
    EXPECT_EQ(button(20)->getTitleText(), "Harbour");
}

// A screen that draws the map smaller writes the names larger and stands the grown plates apart; the world
// screen's binding afterwards finds every plate where the screen file put it, at its width.
TEST_F(CityMapTest, PlatesStoodApartForLargerNamesComeHomeAtTheWorldScreensSize)
{
    // Position and width of each plate as the first binding left them, in the order of mapCityIds,
    // so index i means the same city in all loops below.
    std::vector<std::pair<Vec2, float>> homes;
    for (int id : mapCityIds)
        homes.emplace_back(button(id)->getPosition(), button(id)->getContentSize().width);
    // Three times the usual name size forces plates to grow, and the last argument asks for them
    // to be moved apart.
    createCityMapNodes(root, 3 * kCityNameSize, true);
    bool grown = false;
    for (std::size_t i = 0; i < mapCityIds.size(); ++i) {
        grown = grown || button(mapCityIds[i])->getContentSize().width > homes[i].second;
        // Starting at i + 1 compares each pair once and never a plate with itself. Plates that
        // merely touch count as intersecting in cocos2d, so a gap is needed.
        for (std::size_t j = i + 1; j < mapCityIds.size(); ++j)
            EXPECT_FALSE(button(mapCityIds[i])->getBoundingBox().intersectsRect(button(mapCityIds[j])->getBoundingBox()))
                << "the plates of cities " << mapCityIds[i] << " and " << mapCityIds[j];
    }
    // If no plate had grown, the check for overlaps would say nothing about moving them apart.
    EXPECT_TRUE(grown) << "no name outgrew its plate";
    // The plain call uses the default size and must undo both changes, the shifted positions and
    // the widened plates.
    createCityMapNodes(root);
    for (std::size_t i = 0; i < mapCityIds.size(); ++i) {
        EXPECT_EQ(button(mapCityIds[i])->getPosition(), homes[i].first) << mapCityIds[i];
        EXPECT_FLOAT_EQ(button(mapCityIds[i])->getContentSize().width, homes[i].second) << mapCityIds[i];
    }
}

TEST_F(CityMapTest, AColourPastThePaletteTintsWithItsLastEntry)
{
    // The last valid index is kColourCount - 1, and its colour is what an index of 500 must be cut
    // down to.
    std::uint8_t last[4];
    CCamp::getCampColor(CCamp::kColourCount - 1, last);
    camp(2)->color = 500;
    city(70)->updateOwnerMarker();
    EXPECT_EQ(button(70)->getColor(), cocos2d::Color3B(last[0], last[1], last[2]));
    // A negative index is not cut to the first palette entry; the site turns white, as it does
    // without an owner.
    camp(2)->color = -3;
    city(70)->updateOwnerMarker();
    EXPECT_EQ(button(70)->getColor(), cocos2d::Color3B::WHITE);
}

TEST_F(CityMapTest, RelationIconShowsOnlyForAnotherValidCampThanThePlayers)
{
    // The three cities cover the three cases: city 1 belongs to the player's camp, city 3 to
    // another camp and city 54 to nobody.
    CCampManager::getInstance()->setPlayerCamp(camp(0)->id, false);
    CWorldMapNodes::getInstance()->showRelationIcons(true);
    auto* own = dynamic_cast<cocos2d::ui::ImageView*>(button(1)->getChildByTag(10));
    auto* foreign = dynamic_cast<cocos2d::ui::ImageView*>(button(3)->getChildByTag(10));
    auto* unowned = dynamic_cast<cocos2d::ui::ImageView*>(button(54)->getChildByTag(10));
    // A null here means either that the child is absent or that it is not an image view; stopping
    // avoids dereferencing it below.
    ASSERT_TRUE(own && foreign && unowned);
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(foreign->isVisible());
    EXPECT_FALSE(unowned->isVisible());
    const int state = CCampRelationManager::getInstance()->getAllianceState(camp(0), camp(1));
    // Indexed by the alliance state, 0 to 2. The picture numbers do not rise with the state: 1
    // gives the picture ending in 5 and 2 the one ending in 4.
    const char* expected[] = {"elements/a1/new_world_15_3.png", "elements/a1/new_world_15_5.png",
                              "elements/a1/new_world_15_4.png"};
    EXPECT_EQ(foreign->getTextureFile(), expected[state]);
    CWorldMapNodes::getInstance()->showRelationIcons(false);
    EXPECT_FALSE(foreign->isVisible());
}

TEST_F(CityMapTest, SubcampIconShowsForNumbersOneToSix)
{
    struct Case {
        int number;
        bool shown;
    };
    // 1 and 6 are the ends of the shown range, with 0 and 7 just outside it. The shown cases are
    // followed by 7, which therefore has to hide an icon that is already visible.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{6, true}, Case{7, false}, Case{-1, false}}) {
        city(3)->updateSubcampIcon(true, c.number);
        EXPECT_EQ(button(3)->getChildByTag(10)->isVisible(), c.shown) << c.number;
    }
    // The subcamp number also picks the picture. It appears in the same child, tag 10, that the
    // relation icon uses, so the two displays replace each other.
    city(20)->updateSubcampIcon(true, 2);
    EXPECT_EQ(dynamic_cast<cocos2d::ui::ImageView*>(button(20)->getChildByTag(10))->getTextureFile(),
              "elements/a1/new_world_15_5.png");
    city(61)->updateSubcampIcon(true, 4);
    EXPECT_EQ(dynamic_cast<cocos2d::ui::ImageView*>(button(61)->getChildByTag(10))->getTextureFile(),
              "elements/a1/new_world_15_18.png");
}

TEST_F(CityMapTest, IntelligenceBarFillsWithTheCitysIntelligence)
{
    struct Case {
        int intellige;
        float width;
    };
    // The fill is a whole percentage of 3000, capped at 100, of a bar 52 wide. 1500 gives 50
    // percent and 26; 1000 gives 33.3, cut to 33, and 17.16; 4500 would be 150 percent and stays
    // at 52.
    for (const Case& c : {Case{4500, 52.f}, Case{3000, 52.f}, Case{1500, 26.f}, Case{0, 0.f}, Case{1000, 33 * 0.52f}}) {
        city(2)->intellige = c.intellige;
        // The bar takes its width from the record when it is shown, so each case needs this call
        // after the new value is written.
        city(2)->showHintMarker(true);
        cocos2d::Node* bar = button(2)->getChildByTag(99);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        // The outer node keeps its full size in each case; only its child with tag 1 shrinks.
        EXPECT_EQ(bar->getContentSize(), cocos2d::Size(52, 8));
        EXPECT_NEAR(bar->getChildByTag(1)->getContentSize().width, c.width, 1e-4) << c.intellige;
    }
    city(2)->showHintMarker(false);
    EXPECT_FALSE(button(2)->getChildByTag(99)->isVisible());
    city(3)->enabled = false;
    city(3)->showHintMarker(true);
    EXPECT_FALSE(button(3)->getChildByTag(99)->isVisible()) << "a disabled city keeps its bar as it was";
}

TEST_F(CityMapTest, SelectMarkerIsOneTurningPicture)
{
    city(4)->addSelectMarker();
    // The second call must find the marker already there and add nothing.
    city(4)->addSelectMarker();
    EXPECT_EQ(countChildrenWithTag(button(4), 9977), 1);
    cocos2d::Node* marker = button(4)->getChildByTag(9977);
    EXPECT_EQ(marker->getOpacity(), 150);
    EXPECT_EQ(marker->getLocalZOrder(), 99);
    // Sixty steps make about one second. At 90 degrees a second a frame turns the marker by 1.5
    // degrees, so the tolerance of 2 allows for one frame more or less.
    step(60);
    EXPECT_NEAR(marker->getRotation(), 90.f, 2.f) << "a quarter turn a second";
    city(4)->removeSelectMarker();
    EXPECT_EQ(button(4)->getChildByTag(9977), nullptr);
}

TEST_F(CityMapTest, OnlyTheEnabledCitiesReactToClicks)
{
    // The manager takes over the delegate, while the log it points to is a member of the fixture
    // and so lives through the whole test.
    manager->setWorldCityHandler(galehold::newDelegate(&log, &ClickLog::onCity));
    CWorldMapNodes::getInstance()->enableOnlyCities(cities({2, 5}));
    for (int id : mapCityIds)
        tapCity(id);
    EXPECT_THAT(log.cities, ElementsAre(2, 5));
    // Restricting the clicks also puts the select marker on the cities that remain open, and
    // enabling all cities removes it again.
    EXPECT_NE(button(2)->getChildByTag(9977), nullptr);
    EXPECT_EQ(button(3)->getChildByTag(9977), nullptr);

    CWorldMapNodes::getInstance()->enableAllCities();
    EXPECT_EQ(button(2)->getChildByTag(9977), nullptr);
    EXPECT_EQ(button(5)->getChildByTag(9977), nullptr);
    // Drops the clicks of the first round, so the last check sees only those made after all cities
    // were enabled.
    log.cities.clear();
    tapCity(3);
    tapCity(70);
    EXPECT_THAT(log.cities, ElementsAre(3, 70));
}

TEST_F(CityMapTest, AClickSelectsTheCityAndTellsTheHandlersInOrder)
{
    std::vector<std::string> order;
    struct Recorder {
        std::vector<std::string>* order;
        void world(CCity* c) { order->push_back("world " + std::to_string(c->id)); }
        void main(CCity* c) { order->push_back("main " + std::to_string(c->id)); }
        void camp(CCamp* c) { order->push_back("camp " + std::to_string(c->id)); }
        void click(CCity* c) { order->push_back("click " + std::to_string(c->id)); }
    } recorder{&order};
    manager->setWorldCityHandler(galehold::newDelegate(&recorder, &Recorder::world));
    manager->setMainCityHandler(galehold::newDelegate(&recorder, &Recorder::main));
    manager->setCampHandler(galehold::newDelegate(&recorder, &Recorder::camp));
    manager->setCityClickCallback(galehold::newDelegate(&recorder, &Recorder::click));
    // City 3 belongs to camp(1), so this click reaches all four handlers, the camp handler between
    // the main and the click one.
    tapCity(3);
    const std::string campId = std::to_string(camp(1)->id);
    EXPECT_THAT(order, ElementsAre("world 3", "main 3", "camp " + campId, "click 3"));
    EXPECT_EQ(manager->getSelectedCity(), city(3));
    order.clear();
    tapCity(54); // nobody's city: no camp handler
    EXPECT_THAT(order, ElementsAre("world 54", "main 54", "click 54"));
    order.clear();
    // A disabled city is turned away before the first handler, so not even the world handler hears
    // of the click.
    city(54)->enabled = false;
    tapCity(54);
    EXPECT_THAT(order, IsEmpty());
}

TEST_F(CityMapTest, ClickingTheSelectedCityAgainCallsTheWorldHandlerOnce)
{
    manager->setWorldCityHandler(galehold::newDelegate(&log, &ClickLog::onCity));
    manager->setClickedCity(city(6));
    // The city is already the selected one, so this call must not reach the world handler; a
    // change of city, as in the last call, does.
    manager->setClickedCity(city(6));
    EXPECT_THAT(log.cities, ElementsAre(6));
    manager->setClickedCity(city(1));
    EXPECT_THAT(log.cities, ElementsAre(6, 1));
}

TEST_F(CityMapTest, PushedHandlersComeBackAtThePopAndTheTemporaryOnesAreDeleted)
{
    int savedCalls = 0, tempCalls = 0;
    bool savedDeleted = false, tempDeleted = false;
    manager->setWorldCityHandler(new WatchedHandler(savedCalls, savedDeleted));
    // The push moves the handler into the saved place and leaves the slot empty, so a temporary
    // one can be set without deleting the first.
    manager->pushClickHandlers();
    EXPECT_EQ(manager->getWorldCityHandler(), nullptr);
    manager->setWorldCityHandler(new WatchedHandler(tempCalls, tempDeleted));
    manager->setClickedCity(city(2));
    // The pop deletes the handler now in the slot and puts the saved one back. That is why the
    // click on city 3 counts for the saved handler alone.
    manager->popClickHandlers();
    EXPECT_TRUE(tempDeleted);
    EXPECT_FALSE(savedDeleted);
    manager->setClickedCity(city(3));
    EXPECT_EQ(tempCalls, 1);
    EXPECT_EQ(savedCalls, 1);

    // A second push before the pop drops what the first one saved.
    manager->pushClickHandlers();
    // There is room for one saved handler. The slot is empty by now, so this push deletes the
    // earlier saved handler and stores nothing in its place.
    manager->pushClickHandlers();
    EXPECT_TRUE(savedDeleted);
    manager->popClickHandlers();
    EXPECT_EQ(manager->getWorldCityHandler(), nullptr);
    manager->popClickHandlers(); // nothing saved: stays empty
    EXPECT_EQ(manager->getWorldCityHandler(), nullptr);
}

TEST_F(CityMapTest, StateModeOutlinesEveryStateAndGivesIconsBelowFourteen)
{
    cocos2d::Node* icons = root->getChildByTag(10);
    // A stray child in the layer with tag 8, which setting the mode has to clear away.
    root->getChildByTag(8)->addChild(cocos2d::Node::create());
    CWorldMapNodes::getInstance()->setOverlayMode(2);
    EXPECT_EQ(root->getChildByTag(8)->getChildrenCount(), 0u);
    // States 3 (cities 1, 2, 3 and 20), 4 (4, 5, 6) and 14 (54, 60, 61, 70, no icon).
    EXPECT_EQ(icons->getChildrenCount(), 2u);
    // Each state is outlined on its own and the results are joined. A border between the two
    // states is inner to neither, so it stays in the joined set.
    std::set<int> expected;
    for (auto group : {cities({1, 2, 3, 20}), cities({4, 5, 6})}) {
        std::set<int> outline;
        CCityManager::collectGroupBorder(group, outline);
        expected.insert(outline.begin(), outline.end());
    }
    std::vector<int> shown = visibleSegments();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), expected);
    // The icon's height is measured from the top of a map 1080 high, while cocos2d counts from the
    // bottom: 1080 - 224 = 856.
    EXPECT_EQ(icons->getChildren().at(0)->getPosition(), cocos2d::Vec2(1672, 1080 - 224));

    CWorldMapNodes::getInstance()->setOverlayMode(3); // areas 0 (1..3), 1 (4..6), 2 (20) and 6 (no icon)
    EXPECT_EQ(icons->getChildrenCount(), 3u);
    // 7 is not a mode with a display of its own; choosing it clears icons and borders alike.
    CWorldMapNodes::getInstance()->setOverlayMode(7);
    EXPECT_EQ(icons->getChildrenCount(), 0u);
    EXPECT_THAT(visibleSegments(), IsEmpty());
}

TEST_F(CityMapTest, CampModeShowsEveryCampsTerritoryWithoutItsInnerBorders)
{
    // This and the next call leave a land picture, icons and state borders on the map, which camp
    // mode must clear before it draws.
    CWorldMapNodes::getInstance()->showCityArea(city(2), 1);
    CWorldMapNodes::getInstance()->setOverlayMode(2);
    CWorldMapNodes::getInstance()->setOverlayMode(1);
    EXPECT_EQ(root->getChildByTag(10)->getChildrenCount(), 0u) << "the state icons are gone";
    EXPECT_FALSE(segment(1)->isVisible()) << "between cities 1 and 2, both the first camp's";
    EXPECT_TRUE(segment(2)->isVisible()) << "between cities 2 and 3 of two camps";
    EXPECT_FALSE(segment(3)->isVisible()) << "between cities 3 and 4, both the second camp's";
    EXPECT_TRUE(segment(100)->isVisible());
    EXPECT_THAT(visibleOverlays(), IsEmpty());
}

TEST_F(CityMapTest, TheRecordsDrawTheTerritoriesOnlyOnceTheMapsNodesAreTheirMap)
{
    // Without registered marks the refresh has nothing to draw on and must pass quietly; the same
    // call draws once the map's nodes are registered.
    setWorldMapMarks(nullptr);
    CCampManager::getInstance()->refreshWorld();
    EXPECT_THAT(visibleSegments(), IsEmpty()) << "no map to draw on";
    setWorldMapMarks(CWorldMapNodes::getInstance());
    CCampManager::getInstance()->refreshWorld();
    EXPECT_FALSE(segment(1)->isVisible()) << "between cities 1 and 2, both the first camp's";
    EXPECT_TRUE(segment(2)->isVisible()) << "between cities 2 and 3 of two camps";
}

TEST_F(CityMapTest, ClickingAStateIconShowsExactlyThatStatesLand)
{
    CWorldMapNodes::getInstance()->setOverlayMode(2);
    // Shows other land first, so the exact list after the click proves that the click hides as
    // well as shows.
    CWorldMapNodes::getInstance()->showListedCityAreas(cities({5, 54}));
    // The icons exist only after the mode was set, and the first one belongs to state 3.
    cocos2d::Node* stateThree = root->getChildByTag(10)->getChildren().at(0);
    CWorldMapNodes::getInstance()->onMapIconClicked(stateThree);
    EXPECT_THAT(visibleOverlays(), ElementsAre(1, 2, 3, 20));
    CWorldMapNodes::getInstance()->onMapIconClicked(root); // no icon value: nothing changes
    EXPECT_THAT(visibleOverlays(), ElementsAre(1, 2, 3, 20));
}

TEST_F(CityMapTest, AreaOverlaysFollowOwnersIntelligenceAndLists)
{
    // Each of the show calls replaces the previous selection, so the lists below do not add up.
    CWorldMapNodes::getInstance()->showCampAreas(camp(1));
    EXPECT_THAT(visibleOverlays(), ElementsAre(3, 4, 20));
    CWorldMapNodes::getInstance()->showUnownedCityAreas();
    EXPECT_THAT(visibleOverlays(), ElementsAre(54, 59)); // 60 and 61 share picture 59; 70 is owned
    // 3000 is the lowest intelligence that counts as known; 2999 in city 5 is one short of it.
    city(6)->intellige = 3000;
    city(5)->intellige = 2999;
    CWorldMapNodes::getInstance()->showKnownCityAreas();
    EXPECT_THAT(visibleOverlays(), ElementsAre(6));
    // The second argument picks a tint: 0 leaves the picture white and 4 makes it blue. The reset
    // has to take the blue off again, not only hide the picture.
    CWorldMapNodes::getInstance()->showCityArea(city(2), 0);
    EXPECT_EQ(overlay(2)->getColor(), cocos2d::Color3B::WHITE);
    CWorldMapNodes::getInstance()->showCityArea(city(2), 4);
    EXPECT_EQ(overlay(2)->getColor(), cocos2d::Color3B(0, 0, 255));
    CWorldMapNodes::getInstance()->resetAreas();
    EXPECT_THAT(visibleOverlays(), IsEmpty());
    EXPECT_EQ(overlay(2)->getColor(), cocos2d::Color3B::WHITE);
}

TEST_F(CityMapTest, ASharedLandPictureShowsWhenAnyOfItsCitiesIsListed)
{
    // Cities 60, 61 and 70 share picture 59; the later, unlisted ones must not hide it again.
    CWorldMapNodes::getInstance()->showCityArea(city(61), 1);
    EXPECT_TRUE(overlay(59)->isVisible());
    CWorldMapNodes::getInstance()->showListedCityAreas(cities({60}));
    EXPECT_THAT(visibleOverlays(), ElementsAre(59));
    CWorldMapNodes::getInstance()->blinkCityAreas(cities({60, 3}));
    EXPECT_THAT(visibleOverlays(), ElementsAre(3, 59));
    // The blinking runs as an action tagged 9999 on the land picture, and only on pictures with a
    // listed city.
    EXPECT_NE(overlay(59)->getActionByTag(9999), nullptr);
    EXPECT_EQ(overlay(2)->getActionByTag(9999), nullptr);
    // Lets the blinking change the opacity for a while, so the 255 at the end shows that stopping
    // restores it.
    step(20);
    CWorldMapNodes::getInstance()->stopBlinkingCityAreas();
    EXPECT_THAT(visibleOverlays(), IsEmpty());
    EXPECT_EQ(overlay(59)->getActionByTag(9999), nullptr);
    EXPECT_EQ(overlay(3)->getOpacity(), 255);
}

TEST_F(CityMapTest, ButtonsAreNamedForTheGuideAndLetTouchesThrough)
{
    EXPECT_EQ(button(5)->getName(), "guide_worldmap_city_5");
    // A button that does not swallow its touch lets the event go on to the listeners behind it.
    EXPECT_FALSE(button(5)->isSwallowTouches());
    CWorldMapNodes::getInstance()->setCityNodesVisible(false);
    EXPECT_FALSE(button(5)->isVisible());
    // Hides the layer with tag 3 as a whole, apart from the buttons' own visibility.
    CWorldMapNodes::getInstance()->setLayerVisible(false);
    EXPECT_FALSE(root->getChildByTag(3)->isVisible());
}

} // namespace
