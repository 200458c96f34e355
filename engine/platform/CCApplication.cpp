/*
 * Runs the game's main loop and answers which language the player uses. run() launches the game,
 * then alternates one director frame with a wait until the next is due. FramePace sets the length
 * of that wait from whether the frame changed anything, so a still screen is polled less often.
 * The language comes from the locale environment variables, cut to a two-letter code and looked up
 * in a table.
 */
#include "platform/CCApplication.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "platform/CCGLView.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {
Application* s_sharedApplication = nullptr;

std::string localeCode()
{
    // Searched in the order of precedence POSIX gives them. The first two characters count, so
    // "pt_BR.UTF-8" gives "pt"; a plain "C" is too short and the next variable is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            std::string code(value, strnlen(value, 2));
            if (code.size() == 2 && code != "C") return code;
        }
    }
    return "en";
}
} // namespace

Application::Application()
{
    CCASSERT(s_sharedApplication == nullptr, "only one application object may exist");
    s_sharedApplication = this;
}

Application::~Application()
{
    // Clears the pointer only while it still names this object, so another instance stays
    // registered.
    if (s_sharedApplication == this) s_sharedApplication = nullptr;
}

Application* Application::getInstance() { return s_sharedApplication; }

void Application::setAnimationInterval(float interval)
{
    // Zero, negative and NaN intervals fail this test and leave the old value in place.
    if (interval > 0.f) _animationInterval = interval;
}

float FramePace::afterFrame(bool unchanged, float interval, bool busy)
{
    // Adds up how long the picture has stood still, counted in nominal intervals: 30 unchanged
    // frames at 1/60 s make 0.5 s. One changed or busy frame starts again from 0, which brings
    // back the normal pace.
    _stillFor = unchanged && !busy ? _stillFor + interval : 0.f;
    return resting() ? interval * kRestingFactor : interval;
}

int Application::run()
{
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) return 1;
    Director* director = Director::getInstance();
    GLView* glview = director->getOpenGLView();
    if (glview == nullptr) {
        log("Application::run: no view was set at launch");
        return 1;
    }
    // Keeps the view alive through the loop and the director's shutdown, whatever references are
    // dropped meanwhile.
    glview->retain();
    // A screen that waits for the player is drawn once, not sixty times a second.
    director->setSkipUnchangedFrames(true);
    using clock = std::chrono::steady_clock;
    FramePace pace;
    while (!glview->windowShouldClose()) {
        auto start = clock::now();
        // Read before and after mainLoop(): a different count means that this frame was skipped as
        // unchanged.
        const unsigned int skippedBefore = director->getSkippedFrames();
        director->mainLoop();
        const bool unchanged = director->getSkippedFrames() != skippedBefore;
        // Images still being decoded count as busy and hold the loop at its normal pace, even
        // while the screen is still.
        const bool reading = TextureCache::getInstance()->isDecoding();
        auto interval = std::chrono::duration<float>(pace.afterFrame(unchanged, _animationInterval, reading));
        auto spent = clock::now() - start;
        // At 1/60 s a frame that took 5 ms leaves about 11.7 ms to wait. One that overran gets no
        // wait, and the lost time is not made up.
        if (spent < interval) {
            const auto left = std::chrono::duration<float>(interval - spent);
            // The gap is longer while resting, and a plain sleep would not end early for input.
            if (pace.resting())
                glview->waitForInput(left.count());
            else
                std::this_thread::sleep_for(left);
        }
    }
    // Let the director clean up its scenes before the view goes.
    director->end();
    // One more pass gives the director its turn to act on end() while the view is still retained.
    director->mainLoop();
    glview->release();
    return 0;
}

LanguageType Application::getCurrentLanguage()
{
    static const struct {
        const char* code;
        LanguageType type;
    } kLanguages[] = {
        {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},     {"it", LanguageType::ITALIAN},
        {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},    {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},     {"ja", LanguageType::JAPANESE},
        {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},
        {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},   {"bg", LanguageType::BULGARIAN},
        {"be", LanguageType::BELARUSIAN},
    };
    std::string code = getCurrentLanguageCode();
    for (const auto& entry : kLanguages) {
        if (code == entry.code) return entry.type;
    }
    // A code outside the table, such as "sv", counts as English here, although
    // getCurrentLanguageCode() still returns "sv".
    return LanguageType::ENGLISH;
}

std::string Application::getCurrentLanguageCode() { return localeCode(); }

} // namespace cocos2d
