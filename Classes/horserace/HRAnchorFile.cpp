/*
 * Chooses the model whose pictures a rider shows and reads that model's anchor points. raceModelOf
 * yields a name, loadRaceAnchorTable turns a name into a resource path and its text, and
 * readRaceAnchorTable parses the text into point lists. Nothing is cached, so each load reads the
 * resource again, and a failure ends in an empty table.
 */
#include "horserace/HRAnchorFile.h"

#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/StoryFolderName.h"

#include <cstdio>

namespace {

// With at most 31 bytes of name, the longest path built below takes 23 + 31 + 12 = 66 bytes, well
// inside the 256-byte buffers.
constexpr std::size_t kMaxModelNameLength = 31;
// Horse-and-rider models that the game's data ships for the race. They list no cast actions, so a rider who
// casts keeps galloping and the cast ends at once, as for a model without pictures.
constexpr const char* kStandInModels[] = {"racer_bay", "racer_grey"};

constexpr const char* kRaceActions[] = {
    "b_stand", "b_run", "b_attack1", "b_arrow", "b_darts", "b_turnroundarrow", "b_turnrounddarts", "b_burst"};

std::vector<cocos2d::Vec2> actionPoints(const CXMLDocment& doc, const char* action)
{
    std::vector<cocos2d::Vec2> points;
    const CXMLNode element = doc.firstElement(action);
    if (!element)
        return points;
    // The walk begins at the first "header" but then takes siblings of any name. A child without a
    // value adds no point, so the points after it move up one index.
    for (CXMLNode frame = element.firstChild("header"); frame; frame = frame.nextSibling()) {
        const char* value = frame.attribute("value");
        if (!value)
            continue;
        float x = 0.0f;
        float y = 0.0f;
        // A value that does not parse leaves the missing numbers 0.
        std::sscanf(value, "%f,%f", &x, &y);
        points.emplace_back(x, y);
    }
    return points;
}

} // namespace

bool isRaceModelName(const std::string& model)
{
    return model.size() <= kMaxModelNameLength && isSingleFolderName(model) &&
           model.find_first_of("/\\") == std::string::npos && model.find("..") == std::string::npos;
}

std::string raceModelOf(const CGeneral* general)
{
    if (general == nullptr)
        return {};
    if (isRaceModelName(general->solores)) {
        char path[256];
        formatText(path, sizeof path, "res/generalactionimage/%s/maodian.xml", general->solores);
        if (resourceFileExists(path))
            return general->solores;
    }
    // A negative id would leave a negative remainder and index before the array, hence the change
    // of sign: id 7 gives 1, racer_grey, and id -4 gives 0, racer_bay.
    const int id = general->getId();
    return kStandInModels[(id < 0 ? -id : id) % 2];
}

HRAnchorTable readRaceAnchorTable(const std::string& text)
{
    HRAnchorTable table;
    const CXMLDocment doc(text.c_str(), 0, "maodian.xml");
    if (!doc.loaded())
        return table;
    // Each action gets its key even when its list is empty, so only a text that did not load gives
    // a table without keys.
    for (const char* action : kRaceActions)
        table[action] = actionPoints(doc, action);
    return table;
}

HRAnchorTable loadRaceAnchorTable(const std::string& model)
{
    if (!isRaceModelName(model))
        return {};
    char path[256];
    formatText(path, sizeof path, "res/generalactionimage/%s/maodian.xml", model);
    const std::string text = readResourceText(path);
    if (text.empty())
        return {};
    return readRaceAnchorTable(text);
}
