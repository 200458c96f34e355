/*
 * Fills its table once, on first use, from the camp palette.
 */
#include "world/CCampColorList.h"

#include "world/CCamp.h"

CCampColorList* CCampColorList::getInstance()
{
    static CCampColorList* list = new CCampColorList();
    return list;
}

CCampColorList::CCampColorList()
{
    for (int i = 0; i < kColourCount; ++i) {
        std::uint8_t rgbd[4] = {};
        CCamp::getCampColor(i, rgbd);
        Record& r = m_records[static_cast<std::size_t>(i)];
        r.index = i;
        r.red = rgbd[0];
        r.green = rgbd[1];
        r.blue = rgbd[2];
        // The fourth palette byte is the dark flag, not an opacity; the record's alpha stays 0.
        r.dark = rgbd[3] != 0 ? 1 : 0;
        r.nameTextId = kFirstNameTextId + i;
    }
}
