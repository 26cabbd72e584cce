#pragma once
// The outline's element: "FileOutlineParam" with the text attributes "FileOutline" (always the
// text "FileOutlineParam"), "DeviceID" and "ProductModel", in that order, and no children.
// The reader is strict: each of the three attributes must be there (empty texts are fine; the
// value of "FileOutline" is not compared). The mapper's virtual pair is the interface's own,
// which refuses every record: the outline handler calls the element operations directly.

#include "DomainXml/IDomainXml.h"
#include "Quillfen/QuickConfig/FileOutlineParam.h"

class FileOutlineParamXml : public IDomainXml {
public:
    using IDomainXml::createDomainXmlNode;
    using IDomainXml::parseDomainXmlNode;

    // False when the handle holds no element.
    bool createDomainXmlNode(const FileOutlineParam& outline, SafePointer<DomainXmlNode>& node);
    // False when the handle holds no element or an attribute is missing.
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, FileOutlineParam& outline);
};
