#pragma once

#include <vector>

class CCity;

// What the records and the month draw on the world map: the camps' borders, the owners' markers, the cleared
// icons and the blink of the month's struck cities. The map's nodes live with the big map, which installs
// itself here; before it does (a headless campaign, a map not made yet) nothing is drawn.
class IWorldMapMarks {
public:
    virtual ~IWorldMapMarks() = default;
    virtual void setBorderSegmentsVisible(bool visible) = 0;
    virtual void setBorderSegmentVisible(int index, bool visible) = 0;
    virtual void clearMapIcons() = 0;
    virtual void refreshOwnerMarkers() = 0;
    // The cities of the month's city event blink until the event has been told.
    virtual void highlightCities(const std::vector<CCity*>& list) = 0;
    virtual void clearHighlights() = 0;
};

// No map is drawn: every mark is let go.
class CUndrawnWorldMap : public IWorldMapMarks {
public:
    void setBorderSegmentsVisible(bool) override {}
    void setBorderSegmentVisible(int, bool) override {}
    void clearMapIcons() override {}
    void refreshOwnerMarkers() override {}
    void highlightCities(const std::vector<CCity*>&) override {}
    void clearHighlights() override {}
};

// The installed map, or the undrawn one.
IWorldMapMarks& worldMapMarks();
// Null puts the undrawn map back.
void setWorldMapMarks(IWorldMapMarks* marks);
