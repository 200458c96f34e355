// From the start of the program to the title menu, on a headless view with the sections' own timed waits
// (the logos' fades and stands, the caching climb) passed over by long frames, and the memory in use there.
// The start-up tables load once per process, so every pass runs in a child forked from a process that has
// not started the game: each pass is a program's first start, whatever the repetitions. Goal: under 0.5 s of
// work. The player waits for it behind the logos, whose timed waits last some 13 s, but the work falls in
// the frames of those waits and a start whose work neared a second would show in them as a stall.
#include "launch/ProcessWideObjects.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"
#include "launch/StartupTables.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace {

// Resident memory of the process in megabytes, from /proc/self/statm.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TStartPass {
    double seconds = 0;
    double cpuSeconds = 0;
    double residentMB = 0;
    int frames = 0;
    bool reachedTitle = false;
};

// The pass itself, in the child.
TStartPass startToTitle()
{
    TStartPass pass;
    const auto began = std::chrono::steady_clock::now();
    const double cpuBegan = processCpuSeconds();
    cocos2d::setLogToStderr(false);
    auto* director = cocos2d::Director::getInstance();
    director->setOpenGLView(cocos2d::GLViewHeadless::create("bench", 1280, 720));
    createProcessWideObjects();
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // Long frames pass the timed waits over: the time measured is the work of the sections.
    while ((!currentSection() || currentSection()->kind != CSection::kLaunch) && pass.frames < 1000) {
        director->mainLoop(0.5f);
        ++pass.frames;
    }
    pass.reachedTitle = currentSection() && currentSection()->kind == CSection::kLaunch;
    pass.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    pass.cpuSeconds = processCpuSeconds() - cpuBegan;
    pass.residentMB = residentMegabytes();
    return pass;
}

bool runForked(TStartPass& pass)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const TStartPass done = startToTitle();
        const bool written = write(pipeEnds[1], &done, sizeof done) == static_cast<ssize_t>(sizeof done);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = child > 0 && ::read(pipeEnds[0], &pass, sizeof pass) == static_cast<ssize_t>(sizeof pass);
    close(pipeEnds[0]);
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    return read && ended && pass.reachedTitle;
}

void BM_StartToTitleMenu(benchmark::State& state)
{
    if (startupTablesLoaded()) {
        state.SkipWithError("an earlier benchmark of this process loaded the start-up tables: run this one alone");
        return;
    }
    TStartPass pass;
    for (auto _ : state) {
        if (!runForked(pass)) {
            state.SkipWithError("the start did not reach the title menu");
            return;
        }
        state.SetIterationTime(pass.seconds);
    }
    state.counters["cpu_ms"] = pass.cpuSeconds * 1000.0;
    state.counters["frames"] = pass.frames;
    state.counters["resident_MB"] = pass.residentMB;
}
BENCHMARK(BM_StartToTitleMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
