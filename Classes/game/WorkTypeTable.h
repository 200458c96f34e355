#pragma once

#include "general/CWork.h"

#include <cstddef>

class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct TWorkRules;

// The steps and queries of a work type, one row a type from idle (-1) to the last: the city works and the
// walks whose steps are the record's own as much as the works away from home, the march, the transport, the
// dispatch task, the envoy of diplomacy and the raid on a city, whose steps live beside the record. The
// record asks its type's row for every step and query; it stays one plain struct for every type.
struct TWorkTypeRow {
    bool awayFromHome = false;
    // The day's end leaves the figure where it stands and runs no step (35, a type no order starts).
    bool standsAtDayEnd = false;
    // A null step or query: the type has nothing to do there and gives the neutral answer (0, no route, no
    // city, no general, an empty text, nothing saved, a load with nothing to read that checks out).
    int (*update)(CWork& work, int day, float frameSeconds) = nullptr;
    int (*endDay)(CWork& work, int day) = nullptr;
    int (*monthEnd)(CWork& work) = nullptr;
    int (*cancel)(CWork& work) = nullptr;
    const CWork::TileList* (*path)(const CWork& work) = nullptr;
    CCity* (*targetCity)(const CWork& work) = nullptr;
    char* (*targetText)(const CWork& work, char* buffer, std::size_t size) = nullptr;
    CGeneral* (*targetGeneral)(const CWork& work) = nullptr;
    void (*save)(const CWork& work, CTextBuffer& out) = nullptr;
    // The step the save names when a restore cannot resume at the step the work stands at (what is not
    // saved is asked anew): the save then holds what its load gives, and saves again the same.
    int (*savedPhase)(const CWork& work) = nullptr;
    bool (*load)(CWork& work, const CXMLNode& element) = nullptr;
    // Once every work of the save is read: what the type puts back or checks against the other works.
    void (*afterLoad)(CWork& work) = nullptr;
};

// The row of the type; null only for a type out of range, which does nothing and answers nothing.
const TWorkTypeRow* workTypeRow(int type);

// The rules the record's cancel, getPath and load call (general/WorkRules.h): the type's row. The start-up
// installs them with setWorkRules.
const TWorkRules& gameWorkRules();
