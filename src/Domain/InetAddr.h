#pragma once
// The address record of the whole system: address text, port and IP protocol version.

#include "Domain/DomainRecord.h"

//  type         name        default
#define QF_INETADDR_FIELDS(F)      \
    F(std::string, IP, "")         \
    F(uint16_t, PORT, 0)           \
    F(int32_t, IPProtoVer, 0)      // 1 IPv4, 2 IPv6, 0 not set

class InetAddr : public DomainRecord<144> {
public:
    QF_RECORD_FIELDS(InetAddr, QF_INETADDR_FIELDS)

    // Equal when the type numbers, the address text (byte for byte), the port and the version are.
    bool operator==(const InetAddr& other) const
    {
        return BaseDomain::operator==(other) && m_IP == other.m_IP && m_PORT == other.m_PORT &&
               m_IPProtoVer == other.m_IPProtoVer;
    }
    bool operator!=(const InetAddr& other) const { return !(*this == other); }
};
