// A datagram that arrives at the search's answer socket, from a device at 127.0.0.2, turned into
// the device summary it carries. A summary is taken only when it names its sender.

#include "FuzzCheck.h"

#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"
#include "Domain/DeviceSummaryInfo.h"

#include <arpa/inet.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InetAddr sender;
    sender.setIP("127.0.0.2");
    sender.setPORT(31002);
    sender.setIPProtoVer(1);
    DeviceSummaryInfo summary;
    summary.setDeviceId("untouched");
    const int result = DeviceDiscoveryServiceImpl::parseDiscoveryAnswer(data, size, sender, summary);
    QF_FUZZ_CHECK(result == 0 || result == -404 || result == -661);
    if (result != 0) {
        QF_FUZZ_CHECK(summary.getDeviceId() == "untouched");
        return 0;
    }
    in_addr named{};
    QF_FUZZ_CHECK(inet_pton(AF_INET, summary.getDeviceIP().c_str(), &named) == 1);
    QF_FUZZ_CHECK(named.s_addr == htonl(0x7F000002u));
    return 0;
}
