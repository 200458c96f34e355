#pragma once

#include <string>
#include <unordered_map>

#include "renderer/CCGLProgram.h"

namespace cocos2d {

// Programs by name. The built-in programs (GLProgram::SHADER_NAME_*) are built on first request, for the
// backend that is current then.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& key);
    void addGLProgram(GLProgram* program, const std::string& key);
    void loadDefaultGLPrograms();
    // Drops every program; the built-ins are built again on their next request (after a context change).
    void reloadDefaultGLPrograms();

private:
    GLProgramCache() = default;
    ~GLProgramCache();

    std::unordered_map<std::string, GLProgram*> _programs;
};

} // namespace cocos2d
