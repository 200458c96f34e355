#pragma once

// The owner of one battle on the battle map: it builds the two corps from the two works (or takes the battle
// test's), hands them to the battle layer with their side numbers, binds the screen's panels and passes the
// battle's result on. One exists while a battle runs; the battle screen makes it and tears it down.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CArmyCorps;
class CCity;
class CCombatStatistics;
class CMapLayer;
class CWork;

namespace cocos2d {
class Node;
}

// What the battle now open is called and fought on, for whoever shows it.
struct TBattleValues {
    std::string name;
    int mapIndex = -1;
    int waterBattle = 0;
};

class CBattleFieldManager {
public:
    static constexpr const char* kDefaultMap = "battlefiled1.sgm";
    static constexpr const char* kFirstSideFlag = "elements/a1/battlefield_19.png";
    static constexpr const char* kSecondSideFlag = "elements/a1/battlefield_20.png";
    static constexpr int kSiegeFirstSide = 1;
    static constexpr int kSiegeSecondSide = 3;
    // Work type of a force attached to another; its side flags are swapped.
    static constexpr int kAttachedForceType = 7;

    CBattleFieldManager();
    virtual ~CBattleFieldManager();
    CBattleFieldManager(const CBattleFieldManager&) = delete;
    CBattleFieldManager& operator=(const CBattleFieldManager&) = delete;

    // The manager of the battle now running, or null.
    static CBattleFieldManager* getCurrent();
    static void setCurrent(CBattleFieldManager* manager);
    // Whether the battle now running is the battle test's.
    static bool isTestBattle();
    static TBattleValues& battleValues();

    // The battle-map side (0..3) of a facing 0..7: 1 for 0..1, 2 for 2..3, 3 for 4..5, 0 for 6..7.
    static int sideOfFacing(int facing);
    // The side numbers of two works: by facing in the field (one apart when they are equal), 1 and 3 in a
    // siege.
    static void sideNumbers(int firstFacing, int secondFacing, bool fieldBattle, int& first, int& second);
    // The troop panel's flags of the two sides: the first corps' and the second's, swapped when the first
    // corps' work is an attached force.
    static void sideFlags(const CWork* firstWork, const char*& first, const char*& second);
    // The map file a battle opens: the name when it is a plain relative name inside the data, else the
    // default field map (logged).
    static std::string checkedMapName(const std::string& name);

    // A campaign battle: sideFlag 1 gives the player the first work, anything else the second.
    void startBattle(const std::string& fileName, int sideFlag, CWork* first, CWork* second, int defence,
                     int weatherArea, int fieldBattle, int cityLevel, CCity* city, CCombatStatistics* statistics);
    // Hands both corps to the battle layer and installs the forwarding of its result.
    void InitCorps(const std::string& fileName, CArmyCorps* first, int firstSide, CArmyCorps* second, int secondSide,
                   int defence, int weatherArea, int fieldBattle, int cityLevel, CCity* city,
                   CCombatStatistics* statistics);
    // The battle test's battle of two prepared corps (the manager owns them from here on).
    void startTestBattle(int testFlag, const std::string& fileName, std::unique_ptr<CArmyCorps> first, int firstSide,
                         std::unique_ptr<CArmyCorps> second, int secondSide, int testValue);
    // An extra corps of the battle test, or a reinforcement built from a work, joins the running battle.
    void addCorps(std::unique_ptr<CArmyCorps> corps);
    void addReinforcement(CWork* work);
    // The battle map's new day.
    void startDay(int day);
    // Deletes the corps (every unit written back into its work), lets the battle go and hides the layer.
    void cleanup();
    void pause();
    void resume();
    // The battle test's grade of the second side: g = 450,000 + 50,000 x members - soldiers; 2 above 249,999, 1
    // above 149,999, 0 above 49,999, else 4 (4 for an empty corps).
    int rateSecondCorps() const;
    static int gradeOf(int members, int soldiers);

    // Whether the battle layer refused the map or the deployment.
    bool setupFailed() const;
    const std::string& mapFile() const { return m_mapFile; }
    CArmyCorps* firstCorps() const { return m_first.get(); }
    CArmyCorps* secondCorps() const { return m_second.get(); }
    // The battle layer this manager set up, while it lives; none once it is gone (a layer destroyed with the
    // world it fought in leaves no dangling pointer behind in a manager still current).
    CMapLayer* mapLayer() const;
    int firstSide() const { return m_sides[0]; }
    int secondSide() const { return m_sides[1]; }
    int testValue() const { return m_testValue; }

    // Receives the battle's result: 0 a round went by undecided, 1 side 0 won, 2 it lost, 3 no decision.
    std::function<void(int)> resultDelegate;
    // The unit number pools' mode of the battle test's battle (its online position), -1 to leave them.
    int testPoolMode = -1;
    // The node of the battle screen that shows the layer; none leaves the layer unparented.
    cocos2d::Node* mapHolder = nullptr;

private:
    // The information panel shows both purses and the battle's name; the troop panel the side flags.
    void bindPanels(CArmyCorps* first, CArmyCorps* second);

    std::unique_ptr<CArmyCorps> m_first;
    std::unique_ptr<CArmyCorps> m_second;
    std::vector<std::unique_ptr<CArmyCorps>> m_extra;
    CMapLayer* m_mapLayer = nullptr;
    std::string m_mapFile;
    int m_sides[2] = {0, 0};
    int m_testValue = 0;
};
