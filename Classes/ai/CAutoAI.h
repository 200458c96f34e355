#pragma once

class CAffairs;
class CCity;

// A strategic AI object: it runs one city's internal affairs for the camp's affairs object.
class CAutoAI {
public:
    virtual ~CAutoAI() = default;
    virtual void runCityAffairs(CAffairs& /*affairs*/, CCity* /*city*/) {}
};
