/*
 * Keeps one user id for the whole process, 0 until set.
 */
#include "launch/TitleUser.h"

namespace {

std::uint64_t s_userId = 0;

} // namespace

std::uint64_t titleUserId()
{
    return s_userId;
}

void setTitleUserId(std::uint64_t id)
{
    s_userId = id;
}
