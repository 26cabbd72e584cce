#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(GPIOSignalConfigItemXml, "GPIOSignalConfigItem", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(Group, "Group"),
                  QF_FIELD(BitPosition, "BitPosition"),
                  QF_FIELD(ValidLevel, "ValidLevel"),
                  QF_FIELD(AlarmLevel, "AlarmLevel"),
                  QF_FIELD(CurrentLevel, "CurrentLevel"))

QF_DOMAIN_XML_MAP(COMConfigItemXml, "COMConfigItem", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(Path, "Path"),
                  QF_FIELD(InternalFlag, "InternalFlag"),
                  QF_FIELD(VirtualFlag, "VirtualFlag"),
                  QF_FIELD(HalfDuplexFlag, "HalfDuplexFlag"),
                  QF_FIELD(Group, "Group"),
                  QF_FIELD(BitPosition, "BitPosition"),
                  QF_FIELD(SendLevel, "SendLevel"))

// The number travels as "ID" here, "Id" in the two items above.
QF_DOMAIN_XML_MAP(VirtualUARTItemXml, "VirtualUARTItem", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(RS485Id, "RS485Id"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"),
                  QF_FIELD(TimeOut, "TimeOut"))

QF_DOMAIN_XML_MAP(VirtualGPIOSignalItemXml, "VirtualGPIOSignalItem", QF_BASE_DOMAIN,
                  QF_FIELD(VirtualUARTId, "VirtualUARTId"),
                  QF_LIST(GPIOSignalConfigItemList, "GPIOSignalConfigItemList", GPIOSignalConfigItemXml))
// clang-format on

// The members of the hardware tree stand in neither factory: nothing to register.
void registerSerialGPIOItemHardwareTreeXml(DomainRegistrar&)
{
}
