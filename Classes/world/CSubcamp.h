#pragma once

class CCamp;
class CCity;
class CGeneral;
class CTextBuffer;
class CXMLNode;

// What a sub-camp's policy asks of its cities: how far to develop them, what to store and transport, whether
// it may attack and employ. Saved field by field under these names (the `subcamppolicyinfo` element).
struct CSubcampPolicy {
    static constexpr int kFieldCount = 23;
    // Fields 0..18 are read from every saved policy; 19..22, the transport amounts, only from saves that have
    // them.
    static constexpr int kTransportFieldsFrom = 19;

    int subcamppolicytype = 0;
    int isopenattack = 1;
    int selectattackcampid = -1;
    int affirsvalue0 = 2;
    int affirsvalue1 = 2;
    int affirsvalue2 = 2;
    int affirsvalue3 = 2;
    int affirsvalue4 = 2;
    int isautoupcity = 1;
    int armsvalue0 = 1;
    int armsvalue1 = 1;
    int armsvalue2 = 0;
    int firstseniorsoldier = 1;
    int firstspecialsoldier = 0;
    int transportvalue0 = 0;
    int transportvalue1 = 0;
    int isarmstransport = 0;
    int transportsubcampId = 0;
    int isopenemploy = 1;
    int subcamphavetransportfood = 0;
    int subcampmaxtransportfood = 0;
    int subcamphavetransportmoney = 0;
    int subcampmaxtransportmoney = 0;

    // The development level of agriculture, business, irrigation, defence, safety (0..4); the store level of
    // food, money, soldiers; the transport level of food, money.
    int developmentLevel(int index) const;
    int storeLevel(int index) const;
    int transportLevel(int index) const;
    // The saved name of field n (0..22) and the field itself.
    static const char* fieldName(int n);
    int& field(int n);
    int field(int n) const;
};

// One city's planned value of a policy: where it stands, where the policy takes it, and the difference.
struct CSubcampTarget {
    int current = 0;
    int target = 0;
    int gain = 0;
};

// A sub-camp: a part of a camp's domain with its own seat and four posts (0 = its leader), run by its own
// policy. Sub-camp 1 is the camp itself; the camp's list holds the further ones (ids 2 and up).
class CSubcamp {
public:
    static constexpr int kDevelopmentKinds = 5;
    static constexpr int kStoreKinds = 3;
    static constexpr int kPolicyKinds = 4;

    explicit CSubcamp(int id) { initSubcamp(id); }

    // Back to a new record's state: the id, no camp, no seat, no officers, not updated, the default policy.
    void initSubcamp(int newId);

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

    int getSubcampPolicy() const { return policy.subcamppolicytype; }
    // The record's policy kind becomes the kind, and its preset is written into the cities.
    void setSubcampPolicy(int kind);
    // A record whose policy never reached its cities (a new one, an old save) gets its kind's preset.
    void reapplyPolicyIfNeeded();
    // Writes the policy's targets into the sub-camp's cities and takes the policy as the record's own.
    void applyPolicy(const CSubcampPolicy& given);
    // Whether every target of the policy stands reached (never while an attack on a valid camp is open).
    bool areTargetsReached() const;
    // The month's step of the camps: a policy reached falls back to kind 0.
    void monthStep();

    // Sum over the sub-camp's cities of the current less the start value.
    int getDevelopmentGain(int kind) const;
    int getStoreGain(int kind) const;
    // Food (0) and money (1) sent away so far.
    int getTransported(int kind) const;
    // Adds food or money sent from this sub-camp's cities to cities outside it.
    void addTransported(int food, int money);

    // Fills the policy with the preset of kind 0..3 (any other kind: the plain defaults of that kind).
    static void applyPolicyPreset(CSubcampPolicy& out, int kind);
    static CSubcampTarget developmentTarget(const CCity& city, const CSubcampPolicy& policy, int index);
    static CSubcampTarget storeTarget(const CCity& city, const CSubcampPolicy& policy, int index);
    static CSubcampTarget transportTarget(const CCity& city, const CSubcampPolicy& policy, int index);
    // The planned gains of a sub-camp of the camp: with preview, computed from the given policy; without, the
    // cities' stored targets less their start values (the transport goal: the record's quota).
    static int getDevelopmentGoal(int kind, int subcampId, const CSubcampPolicy& policy, CCamp* camp, bool preview);
    static int getStoreGoal(int kind, int subcampId, const CSubcampPolicy& policy, CCamp* camp, bool preview);
    static int getTransportGoal(int kind, int subcampId, const CSubcampPolicy& policy, CCamp* camp, bool preview);
    // The colour of a sub-camp's areas and legend, as 0xRRGGBB.
    static unsigned getSubcampColor(int number);
    // The level fractions of levels 0..4.
    static float levelFraction(int level);

    // Appends the record's own `subcamp` element.
    void save(CTextBuffer& buffer) const;
    // Reads the seat, posts, update flag and policy of a `subcamp` element (the id was given at construction);
    // an attribute that is missing keeps its new record's default.
    void load(const CXMLNode& element);

    int id = 0;
    CCamp* owner = nullptr;
    CCity* seat = nullptr;
    CGeneral* posts[4] = {};
    int updated = 0;
    CSubcampPolicy policy;
};
