#pragma once
// The forty configuration items, numbered 0 to 39: their names (as the logs show them), the
// handler class of each, and the helpers on lists of item numbers. Numbers 0 (FILE_OUTLINE)
// and 1 (FILE_END_FLAG) frame every run and every backup; they are never chosen by the user.

#include <cstdint>
#include <string>
#include <vector>

class QuickConfigHandler;

namespace ConfigItem {
constexpr uint16_t kOutline = 0;
constexpr uint16_t kEndFlag = 1;
constexpr uint16_t kDeviceSecurity = 13;
constexpr uint16_t kCMSRegisterInfo = 15;
constexpr int kCount = 40;
// The most item numbers a run holds (the outline and the end flag included).
constexpr size_t kMaxRunItems = 512;
} // namespace ConfigItem

// The item's name; the empty text for any number above 39.
std::string getConfigItemName(uint16_t itemId);

// A new handler of the item's class, owned by the caller, holding no controller yet; null for
// any number outside 0 to 39.
QuickConfigHandler* createQuickConfigHandler(int itemId);

// Whether a successful import of the item makes the device restart (13 and 15).
bool restartsDeviceAfterImport(uint16_t itemId);

// Appends the numbers in order, each only while the list holds fewer than ConfigItem::kMaxRunItems
// numbers, so the list never grows beyond ConfigItem::kMaxRunItems.
void appendItemNumbers(std::vector<uint16_t>& items, const std::vector<uint16_t>& numbers);

bool containsItemNumber(const std::vector<uint16_t>& items, uint16_t itemId);

// Appends every piece of the text before, between and after the separators, empty pieces
// included (a text ending in the separator gives an empty last piece); an empty text adds
// nothing. An empty separator adds the text whole.
void splitText(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
