#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
}

// What the tutorial demonstrates of screens that belong to other families: the negotiation with an envoy and
// the two card games. The start-up installs the screens that exist; until then the stand-in records each call,
// and a card game it "starts" ends only when a test or the stand-in's caller ends it.
class IGuideDemos {
public:
    virtual ~IGuideDemos() = default;
    virtual void openNegotiation(int envoyId, int targetCampId) = 0;
    // The flower-card game; onEnd gets the game's result once it is over.
    virtual void startFlowerCards(int mode, int firstGeneralId, int secondGeneralId,
                                  std::function<void(int)> onEnd) = 0;
    virtual void startLeafCards(int mode, int firstGeneralId, int secondGeneralId) = 0;
    // The leaf-card game's result panel, shown when a game ends; null when there is no such screen.
    virtual cocos2d::Node* leafCardResultPanel() = 0;
};

// The stand-in: every call as a line ("negotiation 15 3", "flower 0 14 1", "leaf 0 14 1").
class CRecordingGuideDemos final : public IGuideDemos {
public:
    void openNegotiation(int envoyId, int targetCampId) override;
    void startFlowerCards(int mode, int firstGeneralId, int secondGeneralId, std::function<void(int)> onEnd) override;
    void startLeafCards(int mode, int firstGeneralId, int secondGeneralId) override;
    cocos2d::Node* leafCardResultPanel() override { return nullptr; }

    // Ends the last flower-card game started, with that result; false when none waits.
    bool endFlowerCards(int result);
    std::vector<std::string> calls;

private:
    std::function<void(int)> m_onEnd;
};

IGuideDemos& guideDemos();
// Null restores the stand-in. The caller keeps ownership.
void setGuideDemos(IGuideDemos* demos);
// The stand-in itself (tests end its card games and read its calls).
CRecordingGuideDemos& recordingGuideDemos();
