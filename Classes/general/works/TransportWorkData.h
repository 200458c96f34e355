#pragma once

#include "general/works/TroopWalkPathTransport.h"

#include <memory>

class CCity;

// A transport between two cities of a camp (11). The goods are the record's force; the captives carried are
// its prisoners.
struct TTransportData {
    int beginposx = 0; // where the transport set out, in pixels
    int beginposy = 0;
    CCity* source = nullptr;
    CCity* target = nullptr;
    int returnHome = 0; // 1: after the delivery the general goes back to the source city
    int rob = 0;        // 1 once an enemy march stood on its way
    std::unique_ptr<CTransportWalk> path;
};
