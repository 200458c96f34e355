#pragma once

#include "general/CWork.h"

#include <cstddef>
#include <string>

class CArmyUnit;
class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct TDestroyCityData;

// The raid on an enemy city (36): a walk there with 300 soldiers, a few days' wait, one attempt that a duel
// with a defending officer may decide, and the walk home. The steps the work record hands on for this type.
class CDestoryCityWork {
public:
    static constexpr int kType = 36;
    static constexpr int kTroops = 300;
    // Illustration and report texts by outcome kind: 0 the challenge, 1 full raid, 2 reduced raid, 3 escape,
    // 4 capture, 5 the defender's challenge.
    enum OutcomeKind { kChallenge, kRavaged, kReduced, kEscaped, kCaptured, kDefenderChallenge };

    static void start(CWork& work, CCity* target, const CArmyUnit* garrison);
    static int update(CWork& work);
    static int cancel(CWork& work);
    static const CWork::TileList* path(const CWork& work);
    static CCity* targetCity(const CWork& work);
    static char* targetText(const CWork& work, char* buffer, std::size_t size);
    static void save(const CWork& work, CTextBuffer& out);
    static bool load(CWork& work, const CXMLNode& element);

    // The duel's answer: 3 the first general won, 2 a draw, 1 he lost.
    static void onDuelResult(CWork& work, int code);
    // The officer of the target city who meets the raider, or null.
    static CGeneral* chooseDefender(CCity* city);
    static std::string outcomeText(const CWork& work, int kind);

private:
    static void attempt(CWork& work, TDestroyCityData& d);
    static void startDuel(CWork& work);
    static void ravage(CWork& work, TDestroyCityData& d, int reduced);
    static void fail(CWork& work, TDestroyCityData& d);
};

// The raider's chance of ravaging the city at once.
float getDestroyCityChance(const CGeneral* general);
