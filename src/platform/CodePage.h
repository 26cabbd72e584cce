#pragma once
// Code-page conversions on Linux means. GBK (code page 936) goes through glibc iconv; UTF-8 and
// UTF-16 are converted here. Invalid input never stops a conversion: each bad sequence becomes
// U+FFFD (for UTF-8 output: EF BF BD) and the conversion goes on.

#include <string>

namespace qf {
namespace platform {

std::u16string gbkToUtf16(const std::string& gbk);
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);

}  // namespace platform
}  // namespace qf
