#include "world/CWorldRoad.h"

#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "common/GridPathFinder.h"
#include "platform/CCImage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace {

// The answers and walked roads kept at the most (every pair of the world's cities fits), and of each for one
// pair of ends; beyond, the table is emptied or the oldest of the ends go, which changes no answer: a fresh
// search gives the same.
constexpr std::size_t kMaxAnswers = 32768;
constexpr std::size_t kMaxAnswersPerEnds = 8;

bool bitSet(const std::vector<std::uint64_t>& bits, std::size_t index)
{
    return (bits[index >> 6] >> (index & 63)) & 1u;
}

} // namespace

CWorldRoad* CWorldRoad::getInstance()
{
    static CWorldRoad* instance = [] {
        auto* road = new CWorldRoad;
        road->loadOrStop(kPicturePath);
        return road;
    }();
    return instance;
}

void CWorldRoad::loadOrStop(const char* path)
{
    // Every march and route needs the grid: a missing or broken picture is a broken installation.
    fatalLoadError(!loadFile(path), 0, path);
}

CWorldRoad::CWorldRoad() = default;
CWorldRoad::~CWorldRoad() = default;

bool CWorldRoad::loadFile(const char* path)
{
    cocos2d::Image* image = new cocos2d::Image;
    const bool ok = image->initWithImageFile(path) && loadImage(*image);
    image->release();
    if (!ok)
        cocos2d::log("world road: no road grid from %s", path);
    return ok;
}

bool CWorldRoad::loadImage(cocos2d::Image& image)
{
    ++m_generation;
    forgetAnswers();
    m_blockedCells.clear();
    m_blockedAt.clear();
    m_finder.reset();
    m_width = m_height = m_rowWords = 0;
    m_road.clear();
    m_blocked.clear();
    m_open.clear();
    m_askedMarks.clear();
    m_roadCells = 0;
    const int w = image.getWidth();
    const int h = image.getHeight();
    const long cells = static_cast<long>(w) * h;
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF || !image.getData() || image.getDataLen() < cells * 3)
        return false;
    const int components = image.getDataLen() >= cells * 4 ? 4 : 3;
    auto finder = std::make_unique<CGridPathFinder>();
    if (!finder->init(w, h, 8))
        return false;
    m_road.resize(cells);
    const unsigned char* p = image.getData();
    for (long i = 0; i < cells; ++i, p += components)
        m_road[i] = (p[0] | p[1] | p[2]) == 0 ? 0 : (p[0] == 0 && p[1] == 255 && p[2] == 255) ? 2 : 1;
    m_blocked.assign(cells, 0);
    m_open.resize(m_road.size());
    for (std::size_t i = 0; i < m_road.size(); ++i)
        m_open[i] = m_road[i] != 0 ? 1 : 0;
    m_askedMarks.assign((m_road.size() + 63) / 64, 0);
    m_roadCells = static_cast<int>(std::count(m_open.begin(), m_open.end(), 1));
    m_width = w;
    m_height = h;
    m_rowWords = (w + 63) / 64;
    finder->setCellGrid(m_open.data());
    m_finder = std::move(finder);
    return true;
}

bool CWorldRoad::isRoad(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_road[y * m_width + x] != 0;
}

bool CWorldRoad::isWater(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_road[y * m_width + x] == 2;
}

inline void CWorldRoad::block(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const int index = y * m_width + x;
    std::uint8_t& cell = m_blocked[static_cast<std::size_t>(index)];
    if (cell != 0)
        return;
    cell = 1;
    m_open[static_cast<std::size_t>(index)] = 0;
    m_blockedCells.push_back(index);
    m_blockedAt.emplace_back(x, y);
}

void CWorldRoad::setBlocked(int x, int y, bool blocked)
{
    if (blocked) {
        block(x, y);
        return;
    }
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const int index = y * m_width + x;
    std::uint8_t& cell = m_blocked[static_cast<std::size_t>(index)];
    if (cell == 0)
        return;
    cell = 0;
    m_open[static_cast<std::size_t>(index)] = m_road[static_cast<std::size_t>(index)] != 0 ? 1 : 0;
    const auto at = std::find(m_blockedCells.begin(), m_blockedCells.end(), index) - m_blockedCells.begin();
    m_blockedCells.erase(m_blockedCells.begin() + at);
    m_blockedAt.erase(m_blockedAt.begin() + at);
}

