/*
 * Runs a flower-card table without a screen: listeners stand in for it by recording the table's
 * events and posting the answers. SetUp registers them, makeTable builds a table whose deal
 * depends on the seed, and frame or playToEnd drives it. The helpers at the end build loose cards
 * for tests that need no table.
 */
#include "FlowerTableFixture.h"

#include "huapai/FlowerGameRandom.h"

namespace {

// The answers 106 and 108 are not listened for, as the fixture posts them itself.
const char* const kEvents[] = {"101", "102", "103", "104", "105", "107"};

} // namespace

void FlowerTableFixture::SetUp()
{
    CEventDispatcher::getInstance()->clear();
    for (const char* name : kEvents) {
        const std::string n = name;
        CEventDispatcher::getInstance()->addListener(
            name, 1, new galehold::CFunctionDelegate<int, int, void*>([this, n](int a, int b, void*) {
                posted.push_back({n, a, b});
                if (n == "107") {
                    ++prompts;
                    CEventDispatcher::getInstance()->postEvent("108", redAnswer, 0, nullptr);
                } else if (n == "105") {
                    settled = a;
                    if (closeSettlement)
                        CEventDispatcher::getInstance()->postEvent("106", 0, 0, nullptr);
                }
            }));
    }
}

void FlowerTableFixture::TearDown()
{
    table.reset();
    // The dispatcher is shared and the listeners capture this fixture, so they must not outlive
    // it.
    CEventDispatcher::getInstance()->clear();
}

CGameTable* FlowerTableFixture::makeTable(int blueStarts, int level, unsigned seed)
{
    table = std::make_unique<CGameTable>(1920, 1080);
    int order[kFlowerCardCount];
    seedRandom(static_cast<int>(seed));
    shuffledDeckOrder(order);
    EXPECT_TRUE(table->setDeckOrder(order));
    table->setupGame(blueStarts, level);
    return table.get();
}

int FlowerTableFixture::frame()
{
    // The clock moves first so that Update sees the new time, and the player's move comes before
    // Update so that the same frame can act on it.
    CGlobalNode::getInstance()->update(kDt);
    if (table->redSelecting == 1)
        playFirstPlayable();
    const int r = table->Update(kDt);
    table->updateAreas(kDt);
    return r;
}

bool FlowerTableFixture::playToEnd(int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
        if (frame() == 1)
            return true;
    return false;
}

void FlowerTableFixture::clickCard(const CGameCard* card)
{
    table->onClick(card->x + kCardWidth / 2, card->y + kCardHeight / 2);
}

void FlowerTableFixture::playFirstPlayable()
{
    for (CGameCard* c : table->area(AREA_RED_HAND)->cards()) {
        if (c->dim != 0.f)
            continue;
        clickCard(c);
        clickCard(c);
        // Playing takes the card out of the list being walked, so the loop must not go on.
        return;
    }
}

std::vector<FlowerTableFixture::Posted> FlowerTableFixture::postedNamed(const char* name) const
{
    std::vector<Posted> out;
    for (const Posted& p : posted)
        if (p.name == name)
            out.push_back(p);
    return out;
}

std::vector<std::unique_ptr<CGameCard>> makeCards(std::initializer_list<int> ids)
{
    // The returned vector owns the cards; a list made from it by pointers() is good only while it
    // lives.
    std::vector<std::unique_ptr<CGameCard>> out;
    for (int id : ids) {
        const TCardDef& def = getCardDef(id);
        out.push_back(std::make_unique<CGameCard>(id, def.suit, def.kind));
    }
    return out;
}

CardList pointers(const std::vector<std::unique_ptr<CGameCard>>& cards)
{
    CardList out;
    for (const auto& c : cards)
        out.push_back(c.get());
    return out;
}
