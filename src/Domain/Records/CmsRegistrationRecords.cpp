/*
 * Enters the CMS registration records in the registrar, one macro line per class. The item records
 * that CMSRegisterInfoParam keeps in its lists have lines of their own.
 */
#include "Domain/Records/CmsRegistrationRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerCmsRegistrationRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, CMSCameraRegisterInfoParam);
    QF_REGISTER_RECORD(registrar, CMSDeviceRegisterInfoParam);
    QF_REGISTER_RECORD(registrar, CMSExternConfigParamV2);
    QF_REGISTER_RECORD(registrar, CMSProtocolParam);
    QF_REGISTER_RECORD(registrar, CMSRegisterInfoParam);
    QF_REGISTER_RECORD(registrar, CMSRegisterServerParamV2);
}
