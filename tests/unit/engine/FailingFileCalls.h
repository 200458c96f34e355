#pragma once

#include "platform/CCFileCalls.h"

#include <cerrno>

// Puts in file calls that fail like a bad disk (reads give EIO), a full disk (writes give ENOSPC) or a
// read-only folder (no temporary file can be made), for the life of the guard.
class FailingFileCalls {
public:
    enum Fault { kBadDisk, kFullDisk, kReadOnlyFolder };
    explicit FailingFileCalls(Fault fault)
    {
        cocos2d::FileCalls calls = cocos2d::systemFileCalls();
        if (fault == kBadDisk)
            calls.read = [](int, void*, std::size_t) -> ssize_t { return failWith(EIO); };
        if (fault == kFullDisk)
            calls.write = [](int, const void*, std::size_t) -> ssize_t { return failWith(ENOSPC); };
        if (fault == kReadOnlyFolder)
            calls.makeTemporary = [](char*) -> int { return static_cast<int>(failWith(EROFS)); };
        _old = cocos2d::setFileCalls(calls);
    }
    ~FailingFileCalls() { cocos2d::setFileCalls(_old); }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;

private:
    static ssize_t failWith(int code)
    {
        errno = code;
        return -1;
    }
    cocos2d::FileCalls _old;
};
