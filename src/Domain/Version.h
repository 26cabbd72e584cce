#pragma once
// The hardware and software version texts of a device.

#include "Domain/DomainRecord.h"

#define QF_VERSION_FIELDS(F)          \
    F(std::string, HardwareVer, "")   \
    F(std::string, SoftwareVer, "")

class Version : public DomainRecord<368> {
public:
    QF_RECORD_FIELDS(Version, QF_VERSION_FIELDS)
};
