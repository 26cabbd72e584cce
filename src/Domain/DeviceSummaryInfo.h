#pragma once
// The identity summary of one device, as it answers the search and the summary query.

#include "Domain/DomainRecord.h"

#define QF_DEVICESUMMARYINFO_FIELDS(F)     \
    F(std::string, DeviceId, "")           \
    F(int32_t, DeviceType, 0)              \
    F(std::string, DeviceName, "")         \
    F(std::string, DeviceIP, "")           \
    F(uint16_t, DevicePort, 0)             \
    F(std::string, MACAddr, "")            \
    F(std::string, ManufacturerName, "")   \
    F(std::string, ManufacturerId, "")     \
    F(std::string, ProductModel, "")       \
    F(std::string, SN, "")                 \
    F(std::string, SoftWareInfo, "")       \
    F(std::string, HardWareInfo, "")

class DeviceSummaryInfo : public DomainRecord<409> {
public:
    QF_RECORD_FIELDS(DeviceSummaryInfo, QF_DEVICESUMMARYINFO_FIELDS)

    // Equal type numbers, then every field in table order (texts byte for byte).
    bool operator==(const DeviceSummaryInfo& other) const;
    bool operator!=(const DeviceSummaryInfo& other) const { return !(*this == other); }
};
