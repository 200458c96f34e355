#pragma once

class CCamp;
class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;

// A sub-camp: a part of a camp's domain with its own seat and four posts (0 = its leader), run by its own
// policy. Sub-camp 1 is the camp itself.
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
    void setSubcampOfficers(CGeneral* const holders[4]);
    void clearPosts();

    int getSubcampPolicy() const { return policyKind; }
    // Sets the policy kind; the cities follow the policy from the next month on.
    void setSubcampPolicy(int kind);
    // The month's policy step; the policy is done once it has nothing left to do.
    void refreshPolicy();
    bool isPolicyComplete() const { return policyKind != 0 && updated != 0; }

    // Appends the record's own `subcamp` element.
    void save(CTextBuffer& buffer) const;
    // Reads the seat, posts, update flag and policy of a `subcamp` element (the id was given at construction).
    void load(const CXMLNode& element);

    int id;
    CCamp* owner = nullptr;
    CCity* seat = nullptr;
    CGeneral* posts[4] = {};
    int policyKind = 0;
    int updated = 0;
    // Money and food sent by transport from this sub-camp's cities to cities outside it.
    int transportedMoney = 0;
    int transportedFood = 0;
};
