#pragma once

#include <functional>

class CGameItem;

// Some items sold by the market shop and the caravans are lucky draws: buying one gives a random item of a
// fixed id range instead. The shop knows four such ids, the caravans the first three of them.
enum class LuckyDrawTable { Shop, Caravan };

// True when the listed id is a lucky draw of that table.
bool isLuckyDrawId(int listedId, LuckyDrawTable table);

// The item a purchase of the listed one gives. An ordinary item is given as it is, with no draw. A lucky draw
// draws one id with the game's generator among the ids of its range that findItem finds, so a range with
// every id present draws as the range itself does; when none of them exists the listed item is given and the
// miss is logged, so a purchase never hands out nothing after payment. Null only for a null listed item.
CGameItem* drawLuckyItem(CGameItem* listed, LuckyDrawTable table, const std::function<CGameItem*(int)>& findItem);
// The same over the campaign's items (CGameItemManager::findItem).
CGameItem* drawLuckyItem(CGameItem* listed, LuckyDrawTable table);
