/*
 * Hands a text on byte for byte once it passes the UTF-8 check; out is assigned only after both
 * refusals.
 */
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"

#include "platform/CodePage.h"

#include <cstring>

bool convertAnsiToUtf8(const char* ansiText, std::string& out)
{
    if (ansiText == nullptr)
        return false;
    const size_t length = std::strlen(ansiText);
    if (!qf::platform::isUtf8(ansiText, length))
        return false;
    out.assign(ansiText, length);
    return true;
}
