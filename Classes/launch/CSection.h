#pragma once

// A top-level state of the program: the logo, the start-up caching, the title menu, the stage selection, the
// game loading, the world, the stand-alone battle and one empty state. Exactly one exists at a time; the
// switcher creates it by its kind, enters it, and leaves and deletes it at the next switch.
class CSection {
public:
    enum Kind : int {
        kWorld = 3,
        kStageSelect = 4,
        kLaunch = 5,
        kLoadingGame = 7,
        kBattleTest = 8,
        kLogo = 9,
        kCaching = 10,
        kDlc1 = 11,
    };

    explicit CSection(int sectionKind) : kind(sectionKind) {}
    virtual ~CSection() = default;
    CSection(const CSection&) = delete;
    CSection& operator=(const CSection&) = delete;

    // Builds the section's scene and hands it to the director.
    virtual void enter() {}
    virtual void leave() {}

    const int kind;
};

// Whether a kind names a section (3, 4, 5, 7, 8, 9, 10 or 11).
bool isSectionKind(int kind);

// Leaves and deletes the current section, creates the one of that kind, clears the hover looks and enters it;
// returns the new section. A kind without a section is refused before anything changes: the current section
// stays and null is returned. The old section is gone when this returns; its scene lives until the director
// replaces it at the next frame.
CSection* changeSection(int kind);

// The current section, or null before the first switch.
CSection* currentSection();

// Leaves and deletes the current section (the end of the program; tests).
void endCurrentSection();
