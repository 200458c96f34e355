// The camps' territories on the world map: a border between two cities of one camp is not drawn.
#include "world/CCamp.h"

#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityBorderTable.h"
#include "world/WorldMapMarks.h"

#include <algorithm>
#include <vector>

void CCamp::hideInnerBorders()
{
    // A segment two of the camp's cities share lies inside it. Gathered into one sorted list, not two tree sets:
    // the world is refreshed many times a month.
    static std::vector<int> segmentsSeen;
    segmentsSeen.clear();
    for (CCity* city : citys) {
        city->updateOwnerMarker();
        const int* segments = cityborders::segmentsOf(city->getId());
        for (int n = 0; n < cityborders::kMaxSegmentsPerCity && segments[n] != -1; ++n)
            segmentsSeen.push_back(segments[n]);
    }
    std::sort(segmentsSeen.begin(), segmentsSeen.end());
    for (std::size_t k = 1; k < segmentsSeen.size(); ++k)
        if (segmentsSeen[k] == segmentsSeen[k - 1] && (k < 2 || segmentsSeen[k - 2] != segmentsSeen[k]))
            worldMapMarks().setBorderSegmentVisible(segmentsSeen[k], false);
}

void CCampManager::refreshWorld()
{
    worldMapMarks().setBorderSegmentsVisible(true);
    worldMapMarks().clearMapIcons();
    for (CCamp* camp : m_campsInPlay)
        camp->hideInnerBorders();
    worldMapMarks().refreshOwnerMarkers();
}
