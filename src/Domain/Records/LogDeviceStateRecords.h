#pragma once
// Device logs and plain replies: the conditions of a log query, the entries it
// returns, the flags that tell which configuration changed, and two reply records.
// The conditions of a log request (LogRequestParam.h) and the working state of a
// device with its statistics (DeviceWorkState.h) travel in command bodies and live
// beside them.

#include "Domain/DomainRecord.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "Domain/Records/TimeStruct.h"

#include <cstdint>
#include <string>
#include <vector>

// QueryInfo is a member, not a base: it keeps its own type number, and the four
// fields behind it that repeat its names hold values of their own.
#define QF_LOGQUERYINFO_FIELDS(F) \
    F(QueryInfo, QueryInfo, )     \
    F(int32_t, ChannelId, 0)      \
    F(std::string, UserName, "")  \
    F(int32_t, SelectMode, 0)     \
    F(int32_t, MajorType, 0)      \
    F(int32_t, MinorType, 0)

class LogQueryInfo : public DomainRecord<1113> {
public:
    QF_RECORD_FIELDS(LogQueryInfo, QF_LOGQUERYINFO_FIELDS)
};

#define QF_LOGINFO_FIELDS(F)          \
    F(std::string, DeviceId, "")      \
    F(std::string, DeviceIp, "")      \
    F(int32_t, CameraId, 0)           \
    F(std::string, UserName, "")      \
    F(int32_t, MajorType, 0)          \
    F(int32_t, MinorType, 0)          \
    F(TimeStruct, LogTime, )          \
    F(std::string, LogData, "")       \
    F(std::string, OldParamInfo, "")  \
    F(std::string, NewParamInfo, "")

class LogInfo : public DomainRecord<168> {
public:
    QF_RECORD_FIELDS(LogInfo, QF_LOGINFO_FIELDS)
};

// The entries in the order received.
#define QF_LOGQUERYRESULT_FIELDS(F) \
    F(std::vector<LogInfo>, LogInfoList, )

class LogQueryResult : public DomainRecord<1114> {
public:
    QF_RECORD_FIELDS(LogQueryResult, QF_LOGQUERYRESULT_FIELDS)
};

#define QF_CONFIGCHANGEFLAG_FIELDS(F)    \
    F(int32_t, AlarmInputChangeFlag, 0)  \
    F(int32_t, CameraMaskChangeFlag, 0)  \
    F(int32_t, MotionDetectChangeFlag, 0)

class ConfigChangeFlag : public DomainRecord<83> {
public:
    QF_RECORD_FIELDS(ConfigChangeFlag, QF_CONFIGCHANGEFLAG_FIELDS)
};

#define QF_RESPONSEINFO_FIELDS(F) \
    F(int32_t, SequenceId, 0)     \
    F(int32_t, Port, 0)           \
    F(std::string, IP, "")

class ResponseInfo : public DomainRecord<291> {
public:
    QF_RECORD_FIELDS(ResponseInfo, QF_RESPONSEINFO_FIELDS)
};

#define QF_RESPONSE_FIELDS(F)    \
    F(int32_t, RequestId, 0)     \
    F(int32_t, SucceedFlag, 0)   \
    F(int32_t, ErrorNo, 0)

class Response : public DomainRecord<415> {
public:
    QF_RECORD_FIELDS(Response, QF_RESPONSE_FIELDS)
};
