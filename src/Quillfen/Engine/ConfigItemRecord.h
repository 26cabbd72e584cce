#pragma once
// One configuration item as it passes between the export and import engine and the item
// handlers, and as one record of a backup file holds it.

#include <cstdint>
#include <string>

struct ConfigItemRecord {
    static constexpr char kOutline = '1';
    static constexpr char kItem = '2';
    static constexpr char kEnd = '3';

    char kind = 0;       // '1' outline, '2' item, '3' end
    uint16_t itemId = 0; // the item number
    std::string payload; // the item's text; empty for the end record
};
