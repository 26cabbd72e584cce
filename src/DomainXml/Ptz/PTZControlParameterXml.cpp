/*
 * Maps the PTZ control records to XML and registers their mappers. Most are flat; the extended
 * parameter record wraps a list of PTZParam items, and the keyboard record nests an interface
 * whose mapper comes from the hardware code. Several mappers also work as building blocks for
 * other PTZ elements, so their tables have users beyond the records registered here.
 */
#include "DomainXml/Ptz/PTZControlParameterXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Hardware/ExternInterfaceXml.h"

using namespace domain_xml;

// "PTZProtocol" is the protocol's number here, not a protocol record.
// clang-format off
QF_DOMAIN_XML_MAP(PTZParamXml, "PTZParam", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(ComId, "ComId"),
                  QF_FIELD(BaudRate, "BaudRate"),
                  QF_FIELD(DataBits, "DataBits"),
                  QF_FIELD(StopBits, "StopBits"),
                  QF_FIELD(Parity, "Parity"))

// The list element comes before the two attributes.
QF_DOMAIN_XML_MAP(PTZParamExXml, "PTZParamEx", QF_BASE_DOMAIN,
                  QF_LIST(PTZParamList, "PTZParamList", PTZParamXml),
                  QF_FIELD(InternalPTZId, "InternalPTZId"),
                  QF_FIELD(PTZType, "PTZType"))

// "Posion", as the device spells it.
QF_DOMAIN_XML_MAP(PTZPointParamXml, "PTZPointParam", QF_BASE_DOMAIN,
                  QF_FIELD(PanPosion, "PanPosion"),
                  QF_FIELD(TiltPosion, "TiltPosion"),
                  QF_FIELD(ZoomValue, "ZoomValue"),
                  QF_FIELD(DZoomValue, "DZoomValue"),
                  QF_FIELD(DayFocusValue, "DayFocusValue"),
                  QF_FIELD(NightFocusValue, "NightFocusValue"))

QF_DOMAIN_XML_MAP(PTZProtocolXml, "PTZProtocol", QF_BASE_DOMAIN,
                  QF_FIELD(ProtocolId, "ProtocolId"),
                  QF_FIELD(ProtocolName, "ProtocolName"))

// The interface is replaced only by a child that is there and reads.
QF_DOMAIN_XML_MAP(PTZKeyboardParamXml, "PTZKeyboardParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(ExternInterface, "ExternInterface", ExternInterfaceXml))

QF_DOMAIN_XML_MAP(PTZNorthXml, "PTZNorth", QF_BASE_DOMAIN,
                  QF_FIELD(NorthPos, "NorthPos"))

QF_DOMAIN_XML_MAP(PTZKeeperXml, "PTZKeeper", QF_BASE_DOMAIN,
                  QF_FIELD(StatusId, "StatusId"),
                  QF_FIELD(KeeperType, "KeeperType"),
                  QF_FIELD(KeeperIdFromType, "KeeperIdFromType"),
                  QF_FIELD(WaitTime, "WaitTime"))

QF_DOMAIN_XML_MAP(PTCheckParamXml, "PTCheckParam", QF_BASE_DOMAIN,
                  QF_FIELD(MaxRetryTimes, "MaxRetryTimes"))
// clang-format on

void registerPTZControlParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZParam);
    // Its list items are read and written by PTZParamXml, so an attribute added to that table
    // appears in this element as well.
    QF_REGISTER_MAPPER(registrar, PTZParamEx);
    // PTZOperationInfo nests this record under the element name "PTZPointParamV2". The name in a
    // parent's QF_CHILD entry can thus differ from the one in the mapper's own table.
    QF_REGISTER_MAPPER(registrar, PTZPointParam);
    // Both PTZ ability records use this mapper for the items of their PTZProtocolList. It is
    // unrelated to the PTZProtocol attribute of PTZParam, which shares only the name.
    QF_REGISTER_MAPPER(registrar, PTZProtocol);
    QF_REGISTER_MAPPER(registrar, PTZKeyboardParam);
    QF_REGISTER_MAPPER(registrar, PTZNorth);
    QF_REGISTER_MAPPER(registrar, PTZKeeper);
    // Nested by MCUSelfCheckParam as its "PTCheckParam" child.
    QF_REGISTER_MAPPER(registrar, PTCheckParam);
}
