/*
 * Folds the system's per-address interface list into one row per adapter, and turns a name into
 * the text of its first address. Both services are reached through a process-wide atomic pointer,
 * where null stands for the system's own implementation. The scoped classes swap that pointer and
 * later put back the value they found, so nested scopes must end in the reverse order of their
 * creation. The pointers own nothing: a replaced source must outlive the references that
 * netInterfaces hands out.
 */
#include "platform/NetInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <utility>

namespace qf {
namespace platform {

namespace {

std::atomic<const INetInterfaces*> g_source{nullptr};
std::atomic<NameResolver> g_resolver{nullptr};

// getifaddrs gives one entry per address, so the same name turns up several times; this finds its
// row or appends a new one. The reference points into the vector and holds only until the next
// append.
NetAdapter& adapterNamed(std::vector<NetAdapter>& adapters, const char* name)
{
    for (NetAdapter& adapter : adapters) {
        if (adapter.name == name)
            return adapter;
    }
    adapters.emplace_back();
    adapters.back().name = name;
    return adapters.back();
}

std::string ipv4Text(const sockaddr* address)
{
    // A null address gives an empty text, which lets the caller pass a netmask that the system
    // left out.
    if (address == nullptr || address->sa_family != AF_INET)
        return std::string();
    char text[INET_ADDRSTRLEN] = {0};
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr)
        return std::string();
    return text;
}

std::string macText(const unsigned char* bytes, unsigned int length)
{
    std::string text;
    // Room for a colon, two hex digits and the terminator. The bytes 0x0A, 0x1B give "0A", then
    // ":1B", joined to "0A:1B".
    char part[4];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(part, sizeof part, i == 0 ? "%02X" : ":%02X", bytes[i]);
        text += part;
    }
    return text;
}

} // namespace

INetInterfaces::~INetInterfaces() = default;

bool SystemNetInterfaces::listAdapters(std::vector<NetAdapter>& out) const
{
    out.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;

    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr)
            continue;
        NetAdapter& adapter = adapterNamed(out, entry->ifa_name);
        adapter.up = (entry->ifa_flags & IFF_UP) != 0;
        adapter.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // The lookup by name runs only while the index is still 0; a link-layer entry may set it
        // further down.
        if (adapter.index == 0)
            adapter.index = if_nametoindex(entry->ifa_name);
        // An interface without an address still keeps its row, with name, flags and index.
        if (entry->ifa_addr == nullptr)
            continue;

        switch (entry->ifa_addr->sa_family) {
        case AF_INET:
            adapter.ipv4.push_back(ipv4Text(entry->ifa_addr));
            // Pushed even when the text is empty, because ipv4Netmasks[i] has to belong to
            // ipv4[i].
            adapter.ipv4Netmasks.push_back(ipv4Text(entry->ifa_netmask));
            break;
        case AF_INET6: {
            char host[NI_MAXHOST] = {0};
            if (getnameinfo(entry->ifa_addr, sizeof(sockaddr_in6), host, sizeof host, nullptr, 0,
                            NI_NUMERICHOST | NI_NUMERICSERV) == 0)
                adapter.ipv6.push_back(host);
            else
                adapter.ipv6.push_back(std::string());
            break;
        }
        case AF_PACKET: {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            // Only a link-layer entry can set this, so an adapter that has none stays
            // non-Ethernet. The real loopback device reports a hardware type of its own and is not
            // Ethernet here, unlike the row from loopbackAdapter().
            adapter.ethernet = link->sll_hatype == ARPHRD_ETHER;
            // A hardware address longer than the array in sockaddr_ll is left out, not read past
            // its end; mac then stays empty.
            if (link->sll_halen > 0 && link->sll_halen <= sizeof link->sll_addr)
                adapter.mac = macText(link->sll_addr, link->sll_halen);
            if (link->sll_ifindex > 0)
                adapter.index = static_cast<unsigned int>(link->sll_ifindex);
            break;
        }
        default:
            break;
        }
    }
    freeifaddrs(list);
    return true;
}

StaticNetInterfaces::StaticNetInterfaces(std::vector<NetAdapter> table, bool canRead)
    : adapters(std::move(table)), readable(canRead)
{
}

bool StaticNetInterfaces::listAdapters(std::vector<NetAdapter>& out) const
{
    if (!readable) {
        out.clear();
        return false;
    }
    out = adapters;
    return true;
}

NetAdapter loopbackAdapter()
{
    NetAdapter adapter;
    adapter.name = "lo";
    // if_nametoindex gives 0 when there is no such interface, which is also the value for an
    // unknown index.
    adapter.index = if_nametoindex("lo");
    adapter.ipv4.push_back("127.0.0.1");
    adapter.ipv4Netmasks.push_back("255.0.0.0");
    adapter.ethernet = true;
    adapter.loopback = true;
    adapter.up = true;
    return adapter;
}

const INetInterfaces& netInterfaces()
{
    // Built once, on the first call, and kept for the life of the process, so the returned
    // reference to it stays valid.
    static const SystemNetInterfaces system;
    const INetInterfaces* source = g_source.load();
    return source != nullptr ? *source : system;
}

void setNetInterfaces(const INetInterfaces* source) { g_source.store(source); }

// exchange reads the old source and stores the new one in a single step, so a store by another
// thread cannot slip in between and be lost.
ScopedNetInterfaces::ScopedNetInterfaces(const INetInterfaces& source)
    : m_previous(g_source.exchange(&source))
{
}

ScopedNetInterfaces::~ScopedNetInterfaces() { g_source.store(m_previous); }

// ---- Name resolution ------------------------------------------------------------------

bool systemResolveFirstAddress(const char* name, ResolvedAddress& out)
{
    if (name == nullptr)
        return false;
    addrinfo* results = nullptr;
    if (getaddrinfo(name, nullptr, nullptr, &results) != 0 || results == nullptr) {
        if (results != nullptr)
            freeaddrinfo(results);
        return false;
    }

    bool found = false;
    const addrinfo* first = results;
    // Only the first result counts. If it is of another family, or its IPv6 text cannot be made,
    // the answer is false and out is left as it was, even when later results would do.
    if (first->ai_addr != nullptr && first->ai_family == AF_INET) {
        out.family = AddressFamily::IPv4;
        out.text = ipv4Text(first->ai_addr);
        found = true;
    } else if (first->ai_addr != nullptr && first->ai_family == AF_INET6) {
        char host[NI_MAXHOST] = {0};
        if (getnameinfo(first->ai_addr, first->ai_addrlen, host, sizeof host, nullptr, 0,
                        NI_NUMERICHOST) == 0) {
            out.family = AddressFamily::IPv6;
            out.text = host;
            found = true;
        }
    }
    freeaddrinfo(results);
    return found;
}

bool resolveFirstAddress(const char* name, ResolvedAddress& out)
{
    // Loaded once into a local, so a change by another thread between the null test and the call
    // cannot lead to a call through null.
    NameResolver resolver = g_resolver.load();
    return resolver != nullptr ? resolver(name, out) : systemResolveFirstAddress(name, out);
}

void setNameResolver(NameResolver resolver) { g_resolver.store(resolver); }

ScopedNameResolver::ScopedNameResolver(NameResolver resolver) : m_previous(g_resolver.exchange(resolver))
{
}

ScopedNameResolver::~ScopedNameResolver() { g_resolver.store(m_previous); }

}  // namespace platform
}  // namespace qf
