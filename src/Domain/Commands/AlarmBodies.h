#pragma once
// Alarm bodies. The element name "AlarmOutId" makes EtAlarmOutId, not the parameter
// record of the same element name.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmParams.h"

#include <cstdint>
#include <string>

#define QF_ETALARMINFOEXRECORDSET_FIELDS(F) \
    F(int32_t, AlarmSourceId, 0)            \
    F(int32_t, MajorType, 0)                \
    F(int32_t, MinorType, 0)                \
    F(int32_t, AlarmBeginTime, 0)           \
    F(int32_t, AlarmEndTime, 0)             \
    F(std::string, Description, "")

class EtAlarmInfoExRecordSet : public DomainRecord<814> {
public:
    QF_RECORD_FIELDS(EtAlarmInfoExRecordSet, QF_ETALARMINFOEXRECORDSET_FIELDS)
};

#define QF_ETALARMLOGCOLLECT_FIELDS(F)                \
    F(std::string, AlarmLogPath, "")                  \
    F(AlarmInfoExQueryParam, AlarmInfoExQueryParam, )

class EtAlarmLogCollect : public DomainRecord<1054> {
public:
    QF_RECORD_FIELDS(EtAlarmLogCollect, QF_ETALARMLOGCOLLECT_FIELDS)
};

#define QF_ETALARMOUT_FIELDS(F)    \
    F(int32_t, AlarmDeviceType, 0) \
    F(int32_t, AlarmOutId, 0)      \
    F(int32_t, AlarmOutFlag, 0)

class EtAlarmOut : public DomainRecord<1055> {
public:
    QF_RECORD_FIELDS(EtAlarmOut, QF_ETALARMOUT_FIELDS)
};

//   Port: 16 bits: written as 0..65535, read keeping the low 16 bits
#define QF_ETALARMRESP_FIELDS(F) \
    F(int32_t, SequenceId, 0)    \
    F(std::string, IP, "")       \
    F(uint16_t, Port, 0)

class EtAlarmResp : public DomainRecord<1056> {
public:
    QF_RECORD_FIELDS(EtAlarmResp, QF_ETALARMRESP_FIELDS)
};

#define QF_ETALARMSTOP_FIELDS(F) \
    F(int32_t, AlarmType, 0)     \
    F(int32_t, AlarmSourceId, 0)

class EtAlarmStop : public DomainRecord<1057> {
public:
    QF_RECORD_FIELDS(EtAlarmStop, QF_ETALARMSTOP_FIELDS)
};

// Decoded from the element name "AlarmOutId", which the parameter record AlarmOutId
// writes with the attribute "Id" instead.
#define QF_ETALARMOUTID_FIELDS(F) \
    F(int32_t, AlarmOutId, 0)

class EtAlarmOutId : public DomainRecord<1106> {
public:
    QF_RECORD_FIELDS(EtAlarmOutId, QF_ETALARMOUTID_FIELDS)
};
