#include "Domain/Commands/DisplayBodiesXml.h"
#include "DomainXml/Records/LiveVideoLayoutXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtPrivateLiveVideoLayoutSetXml, "EtPrivateLiveVideoLayoutSet", QF_BASE_DOMAIN,
                  QF_LIST(LiveVideoLayoutList, "LiveVideoLayoutList", LiveVideoLayoutXml),
                  QF_FIELD(UserName, "UserName"))

QF_DOMAIN_XML_MAP(EtSplitHeadXml, "EtSplitHead", QF_BASE_DOMAIN,
                  QF_FIELD(SplitNum, "SplitNum"))

QF_DOMAIN_XML_MAP(EtVideoOutSwitchFlagXml, "EtVideoOutSwitchFlag", QF_BASE_DOMAIN,
                  QF_FIELD(Flag, "Flag"),
                  QF_FIELD(ShowIPFlag, "ShowIPFlag"))

QF_DOMAIN_XML_MAP(EtWindowModeXml, "EtWindowMode", QF_BASE_DOMAIN,
                  QF_FIELD(Mode, "Mode"))

QF_DOMAIN_XML_MAP(EtDecoderReqXml, "EtDecoderReq", QF_BASE_DOMAIN,
                  QF_FIELD(WindowId, "WindowId"),
                  QF_FIELD(DataChannelId, "DataChannelId"))
// clang-format on
