/*
 * Takes the place of the battle information panel for as long as the object lives and keeps what
 * is appended, so a test can search the log. Markup and plain text land in the same list, in order
 * of arrival.
 */
#pragma once

#include "common/LanguageManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/IBattlePanels.h"

#include <string>
#include <vector>

// The battle log's lines, kept while the test runs.
class BattleLogLines : public IBattleInfoPanel {
public:
    // The old panel is read in the initialiser, before the body attaches this one; the destructor
    // puts it back.
    BattleLogLines() : m_previous(CBattleFieldMessageManager::getInstance()->Panel())
    {
        CBattleFieldMessageManager::getInstance()->Attach(this);
    }
    ~BattleLogLines() override { CBattleFieldMessageManager::getInstance()->Attach(m_previous); }
    BattleLogLines(const BattleLogLines&) = delete;
    BattleLogLines& operator=(const BattleLogLines&) = delete;
    void Refresh() override {}
    void ShowTileInfo(const CMapTile*) override {}
    void AppendMarkup(const std::string& markup) override { lines.push_back(markup); }
    void AppendText(const std::string& text) override { lines.push_back(text); }
    void ClearLog() override { lines.clear(); }
    // Lines that hold the words of the text id around its first number.
    int Count(int textId) const
    {
        // The text needs "%s" before "%d": "%s loses %d" gives " loses ", and a line holding that
        // twice still counts once.
        const std::string text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
        const std::string words = text.substr(text.find("%s") + 2, text.find("%d") - text.find("%s") - 2);
        int n = 0;
        for (const std::string& line : lines)
            n += line.find(words) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    IBattleInfoPanel* m_previous;
};