void CWorldRoad::setBlockedCells(const std::vector<Cell>& cells)
{
    // A march's search blocks some thousand cells: each one blocked here, without a call.
    for (const Cell& cell : cells)
        block(cell.first, cell.second);
}

void CWorldRoad::clearBlockedCells()
{
    unblockFrom(0);
}

void CWorldRoad::unblockFrom(std::size_t first)
{
    for (std::size_t k = first; k < m_blockedCells.size(); ++k) {
        const auto index = static_cast<std::size_t>(m_blockedCells[k]);
        m_blocked[index] = 0;
        m_open[index] = m_road[index] != 0 ? 1 : 0;
    }
    m_blockedCells.resize(first);
    m_blockedAt.resize(first);
}

void CWorldRoad::forgetAnswers()
{
    m_answers.clear();
    m_answerCount = m_walkedRoadCount = 0;
    m_searches = m_kept = 0;
}

template <typename T>
std::vector<T>& CWorldRoad::roomFor(const AnswerKey& key, std::vector<T> Kept::*list)
{
    if (m_answerCount + m_walkedRoadCount >= kMaxAnswers) {
        m_answers.clear();
        m_answerCount = m_walkedRoadCount = 0;
    }
    std::size_t& count = std::is_same_v<T, Answer> ? m_answerCount : m_walkedRoadCount;
    std::vector<T>& kept = m_answers[key].*list;
    if (kept.size() >= kMaxAnswersPerEnds) {
        kept.erase(kept.begin());
        --count;
    }
    ++count;
    return kept;
}

bool CWorldRoad::Answer::lookedAt(int x, int y) const
{
    y -= boxY;
    if (y < 0 || y >= boxHeight || x < 0 || x >= rowWords * 64)
        return false;
    const std::size_t word = static_cast<std::size_t>(y) * static_cast<std::size_t>(rowWords) +
                             static_cast<std::size_t>(x >> 6);
    return (looked[word] >> (x & 63)) & 1u;
}

// The answer whose looked-at cells are blocked now exactly as they were then: among the blocked cells, those
// it looked at are the ones that were blocked when it was searched. Those are all cells it looked at, so it is
// enough that each of them is blocked now and that no more of the blocked cells lie where it looked.
const CWorldRoad::Answer* CWorldRoad::knownAnswer(std::vector<Answer>& answers, const std::vector<Cell>& blocked)
{
    static_assert(sizeof(Cell) == 2 * sizeof(int), "cells compare as their bytes");
    auto sameCells = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    };
    // Most questions come again with the very cells of the last one.
    for (const Answer& answer : answers)
        if (sameCells(answer.lastBlocked, m_blockedCells) && sameCells(answer.lastAround, blocked))
            return &answer;

    m_askedCells.clear();
    auto ask = [this](int index, Cell cell) {
        std::uint64_t& word = m_askedMarks[static_cast<std::size_t>(index) >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (index & 63);
        if (!(word & bit)) {
            word |= bit;
            m_askedCells.push_back(cell);
        }
    };
    for (std::size_t k = 0; k < m_blockedCells.size(); ++k)
        ask(m_blockedCells[k], m_blockedAt[k]);
    for (const Cell& cell : blocked)
        if (cell.first >= 0 && cell.second >= 0 && cell.first < m_width && cell.second < m_height)
            ask(cell.second * m_width + cell.first, cell);
    Answer* found = nullptr;
    for (Answer& answer : answers) {
        const std::size_t wanted = answer.blockedLooked.size();
        if (wanted > m_askedCells.size())
            continue;
        bool blockedStill = true;
        for (int index : answer.blockedLooked)
            if (!bitSet(m_askedMarks, static_cast<std::size_t>(index))) {
                blockedStill = false;
                break;
            }
        if (!blockedStill)
            continue;
        std::size_t looked = 0;
        for (const Cell& cell : m_askedCells)
            if (answer.lookedAt(cell.first, cell.second) && ++looked > wanted)
                break;
        if (looked == wanted) {
            found = &answer;
            break;
        }
    }
    std::fill(m_askedMarks.begin(), m_askedMarks.end(), 0);
    if (found) {
        found->lastBlocked = m_blockedCells;
        found->lastAround = blocked;
    }
    return found;
}

