#include "DomainXml/Device/StringAttributeListXml.h"

#include "DomainXml/DomainRegistrar.h"

#include <utility>
#include <vector>

namespace {

bool skipAttributeSequence(const BaseDomain&, SafePointer<DomainXmlNode>&)
{
    return true;
}

// Every child of "AttributeSequence" is an entry, whatever its tag; one without a name
// or a value is skipped, and of two entries with one name the first is kept. A missing
// "AttributeSequence" leaves the held attributes as they are.
bool readAttributeSequence(const SafePointer<DomainXmlNode>& node, BaseDomain& record)
{
    SafePointer<DomainXmlNode> sequence;
    if (!node->getChildNodeView("AttributeSequence", sequence))
        return true;
    DomainTextMap entries;
    std::vector<SafePointer<DomainXmlNode>> children;
    sequence->getChildNodeViews(children);
    for (const SafePointer<DomainXmlNode>& child : children) {
        std::string name;
        std::string value;
        if (child->getProperty("AttributeName", name) && child->getProperty("AttributeValue", value))
            entries.emplace(std::move(name), std::move(value));
    }
    static_cast<VLAttributeList&>(record).setAttributeSequence(entries);
    return true;
}

const domain_xml::CustomOps kAttributeSequenceReader = {&skipAttributeSequence, &readAttributeSequence};

} // namespace

// The element is named by its user ("NVRAlarmActionParamList"); no base part.
QF_DOMAIN_XML_MAP(VLAttributeListXml, "VLAttributeList", QF_BASE_DOMAIN,
                  QF_FIELD(AttributeSequenceName, "AttributeSequenceName"),
                  QF_MAP(AttributeSequence, "AttributeSequence", "Attribute", "AttributeName", "AttributeValue",
                         domain_xml::WriteOnly),
                  QF_CUSTOM("AttributeSequence", &kAttributeSequenceReader, domain_xml::ReadOnly))

// VLAttributeList stands in neither factory: it travels only inside NVRAlarmAction.
void registerStringAttributeListXml(DomainRegistrar&)
{
}
