#pragma once

#include "general/CWork.h"

#include <cstddef>

class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct TWorkRules;

// The steps and queries of a work type whose data and steps live beside the record: the works away from home,
// the march, the transport, the dispatch task, the envoy of diplomacy and the raid on a city. The record looks
// its type up here before its own steps; the record itself stays one plain struct for every type.
struct TWorkTypeRow {
    bool awayFromHome = false;
    int (*update)(CWork& work, int day, float frameSeconds) = nullptr;
    // Null: the type does nothing more at the end of a day.
    int (*endDay)(CWork& work, int day) = nullptr;
    int (*cancel)(CWork& work) = nullptr;
    const CWork::TileList* (*path)(const CWork& work) = nullptr;
    CCity* (*targetCity)(const CWork& work) = nullptr;
    char* (*targetText)(const CWork& work, char* buffer, std::size_t size) = nullptr;
    // Null: the type aims at no general.
    CGeneral* (*targetGeneral)(const CWork& work) = nullptr;
    void (*save)(const CWork& work, CTextBuffer& out) = nullptr;
    bool (*load)(CWork& work, const CXMLNode& element) = nullptr;
};

// The row of the type, or null for a type whose steps are the record's own (and for a type out of range).
const TWorkTypeRow* workTypeRow(int type);

// The rules the record's cancel, getPath and load call (general/WorkRules.h): the type's row first, then
// the record's own steps. The start-up installs them with setWorkRules.
const TWorkRules& gameWorkRules();
