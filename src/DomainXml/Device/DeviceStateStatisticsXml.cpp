/*
 * Maps four flat records, the service switches, the change flags and two kinds of reply, and
 * enters their mappers in the registrar. The working state mappers come in through the header but
 * get no entry from the register function here.
 */
#include "DomainXml/Device/DeviceStateStatisticsXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(SystemServiceInfoXml, "SystemServiceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(FTPEnableFlag, "FTPEnableFlag"),
                  QF_FIELD(TelnetEnableFlag, "TelnetEnableFlag"),
                  QF_FIELD(WebLanguageID, "WebLanguageID"))

QF_DOMAIN_XML_MAP(ConfigChangeFlagXml, "ConfigChangeFlag", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmInputChangeFlag, "AlarmInputChangeFlag"),
                  QF_FIELD(CameraMaskChangeFlag, "CameraMaskChangeFlag"),
                  QF_FIELD(MotionDetectChangeFlag, "MotionDetectChangeFlag"))

QF_DOMAIN_XML_MAP(ResponseInfoXml, "ResponseInfo", QF_BASE_DOMAIN,
                  QF_FIELD(SequenceId, "SequenceId"),
                  QF_FIELD(Port, "Port"),
                  QF_FIELD(IP, "IP"))

QF_DOMAIN_XML_MAP(ResponseXml, "Response", QF_BASE_DOMAIN,
                  QF_FIELD(RequestId, "RequestId"),
                  QF_FIELD(SucceedFlag, "SucceedFlag"),
                  QF_FIELD(ErrorNo, "ErrorNo"))
// clang-format on

void registerDeviceStateStatisticsXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SystemServiceInfo);
    QF_REGISTER_MAPPER(registrar, ConfigChangeFlag);
    // ResponseInfo and Response share no element name: this one has "SequenceId" with a port and
    // an IP, the other "RequestId" with a success flag and an error number. A document of one kind
    // therefore fills no field of the other.
    QF_REGISTER_MAPPER(registrar, ResponseInfo);
    QF_REGISTER_MAPPER(registrar, Response);
}
