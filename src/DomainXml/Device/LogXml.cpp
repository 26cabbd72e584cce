/*
 * Maps a log search from its conditions to its result. LogQueryInfo wraps the general QueryInfo
 * and adds five fields of its own, and LogQueryResult is a list of LogInfo entries, each with its
 * time as a nested TimeStruct. A change to LogInfoXml therefore alters both a single log entry and
 * every entry of a result.
 */
#include "DomainXml/Device/LogXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"

// The shared query conditions come first, as a child; the four fields after them that
// repeat their names hold values of their own.
// clang-format off
QF_DOMAIN_XML_MAP(LogQueryInfoXml, "LogQueryInfo", QF_BASE_DOMAIN,
                  QF_CHILD(QueryInfo, "QueryInfo", QueryInfoXml),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(SelectMode, "SelectMode"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"))

QF_DOMAIN_XML_MAP(LogInfoXml, "LogInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(MajorType, "MajorType"),
                  QF_FIELD(MinorType, "MinorType"),
                  QF_CHILD(LogTime, "LogTime", TimeStructXml),
                  QF_FIELD(LogData, "LogData"),
                  QF_FIELD(OldParamInfo, "OldParamInfo"),
                  QF_FIELD(NewParamInfo, "NewParamInfo"))

QF_DOMAIN_XML_MAP(LogQueryResultXml, "LogQueryResult", QF_BASE_DOMAIN,
                  QF_LIST(LogInfoList, "LogInfoList", LogInfoXml))
// clang-format on

void registerLogXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LogQueryInfo);
    // "LogTime" is a child record and not a text field, so a document without it leaves the time
    // already in the record.
    QF_REGISTER_MAPPER(registrar, LogInfo);
    // A result without "LogInfoList" comes out empty, so entries from an earlier read do not stay
    // in a reused record.
    QF_REGISTER_MAPPER(registrar, LogQueryResult);
}
