#pragma once

#include "general/GeneralWorkOrders.h"

// Hands each general's order to the start of its work type; types whose steps are not built yet only get
// their type. The work record installs it once, when the program starts.
class CWorkTypeStarter : public IWorkStarter {
public:
    void start(CWork& work, const TWorkOrder& order) override;
};

// Installs the starter unless another one is in place; true.
bool installWorkTypeStarter();
