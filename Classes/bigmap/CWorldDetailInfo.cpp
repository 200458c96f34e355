/*
 * Fills the city panel's eight texts from a picked city. The texts are looked up once by name and
 * kept as plain pointers, so findDetailTexts has to run before showCity and again when the panel
 * is rebuilt. Name and satrap come straight from the city, the other six from the shared cell text
 * function by column number.
 */
#include "bigmap/CWorldDetailInfo.h"

#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIText.h"

namespace {

constexpr const char* kPanelName = "CityDetailInfo";
constexpr const char* kTextNames[CWorldDetailInfo::kTextCount] = {"city",     "satrap", "people", "generals",
                                                                  "soldiers", "money",  "food",   "policy"};
// The city columns behind people, generals, soldiers, money, food and policy, by text index.
constexpr int kColumns[CWorldDetailInfo::kTextCount] = {0, 0, 175, 179, 178, 176, 177, 256};

} // namespace

void CWorldDetailInfo::findDetailTexts(cocos2d::Node* parent)
{
    m_panel = parent ? parent->getChildByName(kPanelName) : nullptr;
    for (int i = 0; i < kTextCount; ++i) {
        // A missing child or one of another type gives null, and that text is skipped from then
        // on.
        m_texts[i] = m_panel ? dynamic_cast<cocos2d::ui::Text*>(m_panel->getChildByName(kTextNames[i])) : nullptr;
        if (m_texts[i])
            m_texts[i]->setString("");
    }
}

void CWorldDetailInfo::showCity(CCity* city)
{
    if (city && city->getId() > CCityManager::kLastBaseCityId)
        city = nullptr;
    // Emptied first, so a city without a satrap does not keep the previous one's name.
    for (cocos2d::ui::Text* text : m_texts)
        if (text)
            text->setString("");
    if (city == nullptr)
        return;
    if (m_texts[0])
        m_texts[0]->setString(city->getName());
    if (m_texts[1] && city->getSatrap()) {
        char name[128];
        m_texts[1]->setString(city->getSatrap()->getFullName(name, sizeof name));
    }
    // Starts at 2 because the first two texts have no column; their zeros in kColumns are fillers.
    for (int i = 2; i < kTextCount; ++i) {
        if (!m_texts[i])
            continue;
        char buffer[256] = "";
        // The returned pointer is shown rather than the buffer, and null becomes an empty text.
        const char* words = getElementCellText(city, kColumns[i], buffer, sizeof buffer, nullptr);
        m_texts[i]->setString(words ? words : "");
    }
}
