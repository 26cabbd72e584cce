#pragma once
// Log bodies: a request for a device's logs and the collection of its system log,
// both around the log request record.

#include "Domain/DomainRecord.h"
#include "Domain/Records/LogRequestParam.h"

#include <string>

#define QF_ETLOGREQ_FIELDS(F)             \
    F(LogRequestParam, LogRequestParam, )

class EtLogReq : public DomainRecord<1001> {
public:
    QF_RECORD_FIELDS(EtLogReq, QF_ETLOGREQ_FIELDS)
};

#define QF_ETSYSTEMLOGCOLLECT_FIELDS(F)   \
    F(LogRequestParam, LogRequestParam, ) \
    F(std::string, SystemLogPath, "")

class EtSystemLogCollect : public DomainRecord<1030> {
public:
    QF_RECORD_FIELDS(EtSystemLogCollect, QF_ETSYSTEMLOGCOLLECT_FIELDS)
};
