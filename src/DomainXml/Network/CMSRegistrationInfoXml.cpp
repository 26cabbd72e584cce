/*
 * Maps a central-server registration whose parts are open-ended lists. One parent record carries
 * the protocol's state, name and version and four lists, and each list hands its items to a small
 * mapper defined above it. The register function enters the item mappers as well as the parent, so
 * an item can also stand as an element of its own.
 */
#include "DomainXml/Network/CMSRegistrationInfoXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(CMSRegisterServerParamV2Xml, "CMSRegisterServerParamV2", QF_BASE_DOMAIN,
                  QF_FIELD(RegisterSrvName, "RegisterSrvName"),
                  QF_FIELD(RegisterSrvIP, "RegisterSrvIP"),
                  QF_FIELD(RegisterSrvPort, "RegisterSrvPort"))

QF_DOMAIN_XML_MAP(CMSDeviceRegisterInfoParamXml, "CMSDeviceRegisterInfoParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceRegisterID, "DeviceRegisterID"))

QF_DOMAIN_XML_MAP(CMSCameraRegisterInfoParamXml, "CMSCameraRegisterInfoParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(CameraRegisterID, "CameraRegisterID"))

QF_DOMAIN_XML_MAP(CMSExternConfigParamV2Xml, "CMSExternConfigParamV2", QF_BASE_DOMAIN,
                  QF_FIELD(ExternConfigName, "ExternConfigName"),
                  QF_FIELD(ExternConfigValue, "ExternConfigValue"))

// Each list element bears the field's name and holds items named after their class, so
// "CMSRegisterServerParam" holds "CMSRegisterServerParamV2" items. A missing list element
// empties its list.
QF_DOMAIN_XML_MAP(CMSRegisterInfoParamXml, "CMSRegisterInfoParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceProtocolState, "DeviceProtocolState"),
                  QF_FIELD(ProtocolName, "ProtocolName"),
                  QF_FIELD(ProtocolVersion, "ProtocolVersion"),
                  QF_LIST(CMSRegisterServerParam, "CMSRegisterServerParam", CMSRegisterServerParamV2Xml),
                  QF_LIST(CMSDeviceRegisterInfoParam, "CMSDeviceRegisterInfoParam", CMSDeviceRegisterInfoParamXml),
                  QF_LIST(CMSCameraRegisterInfoParam, "CMSCameraRegisterInfoParam", CMSCameraRegisterInfoParamXml),
                  QF_LIST(CMSExternConfigParam, "CMSExternConfigParam", CMSExternConfigParamV2Xml))
// clang-format on

void registerCMSRegistrationInfoXml(DomainRegistrar& registrar)
{
    // The V2 is part of the name: CMSRegisterServerParam without it is a different record, with
    // four numbered server slots and a mapper of its own.
    QF_REGISTER_MAPPER(registrar, CMSRegisterServerParamV2);
    QF_REGISTER_MAPPER(registrar, CMSDeviceRegisterInfoParam);
    // ChannelId ties the identifier to a camera's channel. The fixed-slot record CMSRegisterParam
    // lists its cameras with this same mapper, so a change to the map alters both formats.
    QF_REGISTER_MAPPER(registrar, CMSCameraRegisterInfoParam);
    QF_REGISTER_MAPPER(registrar, CMSExternConfigParamV2);
    // The sender has to give all four lists each time: an element with servers but no
    // CMSCameraRegisterInfoParam leaves the record with no cameras.
    QF_REGISTER_MAPPER(registrar, CMSRegisterInfoParam);
}
