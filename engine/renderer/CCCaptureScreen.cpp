/*
 * Reads the drawn pixels back from OpenGL and turns them into a picture or a picture file.
 * captureScreen() only queues a custom command; the read, the save and the callback happen later,
 * when that command is executed. Without the OpenGL backend the callback is called at once with
 * failure.
 */
#include "renderer/CCCaptureScreen.h"

#include <epoxy/gl.h>

#include <cfloat>
#include <cstring>
#include <vector>

#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLView.h"
#include "platform/CCImage.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"

namespace cocos2d::utils {

namespace {

CustomCommand& captureCommand()
{
    // Static, because addCommand() receives its address and the command runs after captureScreen()
    // has returned.
    static CustomCommand command;
    return command;
}

} // namespace

// The caller owns the returned picture and must release() it. Null also comes back without a view
// or for a frame without area.
Image* captureFrameBuffer()
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!isOpenGLBackend() || !view)
        return nullptr;
    Size frame = view->getFrameSize();
    int width = int(frame.width), height = int(frame.height);
    if (width <= 0 || height <= 0)
        return nullptr;
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    // Rows must lie exactly width * 4 bytes apart, as flipRows() assumes; an alignment of 8 left
    // set elsewhere would pad rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom up; pictures run top down. The rows trade places in the buffer read, so a shot
    // makes no second frame-sized copy.
    flipRows(pixels.data(), width, height);
    auto* image = new Image();
    if (!image->initWithRawData(pixels.data(), ssize_t(pixels.size()), width, height, 8)) {
        image->release();
        return nullptr;
    }
    return image;
}

void flipRows(unsigned char* pixels, int width, int height)
{
    const size_t row = size_t(width) * 4;
    std::vector<unsigned char> spare(row);
    // Half the height is enough, as each step places two rows: with 5 rows, 0 and 4 swap, then 1
    // and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = pixels + size_t(y) * row;
        unsigned char* bottom = pixels + size_t(height - 1 - y) * row;
        memcpy(spare.data(), top, row);
        memcpy(top, bottom, row);
        memcpy(bottom, spare.data(), row);
    }
}

void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured, const std::string& filename)
{
    std::string path = filename;
    if (!FileUtils::getInstance()->isAbsolutePath(path))
        path = FileUtils::getInstance()->getWritablePath() + path;
    if (!isOpenGLBackend()) {
        // Nothing is drawn headless, so there is nothing to capture.
        if (afterCaptured)
            afterCaptured(false, path);
        return;
    }
    CustomCommand& command = captureCommand();
    // The largest finite z puts the read behind commands with a lower one. init() also drops any
    // content key, so the frame counts as one that may draw anything.
    command.init(FLT_MAX);
    Director::getInstance()->demandFrame();
    // The callback and path are captured by value, since the caller's arguments may be gone when
    // this runs.
    command.func = [afterCaptured, path] {
        Image* image = captureFrameBuffer();
        bool ok = image && image->saveToFile(path, false);
        if (image)
            image->release();
        if (afterCaptured)
            afterCaptured(ok, path);
    };
    Director::getInstance()->getRenderer()->addCommand(&command);
}

} // namespace cocos2d::utils
