#pragma once
// The text tests' long inputs: a piece written the given number of times.

#include <cstddef>
#include <string>

namespace platform_test {

inline std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace platform_test
