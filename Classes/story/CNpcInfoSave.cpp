/*
 * Turns the live NPC records into XML text for a save and fills them again from the parsed
 * elements. Writing walks the slots in order, while reading uses the id in an element as the index
 * of the record to overwrite. A city is stored by its id and looked up again on load, so the
 * cities must exist before the NPCs are read. Records the block does not mention keep what they
 * held.
 */
#include "story/CNpcInfoManager.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "story/CommaNumbers.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <cstring>
#include <string>

namespace {

void appendNpc(CTextBuffer& buffer, const CNpcInfo& npc)
{
    char line[1024];
    // City -1 stands for no city, which readNpc turns back into a null pointer. The attribute
    // names must match those readNpc asks for, or the value is lost on load.
    formatText(line, sizeof line,
               "   <npc id=\"%d\"city=\"%d\"visible=\"%d\"curtaskname=\"%d\"intimacy=\"%d\"loanmoney=\"%d\""
               "loanmoneytime=\"%d\"loanmoneyrate=\"%s\"loanfood=\"%d\"loanfoodtime=\"%d\"loanfoodrate=\"%s\""
               "callmoney=\"%d\">",
               npc.id, npc.city ? npc.city->getId() : -1, npc.active, npc.currentTask, npc.intimacy, npc.loanMoney,
               npc.loanMoneyTime, rateToText(npc.loanMoneyRate).c_str(), npc.loanFood, npc.loanFoodTime,
               rateToText(npc.loanFoodRate).c_str(), npc.callMoney);
    buffer.appendText(line);
    // The comma goes before each value but the first, so values starting 4, 0, 9 are written as
    // 4,0,9.
    for (int i = 0; i < CNpcInfo::kValueCount; ++i) {
        char number[kIntTextSize + 1];
        formatText(number, sizeof number, i == 0 ? "%d" : ",%d", npc.values[i]);
        buffer.appendText(number);
    }
    buffer.appendText("</npc>\n");
}

void readNpc(const CXMLNode& e, CNpcInfo& npc)
{
    const int city = e.attributeInt("city", -1);
    npc.city = city < 0 ? nullptr : CCityManager::getInstance()->findCity(city);
    npc.active = e.attributeInt("visible", 0);
    npc.currentTask = e.attributeInt("curtaskname", 0);
    npc.intimacy = e.attributeInt("intimacy", 0);
    npc.loanMoney = e.attributeInt("loanmoney", 0);
    npc.loanMoneyTime = e.attributeInt("loanmoneytime", 0);
    npc.loanMoneyRate = textToRate(e.attribute("loanmoneyrate"));
    npc.loanFood = e.attributeInt("loanfood", 0);
    npc.loanFoodTime = e.attributeInt("loanfoodtime", 0);
    npc.loanFoodRate = textToRate(e.attribute("loanfoodrate"));
    // Without this attribute callMoney keeps its present value, where the numbers above fall back
    // to 0.
    if (e.attribute("callmoney"))
        npc.callMoney = e.attributeInt("callmoney", 0);
    readCommaNumbers(e.text(), npc.values.data(), npc.values.size());
}

} // namespace

void CNpcInfoManager::writeSaveBlock(CTextBuffer& buffer) const
{
    buffer.appendText("<npcinfo>\n");
    for (const CNpcInfo& npc : m_npcs)
        appendNpc(buffer, npc);
    buffer.appendText("</npcinfo>\n");
}

void CNpcInfoManager::readSaveBlock(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("npc"); e; e = e.nextSiblingNamed("npc")) {
        const int id = textToInt(e.attribute("id"));
        // This test and the next keep m_npcs[id] within its bounds.
        if (id >= kCount)
            return;
        if (id < 0) {
            cocos2d::log("save: NPC %d has a negative id; skipped", id);
            continue;
        }
        readNpc(e, m_npcs[id]);
    }
}
