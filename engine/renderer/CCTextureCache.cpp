/*
 * Keeps one texture per key and loads missing ones from files, at once or on a loading thread. An
 * asynchronous load is queued by addImageAsync, decoded by loadingThread, and handed through the
 * scheduler to deliver, which makes the texture and runs the callback. `_mutex` guards the request
 * lists and the two flags, but not `_textures` and `_order`, so those belong to the main thread
 * and the loader never touches them. The cache owns one reference to each texture and returns
 * plain pointers; a caller who needs a texture beyond its removal must retain it.
 */
#include "renderer/CCTextureCache.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCPictureSizes.h"

#include <algorithm>

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

namespace {
TextureCache* g_instance = nullptr;
}

TextureCache* TextureCache::getInstance()
{
    if (!g_instance)
        g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance()
{
    if (g_instance) {
        // Stops the loader even if someone else still holds a reference to the cache. The
        // destructor waits again, which then finds no thread and empty lists.
        g_instance->waitForQuit();
        g_instance->release();
        g_instance = nullptr;
    }
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache()
{
    // The loader uses this object's members, and destroying a std::thread that is still joinable
    // ends the program, so it is joined first.
    waitForQuit();
    for (auto& [key, texture] : _textures)
        texture->release();
}

// Different spellings that resolve to the same file share one key. Callers take an empty result as
// "not found".
std::string TextureCache::keyFor(const std::string& path) const
{
    if (path.empty())
        return path;
    return FileUtils::getInstance()->fullPathForFilename(path);
}

// Takes over the caller's reference without retaining. `_textures` and `_order` must hold the same
// keys, each once; a replaced texture therefore keeps its old place in the order.
void TextureCache::insert(const std::string& key, Texture2D* texture)
{
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        it->second->release();
        it->second = texture;
        return;
    }
    _textures.emplace(key, texture);
    _order.push_back(key);
}

namespace {

// Takes effect on the null backend only: pictures are then given their size but no pixels.
bool g_picturesSizedOnly = false;

} // namespace

void setPicturesSizedOnly(bool sizedOnly)
{
    g_picturesSizedOnly = sizedOnly;
}

bool picturesSizedOnly()
{
    return g_picturesSizedOnly;
}

Texture2D* TextureCache::addImage(const std::string& filepath)
{
    std::string key = keyFor(filepath);
    if (key.empty()) {
        logWarning("TextureCache: picture \"%s\" not found", filepath.c_str());
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(key))
        return cached;
    // Only the picture's size is read here, not its pixels, and null data makes a texture of that
    // size.
    if (g_picturesSizedOnly && !isOpenGLBackend()) {
        int width = 0;
        int height = 0;
        auto* texture = new Texture2D();
        if (!readPictureSize(key, width, height) ||
            !texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, width, height,
                                   Size(float(width), float(height)))) {
            texture->release();
            logWarning("TextureCache: cannot load picture \"%s\"", key.c_str());
            return nullptr;
        }
        texture->setPath(key);
        insert(key, texture);
        return texture;
    }
    auto* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(key)) {
        texture = new Texture2D();
        if (texture->initWithImage(image)) {
            texture->setPath(key);
            insert(key, texture);
        } else {
            texture->release();
            texture = nullptr;
        }
    }
    // The image is needed only while the texture is being made, so it is released on success and
    // failure alike.
    image->release();
    if (!texture)
        logWarning("TextureCache: cannot load picture \"%s\"", key.c_str());
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (!image || key.empty())
        return nullptr;
    // An existing texture wins and the new image is ignored. To replace a picture under the same
    // key, remove the old one first.
    if (Texture2D* cached = getTextureForKey(key))
        return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    insert(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& filepath, const std::function<void(Texture2D*)>& callback)
{
    addImageAsync(filepath, callback, filepath);
}

void TextureCache::addImageAsync(const std::string& filepath, const std::function<void(Texture2D*)>& callback,
                                 const std::string& callbackKey)
{
    std::string key = keyFor(filepath);
    if (key.empty()) {
        logWarning("TextureCache: picture \"%s\" not found", filepath.c_str());
        // Still a later frame, as for any asynchronous result.
        Director::getInstance()->getScheduler()->performFunctionInCocosThread([callback] {
            if (callback)
                callback(nullptr);
        });
        return;
    }
    if (Texture2D* cached = getTextureForKey(key)) {
        if (callback)
            callback(cached);
        return;
    }
    // The request enters both lists: `_pending` until the loader takes it, `_inFlight` until it is
    // delivered. Requests for the same file are not merged; each is decoded and gets its own
    // callback.
    auto* request = new AsyncRequest{key, callbackKey, callback};
    std::lock_guard<std::mutex> lock(_mutex);
    // The thread starts with the first request, and again after waitForQuit has joined it. `_quit`
    // must be cleared first, or the new thread would return at once.
    if (!_loader.joinable()) {
        _quit = false;
        _loader = std::thread(&TextureCache::loadingThread, this);
    }
    _pending.push_back(request);
    _inFlight.push_back(request);
    _wake.notify_one();
}

