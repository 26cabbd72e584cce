/*
 * Collects the machine's addresses of one kind into a fixed table of text rows, and tells whether
 * a text is an IPv4 or IPv6 address; getInetAddr resolves it as a host name when it is neither.
 * enumIPList refills the table, and getEnumIPNum and getEnumIP read what its last run left, so it
 * has to come first; getLocalIP runs it itself. The text checks and the resolving do not touch the
 * table.
 */
#include "Quillfen/IPTool.h"

#include "platform/NetInterfaces.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kTypeIPv4 = 1;
constexpr int kTypeIPv6 = 2;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

} // namespace

IPTool::IPTool() : m_count(0) { std::memset(m_ipList, 0, sizeof m_ipList); }

IPTool::~IPTool() = default;

IPTool::IPTool(const IPTool& other) : m_count(other.m_count)
{
    std::memcpy(m_ipList, other.m_ipList, sizeof m_ipList);
}

IPTool& IPTool::operator=(const IPTool& other)
{
    // Self-assignment would give memcpy overlapping ranges, which it does not allow.
    if (this != &other) {
        std::memcpy(m_ipList, other.m_ipList, sizeof m_ipList);
        m_count = other.m_count;
    }
    return *this;
}

bool IPTool::appendEntry(const std::string& text)
{
    if (m_count >= kMaxEntries)
        return false;
    // A longer text would be cut into a different address: leave it out.
    if (text.size() >= static_cast<size_t>(kEntrySize))
        return true;
    // Resetting m_count leaves old rows in place, so the row is cleared first: the zeros after the
    // text end it, and getEnumIP's strlen counts on that.
    std::memset(m_ipList[m_count], 0, kEntrySize);
    std::memcpy(m_ipList[m_count], text.c_str(), text.size());
    ++m_count;
    return true;
}

bool IPTool::enumIPList(int type)
{
    m_count = 0;
    std::vector<qf::platform::NetAdapter> adapters;
    if (!qf::platform::netInterfaces().listAdapters(adapters))
        return false;

    // Any type other than kTypeIPv4 lists the IPv6 addresses.
    const bool ipv4 = type == kTypeIPv4;
    for (const qf::platform::NetAdapter& adapter : adapters) {
        const std::vector<std::string>& addresses = ipv4 ? adapter.ipv4 : adapter.ipv6;
        for (const std::string& address : addresses) {
            if (!ipv4) {
                if (address.empty())
                    return false; // the system could not give this address as text
                if (address == "::1")
                    continue;
            }
            if (!appendEntry(address))
                return true; // the list is full; further addresses are ignored
        }
    }
    return true;
}

int IPTool::getEnumIPNum() const { return m_count; }

bool IPTool::getEnumIP(int index, char* out) const
{
    if (out == nullptr || index < 0 || index >= m_count)
        return false;
    // The longest entry with its zero takes kEntrySize bytes, so out needs that much room.
    std::memcpy(out, m_ipList[index], std::strlen(m_ipList[index]) + 1);
    return true;
}

bool IPTool::getLocalIP(int type, char* out)
{
    if (!enumIPList(type))
        return false;
    if (type == kTypeIPv4) {
        // The last IPv4 address listed, where IPv6 takes the first. With an empty list the index
        // is -1, which getEnumIP refuses, leaving out as it was though the answer is true.
        getEnumIP(m_count - 1, out);
        return true;
    }
    if (type == kTypeIPv6) {
        if (m_count > 0 && out != nullptr)
            getEnumIP(0, out);
        return true;
    }
    return false;
}

bool IPTool::getEthIP(int, char*) { return true; }

bool IPTool::getAdslIP(int, char*) { return true; }

bool IPTool::get3GIP(int, char*) { return true; }

bool IPTool::getMacAddr(char*) { return true; }

bool IPTool::checkIPAddress(const char* text, int& type) const
{
    if (text == nullptr)
        return false;
    // No text passes both checks, since IPv4 needs dots and IPv6 refuses them; type is written
    // only on a match.
    if (checkIPv4Address(text)) {
        type = kTypeIPv4;
        return true;
    }
    if (checkIPv6Address(text)) {
        type = kTypeIPv6;
        return true;
    }
    return false;
}

bool IPTool::checkIPv4Address(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        if (!isDigit(*p) && *p != '.' && *p != ':')
            return false;
    }

    const char* p = text;
    for (int group = 0; group < 4; ++group) {
        int digits = 0;
        int value = 0;
        while (isDigit(*p)) {
            // Three digits at most keep value at 999 or less, so it cannot overflow before the
            // range check.
            if (++digits > 3)
                return false;
            value = value * 10 + (*p - '0');
            ++p;
        }
        if (digits == 0 || value > 255)
            return false;
        if (group < 3) {
            if (*p != '.')
                return false;
            ++p;
            continue;
        }
        // The fourth group: the broadcast value is not an address of a device.
        if (value == 255)
            return false;
        if (*p == '\0')
            return true;
        if (*p != ':')
            return false; // a further dot
        ++p;
    }

    // A port follows the colon: decimal, 1 to 65535, nothing after it.
    long port = 0;
    int portDigits = 0;
    while (isDigit(*p)) {
        port = port * 10 + (*p - '0');
        // Checked after each digit, so port is at most 65535 before the next step and 655359 after
        // it, which fits a long.
        if (port > 65535)
            return false;
        ++portDigits;
        ++p;
    }
    return portDigits > 0 && *p == '\0' && port >= 1;
}

bool IPTool::checkIPv6Address(const char* text)
{
    // The first group is open before any colon is seen, so seven colons with text after them make
    // eight groups, and one more such colon is refused.
    int groups = 1;
    int groupLength = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ':') {
            if (groupLength == 1)
                return false;
            groupLength = 0;
            // A colon at the very end opens no further group.
            if (p[1] != '\0' && ++groups > 8)
                return false;
            continue;
        }
        if (!isHexDigit(*p))
            return false;
        if (++groupLength > 4)
            return false;
    }
    return groupLength != 1;
}

bool IPTool::getInetAddr(const char* text, InetAddr& out)
{
    if (text == nullptr)
        return false;
    // Tried before the resolver, so an address given as text needs no lookup; setIP gets the text
    // whole, with the port if it has one.
    if (checkIPv4Address(text)) {
        out.setIP(text);
        out.setIPProtoVer(kTypeIPv4);
        return true;
    }
    if (checkIPv6Address(text)) {
        out.setIP(text);
        out.setIPProtoVer(kTypeIPv6);
        return true;
    }
    return getIPbyHostname(text, out);
}

bool IPTool::getIPbyHostname(const char* name, InetAddr& out)
{
    if (name == nullptr)
        return false;
    qf::platform::ResolvedAddress found;
    if (!qf::platform::resolveFirstAddress(name, found))
        return false;
    if (found.family == qf::platform::AddressFamily::IPv4) {
        out.setIP(found.text);
        out.setIPProtoVer(kTypeIPv4);
        return true;
    }
    if (found.family == qf::platform::AddressFamily::IPv6) {
        out.setIP(found.text);
        out.setIPProtoVer(kTypeIPv6);
        return true;
    }
    return false;
}
