// The camps' territories on the world map: a border between two cities of one camp is not drawn.
#include "world/CCamp.h"

#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityBorderTable.h"
#include "world/WorldMapMarks.h"

#include <set>

void CCamp::hideInnerBorders()
{
    std::set<int> seen, inner;
    for (CCity* city : citys) {
        city->updateOwnerMarker();
        const int* segments = cityborders::segmentsOf(city->getId());
        for (int n = 0; n < cityborders::kMaxSegmentsPerCity && segments[n] != -1; ++n)
            if (!seen.insert(segments[n]).second)
                inner.insert(segments[n]);
    }
    for (int segment : inner)
        worldMapMarks().setBorderSegmentVisible(segment, false);
}

void CCampManager::refreshWorld()
{
    worldMapMarks().setBorderSegmentsVisible(true);
    worldMapMarks().clearMapIcons();
    for (CCamp* camp : m_campsInPlay)
        camp->hideInnerBorders();
    worldMapMarks().refreshOwnerMarkers();
}
