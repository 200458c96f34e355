// The strategic map's own files as the game reads them: the road picture, the strong point table and the
// sub-camp block of a save. The first byte picks the reader; any bytes must load or be refused without harm.
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CCamp.h"
#include "world/CStrongPointManager.h"
#include "world/CSubcamp.h"
#include "world/CWorldRoad.h"

#include "platform/CCImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void readRoadPicture(const std::uint8_t* data, std::size_t size)
{
    auto* image = new cocos2d::Image;
    CWorldRoad road;
    if (image->initWithImageData(data, static_cast<ssize_t>(size)) && road.loadImage(*image)) {
        if (road.width() <= 0 || road.height() <= 0)
            __builtin_trap(); // a grid reported without cells
        std::vector<CWorldRoad::Cell> route;
        road.findRoute({0, 0}, {road.width() - 1, road.height() - 1}, &route);
        road.setBlockedCells({{-1, 0}, {road.width(), road.height()}, {0, 0}});
        road.findRoute({0, 0}, {road.width(), 0}, &route);
    }
    image->release();
}

void readStrongPoints(std::string_view text)
{
    CStrongPointManager points;
    if (points.parse(text) && points.size() > 0 && points.getItem(0) != nullptr)
        __builtin_trap(); // entry 0 is always empty
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!points.getItem(i) || points.getItem(i)->id != static_cast<int>(i))
            __builtin_trap();
    if (points.size() > CStrongPointManager::kMaxPoints + 1)
        __builtin_trap();
}

void readSubcamps(const std::string& text)
{
    CXMLDocment doc(text.c_str(), 0, "fuzz");
    CCamp camp;
    camp.loadSubcamps(doc.firstElement("subcampinfo"));
    for (const auto& record : camp.subcamps) {
        CTextBuffer buffer;
        record->save(buffer);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        readRoadPicture(data + 1, size - 1);
        break;
    case 1:
        readStrongPoints(rest);
        break;
    default:
        readSubcamps(rest);
        break;
    }
    return 0;
}
