#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// A dispatch task (work type 38): the leader of up to five generals goes to a city of the task's area, moves
// between the player's cities there and, once the player collects the task, brings the rewards and risks home.
// The steps work on the leader's work record, which holds the task's data.
class CDispatchTaskWork {
public:
    static constexpr int kType = 38;
    // An (item id, count) or (currency kind, amount) pair of the collected rewards.
    using Entry = std::pair<int, int>;

    static void start(CWork& work, int workarea, int taskid, const std::vector<int>& generalIds);
    static CCity* pickAreaCity(CWork& work);
    static int update(CWork& work, int day);
    static int endDay(CWork& work, int day);
    static int cancel(CWork& work);
    static void collectRewards(CWork& work, std::vector<Entry>& items1, std::vector<Entry>& items2,
                               std::vector<Entry>& currencies);
    static const std::deque<std::pair<int, int>>* path(const CWork& work);
    static CCity* targetCity(const CWork& work);
    static char* targetText(const CWork& work, char* buffer, std::size_t size);
    static void save(const CWork& work, CTextBuffer& out);
    // False when the element names no city for the target or a path does not read.
    static bool load(CWork& work, const CXMLNode& element);

    // x rounded to the nearest integer, halves away from zero.
    static int roundHalfAway(float x);
};
