// The city's questions that rank or pay its officers.
#include "world/CCity.h"

#include "general/CGeneral.h"

#include <algorithm>

int CCity::countMilitaryOfficers() const
{
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [](const CGeneral* g) {
        return g->getAge() > 16 && g->getMilitaryAptitude() > 60;
    }));
}

int CCity::getSalarySum() const
{
    int sum = 0;
    for (const CGeneral* g : officers)
        sum += g->getMoneySalary();
    return sum;
}
