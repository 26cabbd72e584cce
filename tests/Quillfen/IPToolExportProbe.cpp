// Loaded into the running program by the export test (LD_PRELOAD): before the program's main
// runs, it looks up each entry point of the address utility in the program with dlsym, checks
// that the program itself defines it, and calls two of them through the pointers found. It
// prints one line per entry point and a summary line.

#include "Quillfen/IPTool.h" // the object's size only: nothing of the class is linked in here

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>

namespace {

struct EntryPoint {
    const char* name;
    const char* symbol;
};

const EntryPoint kEntryPoints[] = {
    {"IPTool::IPTool()", "_ZN6IPToolC1Ev"},
    {"IPTool::~IPTool()", "_ZN6IPToolD1Ev"},
    {"IPTool::operator=", "_ZN6IPToolaSERKS_"},
    {"IPTool::enumIPList", "_ZN6IPTool10enumIPListEi"},
    {"IPTool::getEnumIPNum", "_ZNK6IPTool12getEnumIPNumEv"},
    {"IPTool::getEnumIP", "_ZNK6IPTool9getEnumIPEiPc"},
    {"IPTool::getLocalIP", "_ZN6IPTool10getLocalIPEiPc"},
    {"IPTool::getEthIP", "_ZN6IPTool8getEthIPEiPc"},
    {"IPTool::getAdslIP", "_ZN6IPTool9getAdslIPEiPc"},
    {"IPTool::get3GIP", "_ZN6IPTool7get3GIPEiPc"},
    {"IPTool::getMacAddr", "_ZN6IPTool10getMacAddrEPc"},
    {"IPTool::checkIPAddress", "_ZNK6IPTool14checkIPAddressEPKcRi"},
    {"IPTool::checkIPv4Address", "_ZN6IPTool16checkIPv4AddressEPKc"},
    {"IPTool::checkIPv6Address", "_ZN6IPTool16checkIPv6AddressEPKc"},
    {"IPTool::getInetAddr", "_ZN6IPTool11getInetAddrEPKcR8InetAddr"},
    {"IPTool::getIPbyHostname", "_ZN6IPTool15getIPbyHostnameEPKcR8InetAddr"},
};

template <class Function>
Function as(void* address)
{
    Function function;
    std::memcpy(&function, &address, sizeof function);
    return function;
}

// The entry point's address when the program itself (not a library) defines it.
void* findInProgram(const char* symbol, const link_map* program)
{
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info;
    link_map* owner = nullptr;
    if (address == nullptr || dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return owner == program ? address : nullptr;
}

__attribute__((constructor)) void probeExports()
{
    link_map* program = nullptr;
    void* self = dlopen(nullptr, RTLD_LAZY);
    if (self == nullptr || dlinfo(self, RTLD_DI_LINKMAP, &program) != 0)
        program = nullptr;

    const int total = static_cast<int>(sizeof kEntryPoints / sizeof kEntryPoints[0]);
    int found = 0;
    void* addresses[sizeof kEntryPoints / sizeof kEntryPoints[0]] = {};
    for (int i = 0; i < total; ++i) {
        addresses[i] = program != nullptr ? findInProgram(kEntryPoints[i].symbol, program) : nullptr;
        found += addresses[i] != nullptr ? 1 : 0;
        std::printf("export %s: %s\n", kEntryPoints[i].name, addresses[i] != nullptr ? "found" : "missing");
    }
    std::printf("export probe: %d of %d entry points in the program\n", found, total);

    if (addresses[0] != nullptr && addresses[1] != nullptr && addresses[11] != nullptr) {
        alignas(16) unsigned char object[sizeof(IPTool)];
        as<void (*)(void*)>(addresses[0])(object);
        int type = 0;
        const bool valid = as<bool (*)(const void*, const char*, int&)>(addresses[11])(object, "10.0.0.5", type);
        as<void (*)(void*)>(addresses[1])(object);
        std::printf("export probe: checkIPAddress(10.0.0.5) answers %s with type %d\n", valid ? "true" : "false", type);
    }
    std::fflush(stdout);
}

} // namespace
