// From the start of the program to the title menu, on a headless view with the sections' own timed waits
// (the logos' fades and stands, the caching climb) passed over by long frames, and the memory in use there.
#include "launch/ProcessWideObjects.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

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

void BM_StartToTitleMenu(benchmark::State& state)
{
    cocos2d::setLogToStderr(false);
    auto* director = cocos2d::Director::getInstance();
    for (auto _ : state) {
        director->reset();
        director->setOpenGLView(cocos2d::GLViewHeadless::create("bench", 1280, 720));
        createProcessWideObjects();
        AppDelegate app;
        app.applicationDidFinishLaunching();
        // Long frames pass the timed waits over: the time measured is the work of the sections.
        int frames = 0;
        while ((!currentSection() || currentSection()->kind != CSection::kLaunch) && frames < 1000) {
            director->mainLoop(0.5f);
            ++frames;
        }
        state.counters["frames"] = frames;
        state.counters["resident_MB"] = residentMegabytes();
        endCurrentSection();
    }
}
// The start-up tables load once per process, so one pass is the start of the program.
BENCHMARK(BM_StartToTitleMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
