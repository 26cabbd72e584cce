#include "DomainXml/Records/RS485DeviceXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(RS485DeviceXml, "RS485Device", QF_BASE_DOMAIN,
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(ComName, "ComName"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"),
                  QF_FIELD(FlowControl, "FlowControl"))
// clang-format on
