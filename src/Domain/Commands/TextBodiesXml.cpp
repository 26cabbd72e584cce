#include "Domain/Commands/TextBodiesXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtSystemReqXml, "EtSystemReq", QF_BASE_DOMAIN,
                  QF_FIELD(SystemCommand, "SystemCommand"))

QF_DOMAIN_XML_MAP(EtSystemRespXml, "EtSystemResp", QF_BASE_DOMAIN,
                  QF_FIELD(Response, "Response"))

QF_DOMAIN_XML_MAP(EtTextFileDataXml, "EtTextFileData", QF_BASE_DOMAIN,
                  QF_FIELD(FileData, "FileData"))

QF_DOMAIN_XML_MAP(EtTextFileReadReqXml, "EtTextFileReadReq", QF_BASE_DOMAIN,
                  QF_FIELD(FileName, "FileName"))

QF_DOMAIN_XML_MAP(EtTextFileWriteReqXml, "EtTextFileWriteReq", QF_BASE_DOMAIN,
                  QF_FIELD(FileName, "FileName"),
                  QF_FIELD(FileData, "FileData"))

QF_DOMAIN_XML_MAP(EtDeviceConfigurXmlStringXml, "EtDeviceConfigurXmlString", QF_BASE_DOMAIN,
                  QF_FIELD(XmlString, "XmlString"))
// clang-format on
