#include "DomainXml/Alarm/MotionDetectionXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// "Height" here, where the other ability form says "High".
QF_DOMAIN_XML_MAP(MotionDetectionAbilityConfigureXml, "MotionDetectionAbilityConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(MinSensitivity, "MinSensitivity"),
                  QF_FIELD(MaxSensitivity, "MaxSensitivity"),
                  QF_FIELD(MaxWidthCellNumber, "MaxWidthCellNumber"),
                  QF_FIELD(MaxHeightCellNumber, "MaxHeightCellNumber"),
                  QF_FIELD(DefaultSensitivity, "DefaultSensitivity"),
                  QF_FIELD(DefaultWidthCellNumber, "DefaultWidthCellNumber"),
                  QF_FIELD(DefaultHeightCellNumber, "DefaultHeightCellNumber"))

void registerMotionDetectionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, MotionDetectionAbilityConfigure);
}
