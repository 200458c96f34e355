#pragma once

#include "world/WorldMapMarks.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class CCamp;
class CCity;
namespace cocos2d {
class Node;
class Ref;
class Vec2;
} // namespace cocos2d

// The world map screen's nodes and what is drawn on them: the cities' buttons and land pictures (bound to each
// city by bigmap/CCityMapNode), the border segments, the mode icons and the markers layer. The cities and which
// of them is selected stay with the city manager; this draws them. Made on first use, it is the map that the
// records' marks reach (world/WorldMapMarks) and lives until exit.
class CWorldMapNodes : public IWorldMapMarks {
public:
    static CWorldMapNodes* getInstance();

    // ---- binding the map screen's nodes (tags 8 and 10, 6, 3 of the root)
    void setIconLayers(cocos2d::Node* root);
    void collectBorderSegments(cocos2d::Node* root);
    void setLayerNode(cocos2d::Node* root);
    // Forgets the map screen's nodes, and with the city manager the cities' map areas, the selection and every
    // click handler (a new map or a new test).
    void unbindWorldMap();

    void setLayerVisible(bool visible);
    void setCityNodesVisible(bool visible);
    // Every city clickable again and without its select marker.
    void enableAllCities();
    // Only the listed cities react to clicks, and they carry the select marker.
    void enableOnlyCities(const std::vector<CCity*>& list);

    // ---- area overlays (base cities only)
    void hideAllAreas();
    void resetAreas();
    void showCityArea(CCity* city, int kind);
    void showCampAreas(const CCamp* camp);
    void showUnownedCityAreas();
    void showKnownCityAreas();
    void showListedCityAreas(const std::vector<CCity*>& list);
    void blinkCityAreas(const std::vector<CCity*>& list);
    void stopBlinkingCityAreas();
    void highlightCities(const std::vector<CCity*>& list) override { blinkCityAreas(list); }
    void clearHighlights() override { stopBlinkingCityAreas(); }

    // ---- border segments
    void setBorderSegmentsVisible(bool visible) override;
    void hideBorderSegments() { setBorderSegmentsVisible(false); }
    void setBorderSegmentVisible(int index, bool visible) override;
    int borderSegmentCount() const { return static_cast<int>(m_borderSegments.size()); }
    void showGroupBorder(const std::vector<CCity*>& group);

    // ---- map modes and icons
    // 1 camps, 2 states, 3 areas.
    void setOverlayMode(int kind);
    void addMapIcon(const cocos2d::Vec2& position, const std::string& picture, int kind, int index);
    void onMapIconClicked(cocos2d::Ref* sender);
    void clearMapIcons() override;

    // ---- city markers, over every base city
    void showRelationIcons(bool show);
    void showSubcampIcons(bool show);
    // The city's icon tinted for sub-camp number 1..6 (its own number or one a page is picking for it).
    void showSubcampIcon(CCity* city, int number);
    void refreshOwnerMarkers() override;
    void refreshHintMarkers(bool show);

private:
    CWorldMapNodes();

    // Every city button shown and without its select marker, clickable or not.
    void showAllCityButtons(bool clickable);
    // Each land picture shown exactly when one of its cities asks for it.
    void showOverlaysWhere(const std::function<bool(const CCity&)>& shown);

    cocos2d::Node* m_layerNode = nullptr;
    cocos2d::Node* m_markerLayer = nullptr;
    cocos2d::Node* m_iconLayer = nullptr;
    std::vector<cocos2d::Node*> m_borderSegments;
};
