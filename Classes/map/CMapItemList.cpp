#include "map/CMapItemList.h"

void CMapItemList::AddItem(const std::string& path, int id, int ground, int x, int y)
{
    m_items.push_back({path, id, ground, x, y});
}
