/*
 * Loads the strong points from their table on first use and ties them to child nodes of the world
 * map. getInstance parses the file once and keeps the manager until release. bindPictures stores
 * plain node pointers that setVisible uses later, so the points must be bound anew or unbound when
 * the map's nodes go away.
 */
#include "world/CStrongPointManager.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"

#include "2d/CCNode.h"

#include <string>

namespace {

// The strong points' layer of the world map file.
constexpr int kPictureLayerTag = 2;

std::unique_ptr<CStrongPointManager>& strongPointManagerSlot()
{
    static std::unique_ptr<CStrongPointManager> manager;
    return manager;
}

// Judges by the first character that is not blank, so it means something only for text the table
// has already parsed.
bool rootIsObject(std::string_view text)
{
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return false;
}

} // namespace

const char* CStrongPoint::getName() const
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(nameTextId));
}

CStrongPointManager* CStrongPointManager::getInstance()
{
    std::unique_ptr<CStrongPointManager>& manager = strongPointManagerSlot();
    if (!manager) {
        manager = std::make_unique<CStrongPointManager>();
        const std::string text = readResourceText(kPath);
        fatalLoadError(!manager->parse(text), 0, kPath);
    }
    return manager.get();
}

void CStrongPointManager::release()
{
    strongPointManagerSlot().reset();
}

bool CStrongPointManager::parse(std::string_view text)
{
    m_points.clear();
    CConfigTable table;
    if (text.empty() || !table.parse(text))
        return false;
    if (!rootIsObject(text))
        return true;
    m_points.push_back(nullptr);
    // Row 0 becomes id 1 at index 1. The empty entry counts toward the size, so the list ends at
    // kMaxPoints + 1 entries with kMaxPoints as the highest id.
    for (int i = 0; i < table.rowCount() && m_points.size() <= kMaxPoints; ++i) {
        auto point = std::make_unique<CStrongPoint>();
        point->id = i + 1;
        point->nameTextId = table.row(i).getInt("Name");
        m_points.push_back(std::move(point));
    }
    return true;
}

CStrongPoint* CStrongPointManager::getItem(std::size_t index) const
{
    return index < m_points.size() ? m_points[index].get() : nullptr;
}

// A point without a matching child gets a null picture, which setVisible skips.
void CStrongPointManager::bindPictures(cocos2d::Node* mapRoot)
{
    cocos2d::Node* layer = mapRoot ? mapRoot->getChildByTag(kPictureLayerTag) : nullptr;
    for (const std::unique_ptr<CStrongPoint>& point : m_points)
        if (point)
            point->picture = layer ? layer->getChildByTag(point->id) : nullptr;
}

void CStrongPointManager::setVisible(bool visible)
{
    for (const std::unique_ptr<CStrongPoint>& point : m_points)
        if (point && point->picture)
            point->picture->setVisible(visible);
}
