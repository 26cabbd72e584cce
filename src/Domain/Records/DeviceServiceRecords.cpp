/*
 * Enters the product, configuration, service, reset, update and camera group records in the
 * registrar. CameraGroupRelation is registered separately because CameraGroup has no field that
 * contains it.
 */
#include "Domain/Records/DeviceServiceRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerDeviceServiceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DeviceProductInfo);
    QF_REGISTER_RECORD(registrar, DeviceConfigureInfo);
    QF_REGISTER_RECORD(registrar, DeviceServiceParam);
    QF_REGISTER_RECORD(registrar, DeviceResetCommandInfo);
    QF_REGISTER_RECORD(registrar, UpdateParam);
    QF_REGISTER_RECORD(registrar, CameraGroup);
    QF_REGISTER_RECORD(registrar, CameraGroupRelation);
}
