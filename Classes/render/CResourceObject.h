#pragma once

#include <cstdint>

// Base of the shared drawing resources; the registry and the texture caches write the key.
class CResourceObject {
public:
    virtual ~CResourceObject() = default;
    std::int32_t key = 0;
};
