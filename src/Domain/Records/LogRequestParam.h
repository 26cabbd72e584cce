/*
 * One flat record holds the device, camera, user and log type fields together with the start and
 * end times, which are nested TimeStruct values. Numbers start at 0 and texts empty.
 */
#pragma once
// The conditions of a request for device logs.

#include "Domain/DomainRecord.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>

#define QF_LOGREQUESTPARAM_FIELDS(F) \
    F(std::string, DeviceId, "")     \
    F(std::string, DeviceIp, "")     \
    F(int32_t, CameraId, 0)          \
    F(std::string, UserName, "")     \
    F(int32_t, SelectMode, 0)        \
    F(int32_t, MajorType, 0)         \
    F(int32_t, MinorType, 0)         \
    F(TimeStruct, StartTime, )       \
    F(TimeStruct, EndTime, )

class LogRequestParam : public DomainRecord<171> {
public:
    QF_RECORD_FIELDS(LogRequestParam, QF_LOGREQUESTPARAM_FIELDS)
};
