/*
 * Maps the registration record that has a fixed number of places for servers and extra texts. The
 * parent nests one device identifier, one set of extra texts and one set of servers as children,
 * and keeps just the cameras as a list. The mappers for the device and camera identifiers are
 * borrowed from the list form of the record, whose register function enters them, so this one
 * enters three.
 */
#include "DomainXml/Network/CMSRegistrationParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(CMSRegisterServerParamXml, "CMSRegisterServerParam", QF_BASE_DOMAIN,
                  QF_FIELD(RegisterSrvIP1, "RegisterSrvIP1"),
                  QF_FIELD(RegisterSrvPort1, "RegisterSrvPort1"),
                  QF_FIELD(RegisterSrvIP2, "RegisterSrvIP2"),
                  QF_FIELD(RegisterSrvPort2, "RegisterSrvPort2"),
                  QF_FIELD(RegisterSrvIP3, "RegisterSrvIP3"),
                  QF_FIELD(RegisterSrvPort3, "RegisterSrvPort3"),
                  QF_FIELD(RegisterSrvIP4, "RegisterSrvIP4"),
                  QF_FIELD(RegisterSrvPort4, "RegisterSrvPort4"))

QF_DOMAIN_XML_MAP(CMSExternConfigParamXml, "CMSExternConfigParam", QF_BASE_DOMAIN,
                  QF_FIELD(ExternConfig1, "ExternConfig1"),
                  QF_FIELD(ExternConfig2, "ExternConfig2"),
                  QF_FIELD(ExternConfig3, "ExternConfig3"))

// A missing nested child keeps its record; the camera list is "...List" here, unlike
// in "CMSRegisterInfoParam".
QF_DOMAIN_XML_MAP(CMSRegisterParamXml, "CMSRegisterParam", QF_BASE_DOMAIN,
                  QF_CHILD(CMSDeviceRegisterInfoParam, "CMSDeviceRegisterInfoParam", CMSDeviceRegisterInfoParamXml),
                  QF_CHILD(CMSExternConfigParam, "CMSExternConfigParam", CMSExternConfigParamXml),
                  QF_CHILD(CMSRegisterServerParam, "CMSRegisterServerParam", CMSRegisterServerParamXml),
                  QF_LIST(CMSCameraRegisterInfoParamList, "CMSCameraRegisterInfoParamList",
                          CMSCameraRegisterInfoParamXml))
// clang-format on

void registerCMSRegistrationParameterXml(DomainRegistrar& registrar)
{
    // Servers are told apart by the digit in the name, not by position: the second is
    // RegisterSrvIP2 with RegisterSrvPort2. A fifth would need new fields in the record and new
    // entries in the map.
    QF_REGISTER_MAPPER(registrar, CMSRegisterServerParam);
    QF_REGISTER_MAPPER(registrar, CMSExternConfigParam);
    QF_REGISTER_MAPPER(registrar, CMSRegisterParam);
}
