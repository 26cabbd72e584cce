#include "DomainXml/Alarm/DetectionAreaXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "Technic/Base64.h"

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using GridNode = SafePointer<DomainXmlNode>;

// The grid: "WidthCellNumber", "HighCellNumber", "DataLength" and, when the record holds
// a mask, "Data" in Base64. No base part; a failing step fails the writer.
bool writeDetectionGrid(const BaseDomain& record, GridNode& node)
{
    const DetectionAreaV2& grid = static_cast<const DetectionAreaV2&>(record);
    if (!node->setProperty("WidthCellNumber", grid.getWidthCellNumber()) ||
        !node->setProperty("HighCellNumber", grid.getHighCellNumber()) ||
        !node->setProperty("DataLength", grid.getDataLength()))
        return false;
    if (grid.getData() == nullptr)
        return true;
    std::string text;
    const int length = grid.getDataLength();
    if (length > 0) {
        // The record holds at most DetectionAreaV2::kMaxDataLength bytes: no overflow here.
        int capacity = 4 * ((length + 2) / 3) + 1;
        std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
        if (base64Encode(grid.getData(), length, buffer.data(), capacity) != 0)
            return false;
        text.assign(buffer.data(), static_cast<std::size_t>(capacity));
    }
    return node->setProperty("Data", text);
}

// The most bytes that a Base64 text can decode to, line breaks not counted.
long long bytesHeldBy(const std::string& text)
{
    long long characters = 0;
    for (char c : text) {
        if (c != '\n' && c != '\r')
            ++characters;
    }
    return (characters * 6 + 7) / 8;
}

// "DataLength" on the wire only sizes the work buffer of the decoder; the record's length
// becomes the number of bytes decoded. A length that is negative, more than the text can
// hold or beyond any mask the record takes is refused before anything is stored.
bool readDetectionGrid(const GridNode& node, BaseDomain& record)
{
    DetectionAreaV2& grid = static_cast<DetectionAreaV2&>(record);
    int width = 0;
    int high = 0;
    const bool hasWidth = node->getProperty("WidthCellNumber", &width);
    const bool hasHigh = node->getProperty("HighCellNumber", &high);
    int length = 0;
    node->getProperty("DataLength", &length);
    std::string text;
    node->getProperty("Data", text);

    const bool decode = !text.empty() && length != 0;
    if (decode && (length < 0 || length > DetectionAreaV2::kMaxDataLength || text.size() > INT_MAX / 2 ||
                   length > bytesHeldBy(text)))
        return false;

    // A missing cell number keeps the one held.
    if (hasWidth)
        grid.setWidthCellNumber(width);
    if (hasHigh)
        grid.setHighCellNumber(high);
    if (text.empty())
        return true;  // no mask on the wire: the held one stays
    if (!decode) {
        // A length of 0 takes the text's bytes without decoding: no bytes at all.
        grid.setData(reinterpret_cast<const uint8_t*>(text.data()), 0);
        return true;
    }
    std::vector<uint8_t> buffer(static_cast<std::size_t>(length) + 1024, 0);
    int count = static_cast<int>(buffer.size());
    if (base64Decode(text.data(), static_cast<int>(text.size()), buffer.data(), count) != 0)
        return false;
    grid.setData(buffer.data(), count);
    return true;
}

const domain_xml::CustomOps kDetectionGridOps = {&writeDetectionGrid, &readDetectionGrid};

} // namespace

// clang-format off
QF_DOMAIN_XML_MAP(DetectionAreaXml, "DetectionArea", QF_BASE_DOMAIN,
                  QF_FIELD(TopX, "TopX"),
                  QF_FIELD(TopY, "TopY"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(High, "High"))

QF_DOMAIN_XML_MAP(DetectionAreaV2Xml, "DetectionAreaV2", QF_BASE_DOMAIN,
                  QF_CUSTOM("DetectionAreaV2", &kDetectionGridOps, domain_xml::StrictWrite | domain_xml::Required))
// clang-format on

void registerDetectionAreaXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DetectionArea);
    QF_REGISTER_MAPPER(registrar, DetectionAreaV2);
}
