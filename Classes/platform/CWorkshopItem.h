#pragma once

#include "platform/StoreClient.h"

#include <string>

// One subscribed item whose details were asked for; the workshop screen reads it once detailsReady is set.
struct CWorkshopItem {
    bool detailsReady = false;
    std::string installFolder;
    TStoreItemDetails details;
    StoreCallId detailsCall = kNoStoreCall;
};
