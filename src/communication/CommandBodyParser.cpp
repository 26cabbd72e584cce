#include "communication/CommandBodyParser.h"

#include "communication/BinaryBodyParsers.h"
#include "communication/ByteBuffer.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/DomainXmlNode.h"
#include "Technic/DebugPrint.h"

#include <cstring>
#include <new>

const char SDKNormalXmlBodyParser::kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

static_assert(sizeof(SDKNormalXmlBodyParser::kDeclaration) - 1 == SDKNormalXmlBodyParser::kDeclarationLength,
              "the declaration line is 40 bytes");

SDKNormalXmlBodyParser::SDKNormalXmlBodyParser() : m_tags{{801, 0, "Result"}} {}

bool SDKNormalXmlBodyParser::createBodyRecord(const std::string&, SafePointer<BaseDomain>&) { return false; }

bool SDKNormalXmlBodyParser::getBodyTagName(const BaseDomain& record, std::string& name) const
{
    const int type = record.getDomainType();
    const auto* list = dynamic_cast<const DomainContainer*>(&record);
    const int elementType = type == kDomainListType && list != nullptr ? list->getElementType() : 0;
    for (const BodyTagRow& row : m_tags) {
        if (row.typeId == type && row.elementTypeId == elementType) {
            name = row.name;
            return true;
        }
    }
    return DomainFactory::getDomainName(record, name);
}

bool SDKNormalXmlBodyParser::createCommandBody(const DomainList& records, ByteBuffer& out)
{
    SafePointer<DomainXmlNode> root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    for (const SafePointer<BaseDomain>& record : records) {
        std::string name;
        if (record.isNull() || !getBodyTagName(*record, name))
            continue; // a record without an element name is left out
        SafePointer<DomainXmlNode> element;
        if (!domainToXmlNode(name, record.get(), element))
            return false;
        root->appendChildNode(element);
    }
    std::string text;
    if (!DomainXmlNode::toXmlString(root, text))
        return false;
    // Only the size is printed: bodies may carry (scrambled) credentials.
    debugPrint(3, "XML body of %d bytes \n", static_cast<int>(text.size()));
    const long long size = static_cast<long long>(text.size()) + kDeclarationLength + 1;
    if (size > 0x7FFFFFFF || !out.allocate(static_cast<int>(size)))
        return false;
    return out.append(kDeclaration, kDeclarationLength) && out.append(text.data(), static_cast<int>(text.size()));
}

bool SDKNormalXmlBodyParser::parseCommandBody(const ByteBuffer& body, DomainList& out)
{
    const char* start = reinterpret_cast<const char*>(body.getReadPointer());
    if (start == nullptr || body.getLength() <= 0)
        return false;
    // The text ends at the first zero byte, and never past the body's bytes.
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::fromXmlBytes(start, static_cast<size_t>(body.getLength()), root))
        return false;
    // Child by child: the body holds one element handle at a time, however long it is.
    int read = 0;
    return root->visitChildNodeViews(nullptr, [this, &out, &read](const SafePointer<DomainXmlNode>& child) {
        std::string name;
        child->getName(name);
        SafePointer<BaseDomain> record;
        if (!createBodyRecord(name, record)) {
            BaseDomain* made = DomainFactory::createDomain(name);
            if (made == nullptr)
                return true; // an element the record factory does not know is left out
            record = SafePointer<BaseDomain>(made);
        }
        // Each record holds a counted pointer until the caller drops the list; a body that
        // would hold more than any command carries is refused before it uses up the
        // process-wide pool of counters.
        if (++read > kMaxBodyRecords)
            return false;
        std::string tag;
        if (!domainFromXmlNode(child, tag, record.get()))
            return false;
        out.push_back(record);
        return true;
    });
}

ICommandBodyParser* createCommandBodyParser(int32_t commandId)
{
    switch (commandId) {
    case 14006:
        return new (std::nothrow) PTZOperationBodyParser();
    case 15020:
        return new (std::nothrow) FileReadDataCommandBodyParser();
    case 31026:
    case 32743:
        return new (std::nothrow) RemoteSnapshotRespBodyParser();
    case 33019:
        return new (std::nothrow) COMWriteDataCommandBodyParser();
    default:
        return new (std::nothrow) SDKNormalXmlBodyParser();
    }
}
