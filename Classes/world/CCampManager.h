#pragma once

#include "common/ContentSwitches.h"
#include "world/CCamp.h"
#include "world/CampaignCounters.h"
#include "world/GameSettings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCity;
class CGameItem;
class CGeneral;
class CTextBuffer;
class CXMLNode;

// Owns every camp of the running campaign, knows the player's camp and the camps in play (in the order of the
// relation tables' rows), embeds the neutral camp that holds the cities nobody holds, and keeps the
// campaign-wide settings and switches.
class CCampManager {
public:
    static constexpr int kCallTokenCount = 30;
    static constexpr int kSpecialCityFlags = 7;
    static constexpr int kFirstSpecialCampId = 1001;

    // Inline: the rules ask for it hundreds of thousands of times a campaign year.
    static CCampManager* getInstance()
    {
        static CCampManager* instance = new CCampManager;
        return instance;
    }
    virtual ~CCampManager();

    CCamp* getNeutralCamp() { return &m_neutralCamp; }
    const CCamp* getNeutralCamp() const { return &m_neutralCamp; }
    CCamp* getPlayerCamp() const { return m_playerCamp; }

    // Null for a negative id; else the first camp (fallen ones included) whose id is n or n + 10000.
    CCamp* findCampById(int n) const;
    // 1 when the player's camp fell, 3 when one camp is left in play, else 0; 0 without a player camp.
    int getGameEndState() const;

    CCamp* createCamp(int id);
    void registerCamp(CCamp* camp);
    CCamp* createNewCamp(bool addToTurnOrder);
    // (id, free) for the country ids 1..63.
    void listCountryIds(std::vector<std::pair<int, bool>>& list, const CCamp* camp) const;
    void pickCountryId(CCamp* camp);
    void setPlayerCamp(int id, bool resetIntel);
    // Takes a general out of his city: he walks to his camp's capital, or without a valid camp stays there free.
    void releaseGeneral(CGeneral* general);
    // The same, walking back from (x, y); a general set free there is stripped of his items first.
    void releaseGeneralAt(CGeneral* general, int x, int y);
    // The general's id leaves the player's order of succession when he serves the player's camp.
    void removeFromInheritOrder(const CGeneral* general);

    // ---- a camp leaves play; the camp object stays in the list, inactive (CCampManagerFall.cpp)
    // Full fall: the minor sites left are emptied, then the camp's removal with the conqueror (may be null).
    void destroyCamp(CCamp* camp, CCamp* conqueror);
    // A surrender: cities, generals and stores go to the receiver; the caller then runs retireCamp.
    void annexCamp(CCamp* camp, CCamp* receiver);
    // The common removal, with heir as the one who may take item 426.
    void retireCamp(CCamp* camp, CCamp* heir);
    // Removal without handover or report (the editor deleted the camp's leader).
    void removeCampQuietly(CCamp* camp);
    // The camp side of a general's death: posts, succession, or the camp's fall (CCampManagerDeath.cpp).
    void onGeneralDeath(CGeneral* general);

    // ---- coalitions against the strongest camp (CampCoalition.cpp; the month rules form them)
    void stepCoalitionMonth();
    CCamp* getUnionTarget() const;
    bool inSameCoalition(const CCamp* a, const CCamp* b) const;
    void clearCoalitionMembers() { m_coalitionMembers.clear(); }
    // Valid camps only.
    void addCoalitionMember(CCamp* camp);

    // ---- month steps, each over every camp in play in the list's order
    // At the start of a month: the cities' special produce.
    void stepSpecialProduce();
    // After it: the sub-camps' month, then the teacher posts.
    void stepSubcamps();
    void stepTeachers();
    // Later in the turn: the order of succession.
    void stepInheritOrder();
    // The world map after camps or owners changed: every border segment shown, the icon layers emptied, each
    // camp in play's inner borders hidden, every city's owner marker refreshed.
    void refreshWorld();

    void clearAll();
    // The dispatch screen's stored troop sets, emptied whole when the campaign is torn down.
    void clearTroopStorage() { counters.clearTroopStorage(); }
    const TroopStorageSlot& troopStorageSlot(int slot) const { return counters.troopStorage[slot]; }
    TroopStorageSlot& troopStorageSlot(int slot) { return counters.troopStorage[slot]; }
    void refreshRulerOffices();
    void copyCampCities(const CCamp* camp, std::vector<CCity*>& list) const;
    bool cityOwnersHaveArmistice(const CCity* a, const CCity* b) const;
    int cityOwnersAllianceState(const CCity* a, const CCity* b) const;
    static const char* getTechClassIcon(int techClass, int state);
    int collectRecruitCandidates(std::vector<CGeneral*>& list) const;

    const std::vector<std::unique_ptr<CCamp>>& getCamps() const { return m_camps; }
    const std::vector<CCamp*>& getCampsInPlay() const { return m_campsInPlay; }
    const std::vector<CCamp*>& getSpecialCamps() const { return m_specialCamps; }
    std::vector<CCamp*>& getOfficialEnemies() { return m_officialEnemies; }
    std::vector<CCamp*>& getCoalitionMembers() { return m_coalitionMembers; }

