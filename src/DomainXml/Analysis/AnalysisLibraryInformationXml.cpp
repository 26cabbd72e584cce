/*
 * Converts the analysis library information between its record and XML. The version is an ordinary
 * row, but the libraries go through a custom pair of functions, since the "LIB" elements stand
 * directly under the root with no list element around them and spread their values over two nested
 * children. Reading runs from the table through readLibItems to parseLibCommonNode, which builds a
 * new list one item at a time and then stores it; writing builds the same tree from the record's
 * list.
 */
#include "DomainXml/Analysis/AnalysisLibraryInformationXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "Technic/DebugPrint.h"

#include <string>
#include <vector>

namespace {

using domain_xml::NodePtr;

// The level of the mappers' lines: held back by the debug print's fixed threshold.
constexpr int kLibLineLevel = 3;

// An int attribute, or the default with its line when it is missing.
int32_t libValueOr(const NodePtr& element, const char* key, int32_t fallback, const char* line)
{
    int value = 0;
    // The null test lets readLibItem pass on a child it did not find: a "LIB" without "Resolution"
    // gives 320 by 240 and prints two lines.
    if (!element.isNull() && element->getProperty(key, &value))
        return value;
    debugPrint(kLibLineLevel, "%s", line);
    return fallback;
}

LibCommonAbility readLibItem(const NodePtr& lib)
{
    LibCommonAbility item;
    item.setID(libValueOr(lib, "ID", -1, "LibCommon get LibId Failed! Set Default Value -1 \n"));
    bool enable = false;
    // Read in place because libValueOr handles ints only; the default relies on the flag being set
    // to false beforehand.
    if (!lib->getProperty("enable", &enable))
        debugPrint(kLibLineLevel, "LibCommon get Enable Failed! Set Default Value false \n");
    item.setenable(enable);
    NodePtr resolution;
    lib->getChildNodeView("Resolution", resolution);  // missing: both values take their defaults
    item.setvideoWidth(libValueOr(resolution, "videoWidth", 320, "LibCommon get VideoWidth Failed! Set Default Value 320 \n"));
    item.setvideoHeight(
        libValueOr(resolution, "videoHeight", 240, "LibCommon get VideoHeight Failed! Set Default Value 240 \n"));
    NodePtr common;
    lib->getChildNodeView("Common", common);
    item.settotalAnalyseRegionNum(libValueOr(common, "totalAnalyseRegionNum", 0,
                                             "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"));
    item.setMaxEnableFunsNum(
        libValueOr(common, "MaxEnableFunsNum", 0, "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n"));
    return item;
}

// Appends one "LIB" per library in list order; an empty list adds nothing and still succeeds. The
// cast is unchecked, so this function may only be hooked into the table of IntelligenceLibInfo.
bool writeLibItems(const BaseDomain& record, NodePtr& node)
{
    for (const LibCommonAbility& item : static_cast<const IntelligenceLibInfo&>(record).getLibCommonAbilityList()) {
        NodePtr lib(new DomainXmlNode("LIB"));
        lib->setProperty("ID", static_cast<int>(item.getID()));
        lib->setProperty("enable", item.getenable());
        NodePtr resolution(new DomainXmlNode("Resolution"));
        resolution->setProperty("videoWidth", static_cast<int>(item.getvideoWidth()));
        resolution->setProperty("videoHeight", static_cast<int>(item.getvideoHeight()));
        // Each node is filled before it is moved into its parent and is not used afterwards; keep
        // that order when adding attributes.
        lib->moveChildNode(resolution);
        NodePtr common(new DomainXmlNode("Common"));
        common->setProperty("totalAnalyseRegionNum", static_cast<int>(item.gettotalAnalyseRegionNum()));
        common->setProperty("MaxEnableFunsNum", static_cast<int>(item.getMaxEnableFunsNum()));
        lib->moveChildNode(common);
        node->moveChildNode(lib);
    }
    return true;
}

bool readLibItems(const NodePtr& node, BaseDomain& record)
{
    IntelligenceAnalyseAbilityXml::parseLibCommonNode(node, static_cast<IntelligenceLibInfo&>(record));
    // Always succeeds, so the custom row cannot fail the element, whatever the "LIB" children
    // lack.
    return true;
}

const domain_xml::CustomOps kLibItems = {writeLibItems, readLibItems};

} // namespace

void IntelligenceAnalyseAbilityXml::parseLibCommonNode(const SafePointer<DomainXmlNode>& element,
                                                       IntelligenceLibInfo& info)
{
    std::vector<LibCommonAbility> items;
    element->visitChildNodeViews("LIB", [&](const NodePtr& child) {
        items.push_back(readLibItem(child));
        return true;
    });
    // Finding no library only prints a line: the empty list is still stored below, so entries from
    // an earlier read do not survive.
    if (items.empty())
        debugPrint(kLibLineLevel, "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! "
                                  "Node List isn't exist! \n");
    info.setLibCommonAbilityList(items);
}

// clang-format off
QF_DOMAIN_XML_MAP(IntelligenceLibInfoXml, "IntelligenceLibInfo", QF_BASE_DOMAIN,
                  QF_FIELD(Version, "Version", domain_xml::Required),
                  QF_CUSTOM("LIB", &kLibItems))
// clang-format on

void registerAnalysisLibraryInformationXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, IntelligenceLibInfo);
}
