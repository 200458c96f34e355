/*
 * Links page numbers to captions, menu rows and the getters that make pages. A getter is
 * registered for a kind, ensurePage calls it through createTabPage on first need, and the
 * descriptor then keeps the page and its interface. While the page is null each ensurePage tries
 * again, so a getter registered late still takes effect. Numbers out of range meet an empty row or
 * a blank descriptor instead of an error.
 */
#include "gui/pages/TabPages.h"

#include "gui/pages/CDemoLayerUI.h"

namespace {

// Caption text ids by page kind.
constexpr int kCaptions[kTabPageKinds] = {
    5601,  71152, 5617,  25033, 194,   6018,  19,    5182,  5183,  3011,  8545, 38462, 11,    14,    13,    5649,  8496,
    71929, 71153, 12,    5308,  9138,  15,    71558, 71559, 71560, 8101,  8770, 27,    72068, 29,    71897, 71927, 30,
    24,    72009, 77062, 42,    43,    38456, 8817,  8818,  8819,  11532, 5198, 9218,  9219,  71626, 5666,  5665,  5663,
    5662,  71652, 71156, 71153, 71151, 71155, 65054, 71157, 9988,  71154, 0,    72226, 80931, 81112, 81113, 81114,
};

// Kinds whose command has no page of its own.
bool hasNoPage(int kind)
{
    // Registration, hasTabPage and createTabPage all ask this, so these kinds can never gain a
    // page. Kinds 25, 35 and 36 still stand in menu rows: they have a descriptor and a caption,
    // but the page stays null.
    return kind == 18 || kind == 25 || kind == 35 || kind == 36;
}

// Each entry holds title text, title picture, flag and the kinds in tab order. The position is the
// row number callers pass, so entries must not be reordered. Row 12 has title 9988, picture 20 and
// six tabs: 59, 15, 16, 21, 17 and 63. A kind may stand in several rows, as 22 does in rows 14, 21
// and 32, and they share its one page.
const FrameMenuRow kRows[kFrameMenuRows] = {
    {0, 2, 0, {0, 1, 2, 3, -1, -1, -1, -1, -1, -1}},
    {71151, 2, 0, {61, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71151, 2, 0, {61, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71151, 46, 0, {28, 30, 33, 31, 32, 34, -1, -1, -1, -1}},
    {71151, 46, 0, {28, 30, 33, 31, 32, 34, 29, -1, -1, -1}},
    {71151, 44, 0, {37, 38, -1, -1, -1, -1, -1, -1, -1, -1}},
    {5181, 25, 0, {57, 7, 8, 51, 47, -1, -1, -1, -1, -1}},
    {71157, 24, 0, {58, 9, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71156, 21, 0, {53, 10, 43, -1, -1, -1, -1, -1, -1, -1}},
    {71151, 23, 0, {55, 4, 5, 6, -1, -1, -1, -1, -1, -1}},
    {71155, 19, 0, {56, 11, 44, -1, -1, -1, -1, -1, -1, -1}},
    {753, 18, 0, {61, 12, 13, 14, -1, -1, -1, -1, -1, -1}},
    {9988, 20, 0, {59, 15, 16, 21, 17, 63, -1, -1, -1, -1}},
    {71153, 22, 0, {54, 46, 48, 49, 50, 62, -1, -1, -1, -1}},
    {71154, 47, 0, {60, 19, 20, 22, 26, 27, -1, -1, -1, -1}},
    {71153, 49, 0, {38, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 0, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {11, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {14, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {26, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {16, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {22, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {9, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {4, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {7, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {5, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {6, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {4, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {19, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 0, {2, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {13, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {12, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71153, 2, 1, {22, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71558, 2, 1, {23, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71559, 2, 1, {24, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71560, 2, 1, {25, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71651, 147, 0, {61, 52, -1, -1, -1, -1, -1, -1, -1, -1}},
    {71929, 2, 1, {17, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {0, 201, 0, {35, 36, -1, -1, -1, -1, -1, -1, -1, -1}},
    {81112, 334, 0, {64, 65, 66, -1, -1, -1, -1, -1, -1, -1}},
};

// Filled once, on first use. The table never moves, so pointers to its descriptors stay valid for
// the whole run.
TabPageDescriptor* descriptors()
{
    static TabPageDescriptor table[kTabPageKinds];
    static bool filled = false;
    if (!filled) {
        filled = true;
        for (int kind = 0; kind < kTabPageKinds; ++kind) {
            table[kind].kind = kind;
            table[kind].captionId = kCaptions[kind];
        }
    }
    return table;
}

TabPageGetter* getters()
{
    static TabPageGetter table[kTabPageKinds] = {};
    static bool filled = false;
    if (!filled) {
        filled = true;
        // Kind 61 works without registration. All access goes through this function, so the
        // default is in place before a registration can replace it and never overwrites one.
        table[61] = &CDemoLayerUI::getPage;
    }
    return table;
}

} // namespace

void TabPageDescriptor::ensurePage()
{
    if (page == nullptr)
        createTabPage(kind, page, pageInterface);
}

TabPageDescriptor& tabPageDescriptor(int kind)
{
    static TabPageDescriptor none;
    if (kind < 0 || kind >= kTabPageKinds) {
        // Every bad number shares this one object, so it is reset each time to drop what an
        // earlier caller wrote. Its kind of -1 makes ensurePage leave the page null.
        none = TabPageDescriptor{-1};
        return none;
    }
    return descriptors()[kind];
}

const FrameMenuRow& frameMenuRow(int row)
{
    static const FrameMenuRow empty{0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    if (row < 0 || row >= kFrameMenuRows)
        return empty;
    return kRows[row];
}

int frameMenuRowKinds(int row, int out[kMaxRowKinds])
{
    const FrameMenuRow& menu = frameMenuRow(row);
    int count = 0;
    // At most ten kinds are copied, which is the size of out, and entries past the count stay
    // unwritten. Row 4 gives 28, 30, 33, 31, 32, 34, 29 and the count 7.
    for (int kind : menu.kinds) {
        if (kind < 0)
            break;
        out[count++] = kind;
    }
    return count;
}

// Null comes back both for a refused kind and for one that had no getter. A null getter takes the
// registration away. A page already kept in the descriptor stays until resetTabPageDescriptors.
TabPageGetter registerTabPageGetter(int kind, TabPageGetter getter)
{
    if (kind < 0 || kind >= kTabPageKinds || hasNoPage(kind))
        return nullptr;
    TabPageGetter previous = getters()[kind];
    getters()[kind] = getter;
    return previous;
}

bool hasTabPage(int kind)
{
    // True does not promise a page, since the getter may still give null when it is called.
    return kind >= 0 && kind < kTabPageKinds && !hasNoPage(kind) && getters()[kind] != nullptr;
}

void createTabPage(int kind, cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    if (kind < 0 || kind >= kTabPageKinds || hasNoPage(kind))
        return;
    TabPageGetter getter = getters()[kind];
    if (getter == nullptr)
        return;
    // Locals that start as null keep the caller's old values from passing for a result when the
    // getter writes nothing. An interface that comes without a page is dropped.
    cocos2d::Node* madePage = nullptr;
    CComboProtocol* madeInterface = nullptr;
    getter(madePage, madeInterface);
    page = madePage;
    pageInterface = madePage ? madeInterface : nullptr;
}

void resetTabPageDescriptors()
{
    // Only the pointers are forgotten: no page is released or taken from its parent. A getter
    // whose singleton still exists may hand back the same page, so drop the singleton as well to
    // have it built anew.
    for (int kind = 0; kind < kTabPageKinds; ++kind) {
        TabPageDescriptor& descriptor = descriptors()[kind];
        descriptor.page = nullptr;
        descriptor.pageInterface = nullptr;
        descriptor.added = false;
    }
}
