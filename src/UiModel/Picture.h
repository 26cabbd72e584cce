#pragma once
// A picture in memory: 32 bits a pixel in the order blue, green, red, alpha, rows from the top.

#include <cstdint>
#include <vector>

namespace ui {

struct Picture
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 32 with alpha, 24 without
    std::vector<uint8_t> pixels;

    bool isNull() const { return width <= 0 || height <= 0 || pixels.empty(); }
    void clear()
    {
        width = height = bitsPerPixel = 0;
        pixels.clear();
    }
};

} // namespace ui
