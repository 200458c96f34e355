#pragma once

#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "general/CGeneral.h"

#include <vector>

// Marches put straight into the works of a test world's generals, at a map point, and made idle again.
class TestMarches {
public:
    ~TestMarches() { end(); }

    CWork* start(CGeneral* g, float x, float y)
    {
        CWork* w = g->getWork();
        w->type = 6;
        w->typeData.emplace<TFightData>();
        w->state = 1;
        w->curposx = x;
        w->curposy = y;
        w->noteTypeChanged();
        m_marches.push_back(w);
        return w;
    }
    void end()
    {
        for (CWork* w : m_marches) {
            w->type = CWork::kIdle;
            w->noteTypeChanged();
        }
        m_marches.clear();
    }

private:
    std::vector<CWork*> m_marches;
};
