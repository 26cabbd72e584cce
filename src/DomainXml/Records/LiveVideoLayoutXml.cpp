#include "DomainXml/Records/LiveVideoLayoutXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(LiveVideoChannelXml, "LiveVideoChannel", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceID, "DeviceID"),
                  QF_FIELD(ChannelID, "ChannelID"))

QF_DOMAIN_XML_MAP(LayoutWindowXml, "LayoutWindow", QF_BASE_DOMAIN,
                  QF_FIELD(WinId, "WinId"),
                  QF_LIST(LiveVideoChannelList, "LiveVideoChannelList", LiveVideoChannelXml))

QF_DOMAIN_XML_MAP(LiveVideoLayoutXml, "LiveVideoLayout", QF_BASE_DOMAIN,
                  QF_FIELD(LayoutName, "LayoutName"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(AccessControlType, "AccessControlType"),
                  QF_FIELD(LayoutMode, "LayoutMode"),
                  QF_FIELD(LayoutWindowNum, "LayoutWindowNum"),
                  QF_FIELD(CycleScanInterval, "CycleScanInterval"),
                  QF_LIST(LayoutWindowList, "LayoutWindowList", LayoutWindowXml))
// clang-format on
