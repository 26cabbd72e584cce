#pragma once
// The machine's network adapters: names, addresses, netmasks, hardware address and kind.
//
// Callers read the adapter list through netInterfaces(), which is the system's own list
// (getifaddrs) unless a test has put a table of its own in place with
// setNetInterfaces(). A typical test:
//
//     qf::platform::StaticNetInterfaces table({qf::platform::loopbackAdapter()});
//     qf::platform::ScopedNetInterfaces use(table);   // only "lo", seen as Ethernet
//
// Also: resolveFirstAddress(), the name resolution of the platform, which a test may
// replace in the same way (setNameResolver / ScopedNameResolver).

#include <string>
#include <vector>

namespace qf {
namespace platform {

struct NetAdapter {
    std::string name;                      // interface name, e.g. "eth0"
    unsigned int index = 0;                // system interface index, 0 when unknown
    std::vector<std::string> ipv4;         // dotted IPv4 addresses, in the system's order
    std::vector<std::string> ipv4Netmasks; // dotted netmask of each ipv4 entry (same index)
    // Numeric IPv6 texts in the system's order (link-local ones carry "%" and the
    // interface). An address that the system could not turn into text is kept as an
    // empty entry, so callers see that the list is incomplete at that point.
    std::vector<std::string> ipv6;
    std::string mac;                       // "AA:BB:CC:DD:EE:FF", empty when none
    bool ethernet = false;                 // hardware type Ethernet
    bool loopback = false;
    bool up = false;
};

// A source of the adapter list.
class INetInterfaces {
public:
    virtual ~INetInterfaces();
    // Replaces out with the adapters in the system's order; false (out emptied) when the
    // list cannot be read.
    virtual bool listAdapters(std::vector<NetAdapter>& out) const = 0;
};

// The system's adapters, read afresh on every call.
class SystemNetInterfaces : public INetInterfaces {
public:
    bool listAdapters(std::vector<NetAdapter>& out) const override;
};

// A fixed table, for tests and for callers that must see a chosen set of adapters.
class StaticNetInterfaces : public INetInterfaces {
public:
    StaticNetInterfaces() = default;
    explicit StaticNetInterfaces(std::vector<NetAdapter> adapters, bool readable = true);
    bool listAdapters(std::vector<NetAdapter>& out) const override;

    std::vector<NetAdapter> adapters;
    bool readable = true; // false: listAdapters fails, as when the system refuses
};

// The loopback interface as a stand-in Ethernet adapter: "lo", 127.0.0.1 / 255.0.0.0,
// no IPv6 address, up, with both `ethernet` and `loopback` set so that code which keeps
// only Ethernet adapters keeps it.
NetAdapter loopbackAdapter();

// The current source: the system's list unless replaced.
const INetInterfaces& netInterfaces();
// Puts source in place for the whole process (nullptr: back to the system's list). The
// caller keeps source alive while it is in place.
void setNetInterfaces(const INetInterfaces* source);

// Puts a source in place for the lifetime of the object and restores the former one.
class ScopedNetInterfaces {
public:
    explicit ScopedNetInterfaces(const INetInterfaces& source);
    ~ScopedNetInterfaces();
    ScopedNetInterfaces(const ScopedNetInterfaces&) = delete;
    ScopedNetInterfaces& operator=(const ScopedNetInterfaces&) = delete;

private:
    const INetInterfaces* m_previous;
};

// ---- Name resolution ------------------------------------------------------------------

enum class AddressFamily { Other, IPv4, IPv6 };

struct ResolvedAddress {
    AddressFamily family = AddressFamily::Other;
    std::string text; // dotted IPv4 or numeric IPv6 text; empty for another family
};

// Resolves name (a host name or an address text) with the system's resolver, no service
// and no hints, and gives the first result. False when nothing is found or name is null.
using NameResolver = bool (*)(const char* name, ResolvedAddress& out);

bool systemResolveFirstAddress(const char* name, ResolvedAddress& out);
// Calls the resolver in place (the system's unless replaced).
bool resolveFirstAddress(const char* name, ResolvedAddress& out);
// nullptr: back to the system's resolver.
void setNameResolver(NameResolver resolver);

class ScopedNameResolver {
public:
    explicit ScopedNameResolver(NameResolver resolver);
    ~ScopedNameResolver();
    ScopedNameResolver(const ScopedNameResolver&) = delete;
    ScopedNameResolver& operator=(const ScopedNameResolver&) = delete;

private:
    NameResolver m_previous;
};

}  // namespace platform
}  // namespace qf
