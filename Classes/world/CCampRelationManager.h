#pragma once

#include <cstdint>
#include <vector>

class CCamp;
class CTextBuffer;
class CXMLNode;

// One pair of camps in play.
struct CampPairRelation {
    int allianceMonths = 0; // > 0 allied, < 0 declared hostile, for that many more months
    int relationValue = 0;  // -100..100
    int tempValue = 0;      // cool-down months of the camp AI
};

// The diplomatic state of every pair of camps in play: square tables whose rows follow the camp manager's
// list of camps in play. Every setter writes both cells, so the tables stay symmetric.
class CCampRelationManager {
public:
    static CCampRelationManager* getInstance();

    int getAllianceState(const CCamp* a, const CCamp* b) const;
    int getRelationLevel(const CCamp* a, const CCamp* b) const;
    static int relationLevelOfValue(int value);
    int getAllianceMonths(const CCamp* a, const CCamp* b) const;
    int getRelationValue(const CCamp* a, const CCamp* b) const;
    int getTempValue(const CCamp* a, const CCamp* b) const;
    int getArmisticeMonths(const CCamp* a, const CCamp* b) const;
    bool hasArmistice(const CCamp* a, const CCamp* b) const;
    int campPosition(const CCamp* camp) const;

    void setAllianceMonths(const CCamp* a, const CCamp* b, int months);
    void setRelationValue(const CCamp* a, const CCamp* b, int value);
    void setTempValue(const CCamp* a, const CCamp* b, int months);
    void setArmisticeMonths(const CCamp* a, const CCamp* b, int months);

    void addCamp(const CCamp* camp);
    void removeCamp(const CCamp* camp);
    void clear();
    int size() const { return static_cast<int>(m_relations.size()); }

    // What declaring an attack on the target's camp costs the attacker's leader: the most from an ally, less
    // from a camp on the two best terms, nothing from any other.
    struct AttackCost {
        bool allied = false;
        int notoriety = 0;
        int prestige = 0;
    };
    AttackCost attackCost(const CCamp* attacker, const CCamp* target) const;
    void onAttackDeclared(const CCamp* attacker, const CCamp* target, bool penalise);
    void monthlyUpdate();

    void save(CTextBuffer& buffer) const;
    void loadRelations(const CXMLNode& element);
    void loadArmistice(const CXMLNode& element);

    // Set when the last two camps lose their alliance; the main screen shows a notice and clears it.
    std::uint8_t allianceEndedNotice = 0;

private:
    CCampRelationManager() = default;
    // Both camps valid and listed: their positions; else false.
    bool positions(const CCamp* a, const CCamp* b, int& i, int& j) const;
    void monthlyPairStep(int i, int j);
    void endAllianceOfFirstTwo(const std::vector<CCamp*>& camps, bool notice);

    std::vector<std::vector<CampPairRelation>> m_relations;
    std::vector<std::vector<int>> m_armistice;
};
