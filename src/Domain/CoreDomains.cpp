// Out-of-line parts of the core records.

#include "Domain/DeviceBaseInfo.h"
#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/HardwareCapability.h"
#include "Domain/HostNetwork.h"
#include "Domain/UserParam.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

namespace {

// An IPv4 or IPv6 address text is taken unchanged; anything else is resolved as a
// host name through the system's resolver. Nothing is written when it fails.
void resolveInto(const std::string& text, InetAddr& out)
{
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, text.c_str(), buffer) == 1) {
        out.setIP(text);
        out.setIPProtoVer(1);
        return;
    }
    if (inet_pton(AF_INET6, text.c_str(), buffer) == 1) {
        out.setIP(text);
        out.setIPProtoVer(2);
        return;
    }
    if (text.empty())
        return;
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return;
    char name[INET6_ADDRSTRLEN] = {0};
    if (found->ai_family == AF_INET) {
        const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        if (inet_ntop(AF_INET, &v4->sin_addr, name, sizeof(name)) != nullptr) {
            out.setIP(name);
            out.setIPProtoVer(1);
        }
    } else if (found->ai_family == AF_INET6) {
        const sockaddr_in6* v6 = reinterpret_cast<const sockaddr_in6*>(found->ai_addr);
        if (inet_ntop(AF_INET6, &v6->sin6_addr, name, sizeof(name)) != nullptr) {
            out.setIP(name);
            out.setIPProtoVer(2);
        }
    }
    freeaddrinfo(found);
}

} // namespace

InetAddr DeviceInfoEx::getConnectAddr() const
{
    InetAddr address;
    if (m_RouterMappingEnableFlag) {
        resolveInto(m_RouterAddr, address);
        address.setPORT(m_RouterMappingControlPort);
    } else {
        resolveInto(m_DeviceAddr.getIP(), address);
        address.setPORT(m_DeviceAddr.getPORT());
    }
    address.setIPProtoVer(m_DeviceAddr.getIPProtoVer());
    return address;
}

bool DeviceSummaryInfo::operator==(const DeviceSummaryInfo& other) const
{
    return BaseDomain::operator==(other) && m_DeviceId == other.m_DeviceId && m_DeviceType == other.m_DeviceType &&
           m_DeviceName == other.m_DeviceName && m_DeviceIP == other.m_DeviceIP &&
           m_DevicePort == other.m_DevicePort && m_MACAddr == other.m_MACAddr &&
           m_ManufacturerName == other.m_ManufacturerName && m_ManufacturerId == other.m_ManufacturerId &&
           m_ProductModel == other.m_ProductModel && m_SN == other.m_SN && m_SoftWareInfo == other.m_SoftWareInfo &&
           m_HardWareInfo == other.m_HardWareInfo;
}
