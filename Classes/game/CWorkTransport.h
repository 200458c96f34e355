#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

class CCity;
class CGeneral;
class CTextBuffer;
class CTroops;
class CWork;
class CXMLNode;
struct TTransportData;

// Work type 11: a general carries money, food, soldiers and captives from his city to another city of his
// camp; a share is lost on the way by the delivery rate.
class CWorkTransport {
public:
    static constexpr int kType = 11;

    static void start(CWork& work, CCity* target, const CTroops& force, const std::vector<CGeneral*>& captives,
                      int returnHome);
    static int update(CWork& work);
    static int endDay(CWork& work);
    // 1 when the transport had not left yet and its force went back into the city; 0 once it is under way.
    static int cancel(CWork& work);
    // The arrival at the general's city with delivery rate d: money and food by d, soldiers by 0.5 d + 0.5,
    // wounded whole.
    static void deliver(CWork& work, float d);
    // The delivery rate: 1 with chance 0.2, else the route's rate.
    static float rollDeliveryRate(const CWork& work);

    static TTransportData* data(CWork& work);
    static const TTransportData* data(const CWork& work);
    static const std::deque<std::pair<int, int>>* path(const CWork& work);
    static CCity* targetCity(const CWork& work);
    static char* targetText(const CWork& work, char* buffer, std::size_t size);

    static void save(const CWork& work, CTextBuffer& out);
    // false (with a log line) when a city or the path does not check out.
    static bool load(CWork& work, const CXMLNode& element);
};
