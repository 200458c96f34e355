#pragma once

#include "city/CitySceneTables.h"
#include "city/MainScreenLinks.h"
#include "city/TCitySceneInfoItem.h"

#include "ui/UIWidget.h"

#include <array>
#include <map>
#include <vector>

namespace cocos2d {
class Node;
class Ref;
class Texture2D;
} // namespace cocos2d

class CCity;
class CGeneral;
struct TMissionInfo;

// A scene node of a tag and what the build found of it; the pointers refer into the scene tree and are never
// retained.
struct SceneNodeRecord {
    int tag = -1;
    cocos2d::Node* node = nullptr;
    cocostudio::timeline::ActionTimeline* timeline = nullptr;
    cocos2d::Node* sprite = nullptr;
};

// A city with a special attribute the tavern can tell of.
struct RumourAttribute {
    CCity* city = nullptr;
    int attributeId = 0;
    bool operator==(const RumourAttribute& o) const { return city == o.city && attributeId == o.attributeId; }
};

// The animated picture of the player's capital in the main screen's scene view: a scene file chosen by the
// capital's level between the background and foreground drawers, with fourteen building plates, six NPC group
// figures, walkers and task markers; it also keeps the month's tavern rumours. One per main screen.
class CCityScence final : public mainscreen::ICityScene {
public:
    static constexpr int kBackgroundHolder = 10000;
    static constexpr int kForegroundHolder = 10001;
    static constexpr int kTouchLayer = 1000;
    static constexpr int kFirstPlate = 2000;
    static constexpr int kLastPlate = 2013;
    static constexpr int kMarkerOffset = 2000;
    static constexpr int kFirstFigure = 5000;
    static constexpr int kFirstBubble = 5100;
    static constexpr int kHiddenNode = 440;
    static constexpr int kGroups = 6;
    static constexpr const char* kMarkerFile = "res/cityscene/rotate.csb";

    CCityScence();
    ~CCityScence() override;

    // ---- the main screen's calls
    void buildScene(cocos2d::Node* parent, CCity* city) override;
    void onHidden() override;
    void onShown() override;
    void update(float seconds) override;
    void setResting(bool resting) override;
    bool resting() const { return m_resting; }
    // The main screen's reset: the key back to its first values and the scene dropped, so the next build builds.
    void clearScene() override;
    void onTurnStart() override;
    bool hasWeather() override;
    void pauseWeather() override;
    void resumeWeather() override;

    // Unpins the animation textures and drops the scene tree; nothing without one.
    void dropScene();
    void loadWalkerTable();
    void loadPlatePositions();

    // ---- buildings, missions, figures and markers
    void onBuildingClicked(cocos2d::Ref* sender);
    void offerMission(TMissionInfo* mission);
    void refreshTaskMarkers(cocos2d::Node* root);
    void refreshNpcSprites(cocos2d::Node* root);
    void refreshNpcSpritesOfScene() { refreshNpcSprites(m_sceneRoot); }

    // ---- walkers
    void onSceneTouch(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    // The end of a touch at a world point: the first walker hit, in ID order, takes it (true), unless the view
    // was dragged since the touch began.
    bool touchEndedAt(const cocos2d::Vec2& point);
    static bool hitTest(const cocos2d::Node* node, const cocos2d::Vec2& point);
    // The first node with the tag in tree order below the root (the root excluded), or null.
    static cocos2d::Node* findTagged(cocos2d::Node* root, int tag);
    void onWalkerClicked(const TCitySceneInfoItem& walker);

    // ---- tavern rumours
    void prepareRumours(int flag);
    int collectRumourGenerals();
    int collectRumourAttributes();
    int chooseRumourKind() override;
    CGeneral* takeRumourGeneral() override;
    bool takeRumourAttribute(RumourAttribute& taken);
    int pendingRumours() override { return static_cast<int>(m_rumourGenerals.size() + m_rumourAttributes.size()); }
    bool takeRumourCity(CCity*& city, int& attributeId) override;
    void dropRumourGenerals() override { m_rumourGenerals.clear(); }
    void dropRumourCities() override { m_rumourAttributes.clear(); }
    static CCity* revealCitySpecialAttribute(const RumourAttribute& rumour);

    // For the callers that read the scene, and for checks.
    cocos2d::Node* sceneRoot() const { return m_sceneRoot; }
    const std::string& sceneFile() const { return m_sceneFile; }
    std::map<int, TCitySceneInfoItem>& walkers() { return m_walkers; }
    const std::array<SceneNodeRecord, kGroups>& npcSprites() const { return m_npcSprites; }
    const std::array<SceneNodeRecord, kGroups>& taskBubbles() const { return m_taskBubbles; }
    const PlateModes& plateModes() const { return m_plateModes; }
    std::vector<CGeneral*>& rumourGenerals() { return m_rumourGenerals; }
    std::vector<RumourAttribute>& rumourAttributes() { return m_rumourAttributes; }
    int cityId() const { return m_cityId; }
    int cityDim() const { return m_cityDim; }
    int areaSurface() const { return m_areaSurface; }
    int season() const { return m_season; }
    int month() const { return m_month; }
    // Textures the shown scene holds a reference on.
    const std::vector<cocos2d::Texture2D*>& pinnedTextures() const { return m_pinned; }

private:
    void resetKey();
    bool loadSceneFile();
    void placeDrawers();
    void bindTouchLayer();
    void applyPlatePositions();
    void styleBuildingPlates();
    void setUpWalkers();
    void setUpFigures();
    void hideBubbles();
    void playBuildingAction(int tag);
    void playOfferedMissions();
    void openBuildingMenu(int tag);
    // Retains the textures the node's animations (and its children's) show that the texture cache holds.
    void pinTimelineTextures(cocos2d::Node* node);
    void addMarker(cocos2d::Node* root, int holderTag);

    std::map<int, TCitySceneInfoItem> m_walkers;
    std::array<SceneNodeRecord, kGroups> m_npcSprites{};
    std::array<SceneNodeRecord, kGroups> m_taskBubbles{};
    SceneNodeRecord m_hiddenNode;
    cocos2d::Node* m_sceneRoot = nullptr;
    // The scene's actions and the weather are paused while nobody is at the game; a new build moves again.
    bool m_resting = false;
    std::vector<CGeneral*> m_rumourGenerals;
    std::vector<RumourAttribute> m_rumourAttributes;
    cocos2d::Vec2 m_touchStartPos;
    int m_cityId = -1;
    int m_cityDim = -1;
    int m_areaSurface = 10;
    int m_season = -1;
    int m_month = -1;
    PlateModes m_plateModes{};
    std::string m_sceneFile;
    std::vector<cocos2d::Texture2D*> m_pinned;
};
