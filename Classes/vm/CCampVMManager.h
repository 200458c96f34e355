#pragma once

// The camp script manager. Its start hook, which a new game and a restore call last, does nothing.
class CCampVMManager {
public:
    static CCampVMManager* getInstance();
    void start() {}

private:
    CCampVMManager() = default;
};
