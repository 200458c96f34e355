#pragma once

#include <memory>
#include <vector>

class CAffairs;
class CAutoAI;
class CCity;

// The strategic AI objects that run the cities' internal affairs, from its first use to the next world reset.
class CAIManager {
public:
    static CAIManager* getInstance();
    // Deletes the manager and its objects; the next getInstance builds a fresh one.
    static void destroyInstance();

    virtual ~CAIManager();

    // The city's NPCs complete their tasks, then an AI object runs the city: a capital's the first one, any
    // other city's one drawn from the game generator (a draw even when there is one object).
    void runCityAffairs(CAffairs& affairs, CCity* city);
    void addAffairsAi();
    void clearAis();
    int aiCount() const { return static_cast<int>(m_ais.size()); }
    CAutoAI* ai(int index) const;
    // Which object the next runCityAffairs of the city would use; draws as runCityAffairs does.
    int pickAi(const CCity* city) const;

private:
    CAIManager();

    std::vector<std::unique_ptr<CAutoAI>> m_ais;
};
