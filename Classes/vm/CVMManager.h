#pragma once

#include "vm/CKiwaVM.h"

#include <cstdint>
#include <memory>
#include <vector>

// The base of the script managers: the bytes of one script image and the machine that runs them, connected to
// the system-call table. The camp and battlefield modules run as native code, so only the tutorial manager
// loads an image in the game (the page guides); the machine stands ready for the AI programs as bytecode.
class CVMManager {
public:
    virtual ~CVMManager() = default;

    // Replaces the image and machine with the file's (found through the data folders). A missing or empty
    // file leaves neither; so does an image the machine refuses, which is logged with the file's name.
    void loadScriptFile(const char* fileName, std::int32_t heapSize, std::int32_t stackSize);
    // Frees the image and the machine.
    void clear();

    const std::vector<std::uint8_t>& image() const { return m_image; }
    CKiwaVM* machine() const { return m_machine.get(); }

protected:
    CVMManager() = default;
    CVMManager(const CVMManager&) = delete;
    CVMManager& operator=(const CVMManager&) = delete;

private:
    // The machine executes its code from here; declared first, so the machine goes before it.
    std::vector<std::uint8_t> m_image;
    std::unique_ptr<CKiwaVM> m_machine;
};
