/*
 * Keeps the settings of one interface as plain values, with the addresses as unparsed text.
 * Turning DHCP on or off leaves the stored addresses as they are, and an empty text means none was
 * set.
 */
#pragma once
// The IP settings of one network interface of a device.

#include "Domain/DomainRecord.h"

#define QF_HOSTNETWORK_FIELDS(F)           \
    F(int32_t, NetId, 0)                   \
    F(int32_t, WorkingType, 0)             \
    F(bool, DHCP, false)                   \
    F(std::string, LocalIp, "")            \
    F(std::string, LocalSubnetMask, "")    \
    F(std::string, Gateway, "")            \
    F(std::string, PrimaryDNSIp, "")       \
    F(std::string, SpareDNSIp, "")         \
    F(int32_t, IPProtoVer, 0)

class HostNetwork : public DomainRecord<410> {
public:
    QF_RECORD_FIELDS(HostNetwork, QF_HOSTNETWORK_FIELDS)
};