void TextureCache::loadingThread()
{
    for (;;) {
        AsyncRequest* request;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // The condition is tested again on each wake-up, so a spurious one does no harm.
            // Quitting takes precedence over requests still queued.
            _wake.wait(lock, [this] { return _quit || !_pending.empty(); });
            if (_quit)
                return;
            request = _pending.front();
            _pending.pop_front();
            // Set under the same lock as the removal from the queue, so isDecoding cannot see a
            // moment when the picture is in neither state.
            _decoding = true;
        }
        // Decoding runs without the lock, so the main thread can queue or unbind requests
        // meanwhile.
        auto* image = new Image();
        request->ok = image->initWithImageFile(request->fullPath);
        request->image = image;
        // The results must be written before this call, and the request must not be touched after
        // it: deliver may already have deleted it.
        Director::getInstance()->getScheduler()->performFunctionInCocosThread([this, request] { deliver(request); });
        std::lock_guard<std::mutex> lock(_mutex);
        _decoding = false;
    }
}

bool TextureCache::isDecoding()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _decoding || !_pending.empty();
}

void TextureCache::deliver(AsyncRequest* request)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The pointer is only compared until it is found, because a dropped request may already be
        // deleted. Once erased from the list, the request is out of reach of the unbind methods.
        auto it = std::find(_inFlight.begin(), _inFlight.end(), request);
        if (it == _inFlight.end())
            return; // dropped by waitForQuit; the request is gone
        _inFlight.erase(it);
    }
    // An earlier request for the same file may have filled the cache since this one was queued;
    // its texture is then used and this image discarded.
    Texture2D* texture = getTextureForKey(request->fullPath);
    if (!texture && request->ok)
        texture = addImage(request->image, request->fullPath);
    if (!texture)
        logWarning("TextureCache: cannot load picture \"%s\"", request->fullPath.c_str());
    // Called without the lock held: a callback may start another load, and locking the mutex twice
    // on one thread would deadlock.
    if (request->callback)
        request->callback(texture);
    request->image->release();
    delete request;
}

// Clears every undelivered request with this key. Without an explicit key, addImageAsync uses the
// path as the caller wrote it, not the resolved one.
void TextureCache::unbindImageAsync(const std::string& callbackKey)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (AsyncRequest* request : _inFlight)
        if (request->callbackKey == callbackKey)
            request->callback = nullptr;
}

void TextureCache::unbindAllImageAsync()
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (AsyncRequest* request : _inFlight)
        request->callback = nullptr;
}

// The lock is given up before the join because the loader needs it to see `_quit` and to finish
// its round. A picture being decoded is completed first, so this can block for that long.
void TextureCache::waitForQuit()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _quit = true;
        _wake.notify_all();
    }
    if (_loader.joinable())
        _loader.join();
    std::lock_guard<std::mutex> lock(_mutex);
    // Requests whose delivery is queued on the scheduler find themselves missing and do nothing; they leak
    // their small record rather than risk a use after free.
    for (AsyncRequest* request : _pending)
        delete request;
    _pending.clear();
    _inFlight.clear();
}

// The exact key is tried first, so keys made up by callers work and a hit costs no file search.
// Only a miss is resolved as a file name.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        std::string full = key.empty() ? key : FileUtils::getInstance()->fullPathForFilename(key);
        it = full.empty() ? _textures.end() : _textures.find(full);
    }
    return it == _textures.end() ? nullptr : it->second;
}

std::vector<std::string> TextureCache::getTextureKeys() const
{
    return _order;
}

// Drops only the cache's own references; textures retained elsewhere live on, but are loaded anew
// when next asked for.
void TextureCache::removeAllTextures()
{
    for (auto& [key, texture] : _textures)
        texture->release();
    _textures.clear();
    _order.clear();
}

void TextureCache::removeUnusedTextures()
{
    std::vector<std::string> unused;
    // A count of 1 is the cache's own reference. The keys are collected first because removal
    // erases from `_order`, which would invalidate this loop.
    for (const std::string& key : _order)
        if (_textures[key]->getReferenceCount() == 1)
            unused.push_back(key);
    for (const std::string& key : unused)
        removeTextureForKey(key);
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture)
        return;
    for (const std::string& key : _order) {
        if (_textures[key] == texture) {
            removeTextureForKey(key);
            // Must leave at once, as the removal has changed the list being walked.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        std::string full = key.empty() ? key : FileUtils::getInstance()->fullPathForFilename(key);
        it = full.empty() ? _textures.end() : _textures.find(full);
    }
    if (it == _textures.end())
        return;
    // Copied because erasing the entry destroys its key, which is still needed to find the place
    // in `_order`.
    std::string found = it->first;
    it->second->release();
    _textures.erase(it);
    _order.erase(std::find(_order.begin(), _order.end(), found));
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::string info;
    size_t bytes = 0;
    for (const std::string& key : _order) {
        const Texture2D* t = _textures.at(key);
        // Computed from size and format, not measured: 256 x 256 in RGBA8888 counts as 262144
        // bytes, or 256 KB. The total is rounded down to whole KB.
        size_t size = size_t(t->getPixelsWide()) * t->getPixelsHigh() * Texture2D::bytesPerPixel(t->getPixelFormat());
        bytes += size;
        info += "\"" + key + "\" rc=" + std::to_string(t->getReferenceCount()) + " " +
                std::to_string(t->getPixelsWide()) + " x " + std::to_string(t->getPixelsHigh()) + "\n";
    }
    info += "TextureCache: " + std::to_string(_order.size()) + " textures, " + std::to_string(bytes / 1024) + " KB\n";
    return info;
}

} // namespace cocos2d
