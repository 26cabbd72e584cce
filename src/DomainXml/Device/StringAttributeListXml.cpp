#include "DomainXml/Device/StringAttributeListXml.h"

#include "DomainXml/DomainRegistrar.h"

// The element is named by its user ("NVRAlarmActionParamList"); no base part. Every child
// of "AttributeSequence" is an entry, whatever its tag; one without a name or a value is
// skipped, and of two entries with one name the first is kept. A missing
// "AttributeSequence" leaves the held attributes as they are.
QF_DOMAIN_XML_MAP(VLAttributeListXml, "VLAttributeList", QF_BASE_DOMAIN,
                  QF_FIELD(AttributeSequenceName, "AttributeSequenceName"),
                  QF_MAP(AttributeSequence, "AttributeSequence", "Attribute", "AttributeName", "AttributeValue"))

// VLAttributeList stands in neither factory: it travels only inside NVRAlarmAction.
void registerStringAttributeListXml(DomainRegistrar&)
{
}
