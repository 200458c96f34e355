#pragma once

#include <sys/types.h>

namespace cocos2d {

// A byte buffer that owns its memory (allocated with malloc, so fastSet can adopt a malloc'd buffer).
class Data {
public:
    static const Data Null;

    Data();
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();

    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }

    // Copies the bytes; a failed allocation leaves the buffer empty.
    void copy(const unsigned char* bytes, ssize_t size);
    // Adopts a buffer allocated with malloc; the Data frees it.
    void fastSet(unsigned char* bytes, ssize_t size);
    void clear();
    bool isNull() const { return _bytes == nullptr || _size == 0; }

    // Hands the buffer to the caller, who frees it with free(); the Data is left empty.
    unsigned char* takeBuffer(ssize_t* size);

private:
    void move(Data& other);

    unsigned char* _bytes = nullptr;
    ssize_t _size = 0;
};

} // namespace cocos2d
