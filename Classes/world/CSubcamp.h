#pragma once

class CCamp;
class CCity;
class CGeneral;

// A sub-camp: a part of a camp's domain with its own seat and four posts (0 = its leader). Only the parts the
// camp record uses live here yet.
class CSubcamp {
public:
    explicit CSubcamp(int id) : id(id) {}

    int getId() const { return id; }
    CCamp* getOwner() const { return owner; }
    void setOwner(CCamp* camp) { owner = camp; }
    CCity* getSeat() const { return seat; }
    // Also gives the city this sub-camp's number; null clears the seat.
    void setSeat(CCity* city);
    CGeneral* getSubcampOfficer(int post) const { return post >= 0 && post < 4 ? posts[post] : nullptr; }
    void setSubcampOfficer(int post, CGeneral* general);

    int id;
    CCamp* owner = nullptr;
    CCity* seat = nullptr;
    CGeneral* posts[4] = {};
};
