#pragma once

// The tutorial script manager. The start-up creates it and calls its start hook, which does nothing.
class CNoviceGuidanceVMManager {
public:
    static CNoviceGuidanceVMManager* getInstance();
    void start() {}

private:
    CNoviceGuidanceVMManager() = default;
};
