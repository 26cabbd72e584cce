#pragma once
// The application's exported address utility: lists the machine's own IPv4 or IPv6
// addresses, tests whether a text is an IPv4 or IPv6 address in the device protocol's text
// form, and turns an address or host name into an InetAddr.
//
// The record model calls getInetAddr for every device session's connect address, so this
// class stands on the address record and the platform layer only. One object must not be
// used from two threads at once.

#include "Domain/InetAddr.h"

class IPTool {
public:
    static constexpr int kMaxEntries = 30;     // addresses kept by one enumeration
    static constexpr int kEntrySize = 49;      // bytes per entry, terminating zero included

    // Every entry zeroed, count 0.
    IPTool();
    ~IPTool();
    IPTool(const IPTool& other);
    // Copies the list and the count.
    IPTool& operator=(const IPTool& other);

    // Fills the list with the machine's IPv4 (type 1) or IPv6 (any other type) addresses,
    // in the system's order, at most 30; IPv6 leaves out the loopback ::1. An address of
    // more than 48 characters is left out. False, with the count 0, when the adapter list
    // cannot be read; false at once, keeping the entries so far, when an IPv6 address could
    // not be turned into text.
    bool enumIPList(int type);
    int getEnumIPNum() const;
    // 0 <= index < count and out not null: copies the entry with its terminating zero
    // (out must hold kEntrySize bytes) and answers true; otherwise false, nothing written.
    bool getEnumIP(int index, char* out) const;
    // Enumerates for type; false when that fails. Type 1: the last IPv4 entry; type 2: the
    // first IPv6 entry; true for both even when there is no address (out then untouched).
    // Any other type: false.
    bool getLocalIP(int type, char* out);

    // Placeholders kept for the export table: true, nothing written.
    bool getEthIP(int type, char* out);
    bool getAdslIP(int type, char* out);
    bool get3GIP(int type, char* out);
    bool getMacAddr(char* out);

    // Null text: false. IPv4 form: type 1, true; else IPv6 form: type 2, true; else false
    // with type unchanged.
    bool checkIPAddress(const char* text, int& type) const;

    // Null text: false. IPv4 form: out's IP := text, IPProtoVer := 1; IPv6 form: IP := text,
    // IPProtoVer := 2 (true in both cases); otherwise the text is resolved as a host name
    // (getIPbyHostname). Out's PORT is never touched.
    bool getInetAddr(const char* text, InetAddr& out);
    // The first result of the system's resolver: an IPv4 one gives its dotted text and
    // IPProtoVer 1, an IPv6 one its numeric text and 2. False, out unchanged, when nothing
    // is found or the result is of another family.
    bool getIPbyHostname(const char* name, InetAddr& out);

private:
    // The IPv4 form: four dotted groups of 1 to 3 digits, each at most 255, the fourth not
    // 255, optionally followed by ":" and a port 1..65535.
    static bool checkIPv4Address(const char* text);
    // The IPv6 form: hexadecimal digits and colons only, groups of 0, 2, 3 or 4 characters,
    // at most 8 groups; the empty text passes.
    static bool checkIPv6Address(const char* text);

    bool appendEntry(const std::string& text);

    char m_ipList[kMaxEntries][kEntrySize];
    int m_count;
};
