/*
 * Registers the four area, colour and region-of-interest records, each nested one ahead of the
 * record that holds it.
 */
#include "Domain/Records/RoiAreaColourRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerRoiAreaColourRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AreaParam);
    QF_REGISTER_RECORD(registrar, ColorParam);
    QF_REGISTER_RECORD(registrar, ROIInfoParam);
    QF_REGISTER_RECORD(registrar, CameraROIInfoParam);
}
