#pragma once

#include <array>

class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;

// One NPC of the campaign: whether he is about, the city he stays in, and what the save keeps of his task and
// his loans.
struct CNpcInfo {
    static constexpr int kValueCount = 23;
    static constexpr int kNoTask = 57;

    int id = 0;
    int active = 0; // saved as "visible": 1 while his general is idle and shown
    CCity* city = nullptr;
    int currentTask = kNoTask;
    std::array<int, kValueCount> values{}; // the current task's parameters
    int intimacy = 0;
    int loanFlag = 0; // set by the loan page for an NPC who may lend
    int getLoanFlag() const { return loanFlag; }
    int loanMoney = 0;
    int loanMoneyTime = 0;
    float loanMoneyRate = 0;
    int loanFood = 0;
    int loanFoodTime = 0;
    float loanFoodRate = 0;
    int callMoney = 0;
    int generalId = 0;       // the general record that plays the NPC
    int challengeTarget = 0; // the general his duel challenge names (0 none); not saved

    // Null when his general is not in play.
    CGeneral* getGeneral() const;
    int getChallengeTarget() const { return challengeTarget; }
};

// The campaign's thirty NPC records, by slot 0..29. Only what the rules ask of them lives here yet.
class CNpcInfoManager {
public:
    static constexpr int kCount = 30;

    static CNpcInfoManager* getInstance();

    // Null outside 0..29.
    CNpcInfo* getNpc(int slot);
    const CNpcInfo* getNpc(int slot) const;
    // Every slot back to an absent NPC numbered by its slot.
    void reset();
    // A new game's placement: every NPC hidden and put into a city 1..66 drawn by the game generator.
    void scatterNpcs();

    // The npcinfo block: one npc element per slot, its task's parameters as the element text.
    void writeSaveBlock(CTextBuffer& buffer) const;
    // Reads the npc children in order; an id of 30 or more (or below 0) ends the reading.
    void readSaveBlock(const CXMLNode& element);

    // The computer's completion of the open tasks of the city's NPCs, before the city's affairs; the NPCs'
    // tasks are not run yet, so there is nothing to complete.
    void completeCityTasksByAi(CCity* /*city*/) {}

private:
    CNpcInfoManager();

    std::array<CNpcInfo, kCount> m_npcs{};
};