// Copies the cells the search looked at into the answer, as the rows that hold them.
void CWorldRoad::keepLooked(Answer& answer)
{
    if (!m_searched)
        return;
    m_finder->cellsRead(m_lookedRows);
    const auto rowWords = static_cast<std::size_t>(m_rowWords);
    auto rowEmpty = [&](int y) {
        const auto first = m_lookedRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowWords);
        return std::all_of(first, first + static_cast<std::ptrdiff_t>(rowWords), [](std::uint64_t w) { return w == 0; });
    };
    int y0 = 0;
    while (y0 < m_height && rowEmpty(y0))
        ++y0;
    if (y0 == m_height)
        return;
    int y1 = m_height - 1;
    while (rowEmpty(y1))
        --y1;
    answer.boxY = y0;
    answer.boxHeight = y1 - y0 + 1;
    answer.rowWords = m_rowWords;
    answer.looked.assign(m_lookedRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y0) * rowWords),
                         m_lookedRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y1 + 1) * rowWords));
    for (std::size_t k = 0; k < m_blockedCells.size(); ++k)
        if (answer.lookedAt(m_blockedAt[k].first, m_blockedAt[k].second))
            answer.blockedLooked.push_back(m_blockedCells[k]);
    std::sort(answer.blockedLooked.begin(), answer.blockedLooked.end());
}

int CWorldRoad::findRoute(Cell start, Cell target, std::vector<Cell>* path)
{
    return findRouteAround(start, target, {}, path);
}

int CWorldRoad::findRouteAround(Cell start, Cell target, const std::vector<Cell>& blocked, std::vector<Cell>* path)
{
    const AnswerKey key{start.first, start.second, target.first, target.second};
    auto ends = m_answers.find(key);
    const Answer* known =
        ends == m_answers.end() || ends->second.answers.empty() ? nullptr : knownAnswer(ends->second.answers, blocked);
    if (known) {
        ++m_kept;
    } else {
        std::vector<Answer>& answers = roomFor(key, &Kept::answers);
        Answer found;
        found.lastBlocked = m_blockedCells;
        found.lastAround = blocked;
        // Only the cells this search adds are opened again after it.
        const std::size_t before = m_blockedCells.size();
        setBlockedCells(blocked);
        found.steps = search(start, target, &found.cells);
        keepLooked(found);
        unblockFrom(before);
        ++m_searches;
        answers.push_back(std::move(found));
        known = &answers.back();
    }
    if (path)
        path->insert(path->end(), known->cells.begin(), known->cells.end());
    return known->steps;
}

