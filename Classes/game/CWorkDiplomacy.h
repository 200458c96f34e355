#pragma once

#include "general/CWork.h"

#include <cstddef>
#include <vector>

class CCamp;
class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct DiplomacyResult;
struct TDiplomacyData;
struct TWorkOrder;

// The envoy of diplomacy (34): to another camp's capital with an offer that the own camp confirms and the
// target camp answers, settled by the chances, shown, and home again. The steps the work record hands on.
class CDiplomacyWork {
public:
    static constexpr int kType = 34;
    static constexpr int kMaxCaptives = 100;
    enum Kind { kOpen = -1, kGift, kRansom, kAlliance, kBreakOff, kSurrender, kTechExchange };

    // The common start; the kind stays open (the player's envoy chooses it on arrival).
    static void start(CWork& work, CCamp* camp);
    static void startGift(CWork& work, CCamp* camp, int money, int food);
    static void startRansom(CWork& work, CCamp* camp, int money, int food, const std::vector<CGeneral*>& captives);
    static void startAlliance(CWork& work, CCamp* camp, int money, int food, int months);
    static void startBreakOff(CWork& work, CCamp* camp);
    static void startTechExchange(CWork& work, CCamp* camp, int given, int asked, int money, int food);
    // A general's order of this type: the kind names the starter, the values its terms in the starter's order.
    static void startOrder(CWork& work, const TWorkOrder& order);

    static int update(CWork& work);
    static int cancel(CWork& work);
    static const CWork::TileList* path(const CWork& work);
    static CCity* targetCity(const CWork& work);
    static char* targetText(const CWork& work, char* buffer, std::size_t size);
    static void save(const CWork& work, CTextBuffer& out);
    static bool load(CWork& work, const CXMLNode& element);

    // The diplomacy screen's settlement of the player's envoy with the terms it filled in; true when the
    // offer was accepted.
    static bool resolve(CWork& work, int kind, DiplomacyResult* result);

    // The outcomes of each kind; accepted = the roll passed (or the answer agreed).
    static void applyGift(CWork& work, bool accepted);
    static void applyRansom(CWork& work, bool accepted);
    static void applyAlliance(CWork& work, bool accepted);
    static void applyBreakOff(CWork& work);
    static void applySurrender(CWork& work, bool accepted);
    static void applyTechExchange(CWork& work, bool accepted);
};
