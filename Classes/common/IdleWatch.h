#pragma once

// Tells a screen that animates on its own when nobody is at the game: no mouse, wheel or key input reached the
// window for a while. Such a screen rests its animations, and the window is then not drawn again until the
// next input.
class IdleWatch {
public:
    // As long as the title menu's background scrolls without input.
    static constexpr float kRestSeconds = 20.f;

    // Counts the frame's seconds towards the rest; an input since the last step starts the count again.
    // True while resting.
    bool step(float seconds);
    bool resting() const { return m_stillFor >= kRestSeconds; }

private:
    unsigned long long m_inputsSeen = 0;
    float m_stillFor = 0.f;
};