// A route is known to exist while some route of L steps between the ends is open, but the search must also
// find one that fits its room. It pops cells by f = g + h in rising order (a step costs 10 or 14 and changes the
// cell distance h by at most 2), enters each cell once, from the first of its neighbours taken out. Along the
// open route v0..vL, each vi is entered at the latest when v(i-1) is taken out, from a neighbour taken out no
// later, whose g is at most 4 above v(i-1)'s: g(vi) <= 18 i. When the target is taken out, the first vi not
// yet taken out waits in the list with f <= 18 i + 2 (L - i), so the target's g is at most 18 L, and its route,
// 10 or more a step, has at most 1.8 L steps. The list and the work hold every road cell, and no f overflows.
bool CWorldRoad::hasRoute(Cell start, Cell target)
{
    if (m_finder && m_roadCells + 2 < CGridPathFinder::kOpenCapacity - 1 &&
        m_roadCells + 2 < CGridPathFinder::kWorkPerPathNode * m_finder->pathCapacity()) {
        const long stepsThatFit = m_finder->pathCapacity() - 1;
        // 18 L within the route's room and without overflow.
        const auto farthest = static_cast<int>(std::min(10 * stepsThatFit, 0xFFFFL - 14 - m_width - m_height) / 18);
        auto fits = [farthest](int steps) { return steps > 0 && steps <= farthest; };
        auto open = [this](const Cell& cell) {
            return m_open[static_cast<std::size_t>(cell.second * m_width + cell.first)] != 0;
        };
        const AnswerKey key{start.first, start.second, target.first, target.second};
        const auto ends = m_answers.find(key);
        if (ends != m_answers.end())
            for (const Answer& answer : ends->second.answers)
                if (fits(answer.steps) && std::all_of(answer.cells.begin() + 1, answer.cells.end(), open))
                    return true;
        // A route kept the other way serves as well, walked backwards: every step goes both ways.
        if (const auto back = m_answers.find(AnswerKey{target.first, target.second, start.first, start.second});
            back != m_answers.end())
            for (const Answer& answer : back->second.answers)
                if (fits(answer.steps) && std::all_of(answer.cells.begin(), answer.cells.end() - 1, open))
                    return true;
        // Else the fewest steps of any open road tell, at a fraction of a search's work: none, and the search
        // finds none either; a road that fits, and it finds one. The road walked is kept as the found ones are.
        auto onGrid = [this](const Cell& cell) {
            return cell.first >= 0 && cell.second >= 0 && cell.first < m_width && cell.second < m_height;
        };
        if (onGrid(start) && onGrid(target) && start != target && open(target)) {
            if (ends != m_answers.end())
                for (const std::vector<Cell>& road : ends->second.walkedRoads)
                    if (std::all_of(road.begin() + 1, road.end(), open))
                        return true;
            const int steps = fewestSteps(start, target, farthest);
            if (steps < 0)
                return false;
            if (fits(steps)) {
                roomFor(key, &Kept::walkedRoads).push_back(m_walkedRoad);
                return true;
            }
        }
    }
    return findRoute(start, target, nullptr) > 0;
}

int CWorldRoad::fewestSteps(Cell start, Cell target, int farthest)
{
    const auto words = static_cast<std::size_t>(m_rowWords);
    const std::size_t allWords = words * static_cast<std::size_t>(m_height);
    m_reachedRows.assign(allWords, 0);
    m_frontRows.assign(allWords, 0);
    m_nextRows.assign(allWords, 0);
    m_aroundRow.assign(words, 0);
    m_openRows.assign(allWords, 0);
    // Eight cells' bytes (0 or 1) at a time: each byte's bit moved to its top, then gathered into one byte,
    // the first byte's lowest.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
    constexpr std::uint64_t kGather = 0x0002040810204081ull;
    static_assert(std::endian::native == std::endian::little, "eight cells read as one word, the first lowest");
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* cells = &m_open[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)];
        std::uint64_t* row = &m_openRows[static_cast<std::size_t>(y) * words];
        int x = 0;
        for (; x + 8 <= m_width; x += 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, cells + x, sizeof bytes);
            row[x / 64] |= ((((bytes << 7) & kTopBits) * kGather) >> 56) << (x % 64);
        }
        for (; x < m_width; ++x)
            if (cells[x])
                row[x / 64] |= std::uint64_t{1} << (x % 64);
    }
    auto wordOf = [words](Cell cell) {
        return static_cast<std::size_t>(cell.second) * words + static_cast<std::size_t>(cell.first) / 64;
    };
    auto bitOf = [](Cell cell) { return std::uint64_t{1} << (cell.first % 64); };
    m_reachedRows[wordOf(start)] = m_frontRows[wordOf(start)] = bitOf(start);
    // Each step's fresh cells are kept to walk the road back from the target.
    m_stepRows.clear();
    m_stepBits.clear();
    // The rows the front lies in; every other row of the front is empty.
    int top = start.second;
    int bottom = start.second;
    for (int steps = 1;; ++steps) {
        int nextTop = m_height;
        int nextBottom = -1;
        for (int y = std::max(top - 1, 0); y <= std::min(bottom + 1, m_height - 1); ++y) {
            // The front's cells in this row and the rows above and below it...
            for (std::size_t j = 0; j < words; ++j) {
                std::uint64_t around = m_frontRows[static_cast<std::size_t>(y) * words + j];
                if (y > 0)
                    around |= m_frontRows[static_cast<std::size_t>(y - 1) * words + j];
                if (y + 1 < m_height)
                    around |= m_frontRows[static_cast<std::size_t>(y + 1) * words + j];
                m_aroundRow[j] = around;
            }
            // ... spread one cell left and right are the cells one step from it.
            bool reachedAny = false;
            for (std::size_t j = 0; j < words; ++j) {
                const std::uint64_t around = m_aroundRow[j];
                std::uint64_t near = around | around << 1 | around >> 1;
                if (j > 0)
                    near |= m_aroundRow[j - 1] >> 63;
                if (j + 1 < words)
                    near |= m_aroundRow[j + 1] << 63;
                const std::size_t at = static_cast<std::size_t>(y) * words + j;
                const std::uint64_t fresh = near & m_openRows[at] & ~m_reachedRows[at];
                m_nextRows[at] = fresh;
                m_reachedRows[at] |= fresh;
                reachedAny |= fresh != 0;
            }
            if (reachedAny) {
                nextTop = std::min(nextTop, y);
                nextBottom = y;
            }
        }
        if (nextBottom < 0)
            return -1;
        if (steps > farthest)
            return steps;
        m_stepRows.push_back({nextTop, nextBottom, m_stepBits.size()});
        m_stepBits.insert(m_stepBits.end(),
                          m_nextRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(nextTop) * words),
                          m_nextRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(nextBottom + 1) * words));
        if (m_nextRows[wordOf(target)] & bitOf(target)) {
            walkBack(start, target, steps);
            return steps;
        }
        // The old front goes, so that the rows beyond the new one read empty.
        std::fill(m_frontRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top) * words),
                  m_frontRows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(bottom + 1) * words), 0);
        std::swap(m_frontRows, m_nextRows);
        top = nextTop;
        bottom = nextBottom;
    }
}