    // ---- game settings and content switches
    int getSetting(int index) const { return index >= 0 && index < kGameSettingCount ? m_settings[index] : -1; }
    void setSetting(int index, int value);
    void applyDifficultyPreset(int difficulty);
    int getAllDifficulty() const { return m_settings[kAllDifficulty]; }
    int getPeaceMonthsLeft() const;
    void applyInitialResourceFactors();
    void applyInitialSoldierFactors();
    // What a camp would hold after the two above if it were the player's, with these factors for its money and
    // food and for its troops: each city and unit scaled as they scale it, then summed. Camp selection previews.
    struct StartFigures {
        long long money = 0, food = 0, troops = 0;
    };
    static StartFigures startFigures(const CCamp& camp, float resources, float troops);
    bool isDlcEnabled(int n) const { return testDlcBit(dlcinfo, n); }
    static bool testDlcBit(int value, int n) { return testContentBit(value, n); }
    int setDlcBit(int n, bool on);

    void clearCallTokens();

    // ---- reward pools: each draw refills its pool first where it has a table; an empty pool draws nothing
    // (null). A granted item also goes into a storehouse (count 1).
    CGameItem* drawTournamentItem();
    CGameItem* drawAnniversaryItem();
    CGameItem* drawShenshouItem(int kind);
    CGameItem* grantSzItem();
    CGameItem* grantYmzItem();
    CGameItem* grantHpItem(int id);
    // Into camp's storehouse, or the player's camp's without one.
    CGameItem* grantHrItem(int mode, CCamp* camp);
    const std::vector<int>& getHpItemList();
    // The month step of the four bred horses; a grown horse goes into the player's storehouse.
    void advanceHorseBreeding();
    // The breeding summary of the month (empty when no horse grew); the turn loop shows it.
    std::string breedingSummary;
    // The produce the player's cities found this month, for the turn's notice; the turn loop empties it.
    std::vector<CGameItem*> itemsFoundThisMonth;

    // ---- special cities 108..114 and the counters of the calling screens
    int getSpecialCapitalProgress(const CCamp* camp) const;
    void setSpecialCapitalProgress(const CCamp* camp, int value);
    void decaySpecialCityProgress();
    // -1 for an index outside 0..29 (nothing set).
    int setCallTokenState(int index, int value);
    // Never below 0; -1 for an index outside 0..5.
    int addCallTypeCount(int index, int delta);
    void setCallType(int index, int value);
    int addItemType2(int delta);
    void setItemType2(int value) { counters.itemtype2 = value; }
    void resetPestilence();
    bool isPestilenceCooling() const { return counters.pestilencecdtime > 0; }

    // ---- the player's configuration block
    void savePlayerConfig(CTextBuffer& buffer) const;
    // Restores everything from the block; ids that name nothing and indices outside their tables are skipped.
    void loadPlayerConfig(const CXMLNode& element);
    void loadItemLists(const CXMLNode& element);
    void loadFunctionDispatch(const CXMLNode& element);

    // Campaign state kept, saved and restored here.
    int inheritorder[5] = {};
    int lmnpcid = -1, lm = 0, lmbc = 0, lmc = 0, lmy = 0, lmm = 0;
    float lmr = 0;
    int lfnpcid = -1, lf = 0, lfbc = 0, lfc = 0, lfy = 0, lfm = 0;
    float lfr = 0;
    int unionmonth = -1;
    // The content switches, kept where the records below the world read them (-1 until a campaign sets them).
    int& dlcinfo = campaignContentBits();
    // Summons in hand of each visitor kind: the save gives them and the rewards add within 0..kMaxCallCount.
    static constexpr int kMaxCallCount = 99999999;
    int calltype[6] = {};
    int calltokenstate[kCallTokenCount] = {};
    int yimingzucof[kSpecialCityFlags] = {};
    int yimingzucofon_off[kSpecialCityFlags] = {};
    CCampaignCounters counters;

private:
    CCampManager();
    int nextNewCampId() const;
    int pickCampColour() const;
    int pickCountryIdForNewCamp() const;
    void loadTroopStorage(const CXMLNode& info);
    void loadDisasterOutbreaks(const CXMLNode& info);
    void loadHorses(const CXMLNode& info);
    // The removal steps that every way out of play shares; quiet leaves out the handovers and reports.
    void removeFromPlay(CCamp* camp, CCamp* heir, bool quiet);
    void releaseCampCities(CCamp* camp);

    CCamp* m_playerCamp = nullptr;
    CCamp m_neutralCamp;
    int m_settings[kGameSettingCount] = {};
    std::vector<std::unique_ptr<CCamp>> m_camps;
    std::vector<CCamp*> m_campsInPlay;
    std::vector<CCamp*> m_specialCamps;
    std::vector<CCamp*> m_officialEnemies;
    std::vector<CCamp*> m_coalitionMembers;
};
