/*
 * Stores a backup's outline as text attributes of one XML element and reads it back, both
 * directions refusing a handle without a usable element before they touch any attribute.
 */
#include "Quillfen/QuickConfig/FileOutlineParamXml.h"

bool FileOutlineParamXml::createDomainXmlNode(const FileOutlineParam& outline, SafePointer<DomainXmlNode>& node)
{
    std::string name;
    if (node.isNull() || !node->getName(name))
        return false;
    node->setProperty("FileOutline", "FileOutlineParam");
    node->setProperty("DeviceID", outline.getDeviceID());
    node->setProperty("ProductModel", outline.getProductModel());
    return true;
}

bool FileOutlineParamXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, FileOutlineParam& outline)
{
    std::string name;
    if (node.isNull() || !node->getName(name))
        return false;
    std::string text;
    if (!node->getProperty("FileOutline", text))
        return false;
    if (!node->getProperty("DeviceID", text))
        return false;
    // The identifier is set before the model is looked up, so a false answer can leave the outline
    // half filled.
    outline.setDeviceID(text);
    if (!node->getProperty("ProductModel", text))
        return false;
    outline.setProductModel(text);
    return true;
}