// From the target back to the start through a cell of each step before: the road of fewestSteps.
void CWorldRoad::walkBack(Cell start, Cell target, int steps)
{
    const auto words = static_cast<std::size_t>(m_rowWords);
    auto reachedAt = [&](int step, Cell cell) {
        const StepRows& rows = m_stepRows[static_cast<std::size_t>(step - 1)];
        if (cell.first < 0 || cell.first >= m_width || cell.second < rows.top || cell.second > rows.bottom)
            return false;
        const std::size_t at = rows.first + static_cast<std::size_t>(cell.second - rows.top) * words +
                               static_cast<std::size_t>(cell.first) / 64;
        return ((m_stepBits[at] >> (cell.first % 64)) & 1u) != 0;
    };
    m_walkedRoad.assign(static_cast<std::size_t>(steps) + 1, start);
    Cell cell = target;
    m_walkedRoad[static_cast<std::size_t>(steps)] = cell;
    for (int step = steps - 1; step >= 1; --step) {
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                if (reachedAt(step, {cell.first + dx, cell.second + dy})) {
                    cell = {cell.first + dx, cell.second + dy};
                    found = true;
                }
        m_walkedRoad[static_cast<std::size_t>(step)] = cell;
    }
}

int CWorldRoad::search(Cell start, Cell target, std::vector<Cell>* path)
{
    m_searched = false;
    if (!m_finder || start.first < 0 || start.second < 0 || start.first >= m_width ||
        start.second >= m_height || target.first < 0 || target.second < 0 ||
        target.first >= m_width || target.second >= m_height)
        return 0;
    m_searched = true;
    CGridPathFinder::PathNode* node = m_finder->findPath(static_cast<uint16_t>(start.first),
                                                         static_cast<uint16_t>(start.second),
                                                         static_cast<uint16_t>(target.first),
                                                         static_cast<uint16_t>(target.second), nullptr);
    if (!node)
        return 0;
    for (; path && node; node = node->next)
        path->emplace_back(node->x, node->y);
    return m_finder->pathLength();
}
