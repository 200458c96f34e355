#include "world/CWorldRoad.h"

#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "common/Delegate.h"
#include "common/GridPathFinder.h"
#include "platform/CCImage.h"

#include <algorithm>

namespace {

// The answers kept at the most (every pair of the world's cities fits), and for one pair of ends; beyond, the
// oldest go, which changes no answer: a fresh search gives the same.
constexpr std::size_t kMaxAnswers = 32768;
constexpr std::size_t kMaxAnswersPerEnds = 8;

bool bitSet(const std::vector<std::uint64_t>& bits, std::size_t index)
{
    return (bits[index >> 6] >> (index & 63)) & 1u;
}

void setBit(std::vector<std::uint64_t>& bits, std::size_t index)
{
    bits[index >> 6] |= std::uint64_t{1} << (index & 63);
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
    m_finder.reset();
    m_width = m_height = 0;
    m_road.clear();
    m_blocked.clear();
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
    m_width = w;
    m_height = h;
    finder->setCostDelegate(galehold::newDelegate(this, &CWorldRoad::cellCost));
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

void CWorldRoad::setBlocked(int x, int y, bool blocked)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const int index = y * m_width + x;
    std::uint8_t& cell = m_blocked[static_cast<std::size_t>(index)];
    if ((cell != 0) == blocked)
        return;
    cell = blocked ? 1 : 0;
    if (blocked)
        m_blockedCells.push_back(index);
    else
        m_blockedCells.erase(std::find(m_blockedCells.begin(), m_blockedCells.end(), index));
}

void CWorldRoad::setBlockedCells(const std::vector<Cell>& cells)
{
    for (const Cell& cell : cells)
        setBlocked(cell.first, cell.second, true);
}

void CWorldRoad::clearBlockedCells()
{
    for (int index : m_blockedCells)
        m_blocked[static_cast<std::size_t>(index)] = 0;
    m_blockedCells.clear();
}

void CWorldRoad::cellCost(int x, int y, void*, int* answer)
{
    const int index = y * m_width + x;
    if (m_recording)
        setBit(m_looking, static_cast<std::size_t>(index));
    const bool open = m_road[static_cast<std::size_t>(index)] != 0 && m_blocked[static_cast<std::size_t>(index)] == 0;
    *answer = open ? 1 : 0;
}

void CWorldRoad::forgetAnswers()
{
    m_answers.clear();
    m_answerCount = 0;
    m_searches = m_kept = 0;
}

bool CWorldRoad::Answer::lookedAt(int x, int y) const
{
    x -= boxX;
    y -= boxY;
    return x >= 0 && y >= 0 && x < boxWidth && y < boxHeight &&
           bitSet(looked, static_cast<std::size_t>(y) * static_cast<std::size_t>(boxWidth) +
                              static_cast<std::size_t>(x));
}

// The answer whose looked-at cells are blocked now exactly as they were then: among the blocked cells, those
// it looked at are the ones that were blocked when it was searched.
const CWorldRoad::Answer* CWorldRoad::knownAnswer(const std::vector<Answer>& answers, const std::vector<int>& blocked)
{
    for (const Answer& answer : answers) {
        m_looked.clear();
        for (std::size_t k = 0; k < blocked.size(); ++k)
            if (answer.lookedAt(m_askedCells[k].first, m_askedCells[k].second))
                m_looked.push_back(blocked[k]);
        if (m_looked.size() > 1) {
            std::sort(m_looked.begin(), m_looked.end());
            m_looked.erase(std::unique(m_looked.begin(), m_looked.end()), m_looked.end());
        }
        if (m_looked == answer.blockedLooked)
            return &answer;
    }
    return nullptr;
}

// Copies the cells the search looked at into the answer, as a box around them.
void CWorldRoad::keepLooked(Answer& answer) const
{
    int x0 = m_width, y0 = m_height, x1 = -1, y1 = -1;
    for (std::size_t word = 0; word < m_looking.size(); ++word)
        for (std::uint64_t bits = m_looking[word]; bits != 0; bits &= bits - 1) {
            const int index = static_cast<int>(word * 64) + __builtin_ctzll(bits);
            x0 = std::min(x0, index % m_width);
            x1 = std::max(x1, index % m_width);
            y0 = std::min(y0, index / m_width);
            y1 = std::max(y1, index / m_width);
        }
    if (x1 < 0)
        return;
    answer.boxX = x0;
    answer.boxY = y0;
    answer.boxWidth = x1 - x0 + 1;
    answer.boxHeight = y1 - y0 + 1;
    const std::size_t cells = static_cast<std::size_t>(answer.boxWidth) * static_cast<std::size_t>(answer.boxHeight);
    answer.looked.assign((cells + 63) / 64, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (bitSet(m_looking, static_cast<std::size_t>(y * m_width + x)))
                setBit(answer.looked, static_cast<std::size_t>((y - y0) * answer.boxWidth + (x - x0)));
    for (int index : m_blockedCells)
        if (bitSet(m_looking, static_cast<std::size_t>(index)))
            answer.blockedLooked.push_back(index);
    std::sort(answer.blockedLooked.begin(), answer.blockedLooked.end());
}

int CWorldRoad::findRoute(Cell start, Cell target, std::vector<Cell>* path)
{
    return findRouteAround(start, target, {}, path);
}

int CWorldRoad::findRouteAround(Cell start, Cell target, const std::vector<Cell>& blocked, std::vector<Cell>* path)
{
    m_asked = m_blockedCells;
    m_askedCells.clear();
    for (int index : m_blockedCells)
        m_askedCells.emplace_back(index % m_width, index / m_width);
    for (const Cell& cell : blocked)
        if (cell.first >= 0 && cell.second >= 0 && cell.first < m_width && cell.second < m_height) {
            m_asked.push_back(cell.second * m_width + cell.first);
            m_askedCells.push_back(cell);
        }
    const AnswerKey key{start.first, start.second, target.first, target.second};
    auto ends = m_answers.find(key);
    const Answer* known = ends == m_answers.end() ? nullptr : knownAnswer(ends->second, m_asked);
    if (known) {
        ++m_kept;
    } else {
        if (m_answerCount >= kMaxAnswers) {
            m_answers.clear();
            m_answerCount = 0;
        }
        std::vector<Answer>& answers = m_answers[key];
        if (answers.size() >= kMaxAnswersPerEnds) {
            answers.erase(answers.begin());
            --m_answerCount;
        }
        // Only the cells this search adds are opened again after it.
        const std::size_t before = m_blockedCells.size();
        setBlockedCells(blocked);
        Answer found;
        m_looking.assign((m_road.size() + 63) / 64, 0);
        m_recording = true;
        found.steps = search(start, target, &found.cells);
        m_recording = false;
        keepLooked(found);
        for (std::size_t k = before; k < m_blockedCells.size(); ++k)
            m_blocked[static_cast<std::size_t>(m_blockedCells[k])] = 0;
        m_blockedCells.resize(before);
        ++m_searches;
        ++m_answerCount;
        answers.push_back(std::move(found));
        known = &answers.back();
    }
    if (path)
        path->insert(path->end(), known->cells.begin(), known->cells.end());
    return known->steps;
}

int CWorldRoad::search(Cell start, Cell target, std::vector<Cell>* path)
{
    if (!m_finder || start.first < 0 || start.second < 0 || start.first >= m_width ||
        start.second >= m_height || target.first < 0 || target.second < 0 ||
        target.first >= m_width || target.second >= m_height)
        return 0;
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
