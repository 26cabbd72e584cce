#include "DomainXml/DomainXmlNode.h"

#include "DomainXml/TinyXmlScan.h"
#include "platform/CodePage.h"

#include <tinyxml.h>

#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace {

// Numbers are written and scanned the same way whatever the process locale is.
locale_t classicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading blanks, an optional sign and decimal digits; 0 when no digit follows.
// Values beyond the 32-bit range are held at its ends.
int parseInt(const char* text)
{
    while (isBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + (*text - '0');
        if (value > limit)
            value = limit;
        ++text;
    }
    return static_cast<int>(negative ? -value : value);
}

bool equalsIgnoringCase(const char* text, const char* word)
{
    for (; *text != '\0' && *word != '\0'; ++text, ++word) {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != *word)
            return false;
    }
    return *text == '\0' && *word == '\0';
}

// "%f" of a double: every digit of the integer part and six decimals. The buffer
// holds the longest such text (a sign, 309 digits, the point and six decimals).
void formatFixed(double value, char (&buffer)[400])
{
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 6);
    *result.ptr = '\0';
}

// The XML library parses nested elements recursively, so a text nested deeply
// enough (a few hundred kilobytes of "<a>") overflows the stack. Real bodies and
// files nest a handful of levels; a text that nests deeper than this is refused
// like any other unreadable text. The walk of TinyXmlScan.h finds the depth the
// library would reach, reading the text exactly as the library does.
constexpr int kMaxNesting = 256;

// What the library may reach of a text: its nesting, the attributes of one element (the library
// compares each new attribute with every earlier one of its element, so their time grows with
// the square of their number) and the nodes and attributes of the whole text (each one costs the
// library a few hundred bytes, however short its text).
domain_xml::XmlScanLimits parseLimits()
{
    domain_xml::XmlScanLimits limits;
    limits.depth = kMaxNesting;
    limits.attributes = DomainXmlNode::kMaxAttributes;
    limits.nodes = DomainXmlNode::kMaxNodes;
    return limits;
}

// A text is handed to the library followed by four zero bytes: its terminator and
// three more. In UTF-8 mode the library steps over a whole UTF-8 sequence at its
// lead byte, even where the terminator cuts the sequence short, and then reads on;
// with three more zero bytes such a step lands on a zero byte inside the text's own
// buffer, and the library stops there.
constexpr std::size_t kZeroPadding = 4;

const char kReplacementCharacter[] = "\xEF\xBF\xBD";

// The text of bytes as the library is given it: UTF-8, followed by the zero padding.
// Texts travel as UTF-8 everywhere in the tool, and a body is written back under a
// UTF-8 declaration, so each way a body may be written is read as UTF-8:
//  - UTF-8 (a byte-order mark, a declaration naming UTF-8 or UTF8 or no encoding, or
//    no declaration before the first element, as XML reads a text by default): its
//    well-formed sequences as they stand, each ill-formed one as U+FFFD;
//  - another charset named by the declaration, when iconv knows it and it keeps the
//    ASCII characters of markup as they are: converted from it, each byte not valid
//    in it as U+FFFD;
//  - any other charset it names: ASCII as it stands, every other byte as U+FFFD.
// The library then reads the result in UTF-8 mode, whatever the declaration says. False (text
// then holds nothing to read) when the UTF-8 text would take more than maxUtf8Size of the
// bytes: the bound is checked before the text grows past it.
bool utf8Text(const char* bytes, std::size_t length, std::string& text)
{
    std::string raw;
    raw.reserve(length + kZeroPadding);
    raw.assign(bytes, length);
    raw.append(kZeroPadding - 1, '\0'); // the string's own terminator is the fourth
    // The encoding the library would read the first element in, from the text as given.
    const domain_xml::XmlScanResult prolog =
        domain_xml::scanTinyXml(raw.c_str(), domain_xml::XmlScanEncoding::Unknown, kMaxNesting, true);
    const std::size_t most = DomainXmlNode::maxUtf8Size(length);
    if (prolog.elementEncoding != domain_xml::XmlScanEncoding::Legacy) {
        if (qf::platform::isUtf8(raw.data(), length)) {
            text.swap(raw);
            return true;
        }
        if (!qf::platform::appendAsUtf8(raw.data(), length, text, most))
            return false;
    } else {
        const qf::platform::CharsetConversion converted =
            qf::platform::appendCharsetAsUtf8(prolog.declaredEncoding, raw.data(), length, text, most);
        if (converted == qf::platform::CharsetConversion::TooLarge)
            return false;
        if (converted == qf::platform::CharsetConversion::Unknown) {
            std::size_t others = 0;
            for (std::size_t i = 0; i < length; ++i)
                others += static_cast<unsigned char>(raw[i]) >= 0x80 ? 1 : 0;
            text.reserve(length + 2 * others + kZeroPadding); // three bytes for each other byte: within the bound
            for (std::size_t i = 0; i < length; ++i) {
                if (static_cast<unsigned char>(raw[i]) < 0x80)
                    text.push_back(raw[i]);
                else
                    text.append(kReplacementCharacter, 3);
            }
        } else {
            text.resize(std::strlen(text.c_str())); // a charset that made a zero byte ends the text there
        }
    }
    text.append(kZeroPadding - 1, '\0');
    return true;
}

// Where a value is not well-formed UTF-8: the same with each ill-formed sequence as U+FFFD.
// A value that is well-formed is left as it is, uncopied.
template <class Node>
void makeUtf8(Node& node)
{
    const std::string& value = node.ValueStr();
    if (qf::platform::isUtf8(value.data(), value.size()))
        return;
    std::string fixed;
    qf::platform::appendAsUtf8(value.data(), value.size(), fixed);
    node.SetValue(fixed);
}

// Calls visit on every node of the element's subtree, the element first, depth first in
// document order, without recursion.
template <class Visit>
void visitSubtree(TiXmlElement* root, Visit visit)
{
    TiXmlNode* node = root;
    while (node != nullptr) {
        visit(node);
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            continue;
        }
        while (node != root && node->NextSibling() == nullptr)
            node = node->Parent();
        node = node != root ? node->NextSibling() : nullptr;
    }
}

// A character reference may stand for what UTF-8 cannot hold (a surrogate, or a
// number above U+10FFFF), which the library writes out as bytes all the same. Such
// bytes in the attributes and texts of the element's subtree become U+FFFD.
void makeTextsUtf8(TiXmlElement* root)
{
    visitSubtree(root, [](TiXmlNode* node) {
        if (TiXmlElement* element = node->ToElement()) {
            for (TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
                makeUtf8(*a);
        } else if (TiXmlText* text = node->ToText()) {
            makeUtf8(*text);
        }
    });
}

} // namespace

DomainXmlNode::DomainXmlNode(const char* name) : m_element(new TiXmlElement(name != nullptr ? name : ""))
{
    m_owner = m_element;
}

DomainXmlNode::DomainXmlNode(const TiXmlElement& element) : m_element(static_cast<TiXmlElement*>(element.Clone()))
{
    m_owner = m_element;
}

DomainXmlNode::DomainXmlNode(const DomainXmlNode& other)
    : m_element(other.m_element != nullptr ? static_cast<TiXmlElement*>(other.m_element->Clone()) : nullptr)
{
    m_owner = m_element;
}

DomainXmlNode::DomainXmlNode(TiXmlElement* element, TiXmlNode* owner, ViewTag) : m_element(element), m_owner(owner) {}

DomainXmlNode::~DomainXmlNode()
{
    delete m_owner;
}

bool DomainXmlNode::getName(std::string& name) const
{
    if (m_element == nullptr)
        return false;
    name = m_element->Value();
    return true;
}

bool DomainXmlNode::getProperty(const char* key, int* value) const
{
    if (m_element == nullptr)
        return false;  // a handle without an element leaves the output alone
    const char* text = m_element->Attribute(key);
    if (text == nullptr) {
        if (value != nullptr)
            *value = 0;
        return false;
    }
    if (value != nullptr)
        *value = parseInt(text);
    return true;
}

bool DomainXmlNode::getProperty(const char* key, float* value) const
{
    const char* text = m_element != nullptr ? m_element->Attribute(key) : nullptr;
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const float scanned = strtof_l(text, &end, classicLocale());
    if (end != text && value != nullptr)
        *value = scanned;
    return true;
}

bool DomainXmlNode::getProperty(const char* key, double* value) const
{
    const char* text = m_element != nullptr ? m_element->Attribute(key) : nullptr;
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const double scanned = strtod_l(text, &end, classicLocale());
    if (end != text && value != nullptr)
        *value = scanned;
    return true;
}

bool DomainXmlNode::getProperty(const char* key, bool* value) const
{
    const char* text = m_element != nullptr ? m_element->Attribute(key) : nullptr;
    if (text == nullptr)
        return false;
    if (value != nullptr) {
        if (equalsIgnoringCase(text, "true"))
            *value = true;
        else if (equalsIgnoringCase(text, "false"))
            *value = false;
    }
    return true;
}

bool DomainXmlNode::getProperty(const char* key, std::string& value) const
{
    const char* text = m_element != nullptr ? m_element->Attribute(key) : nullptr;
    if (text == nullptr)
        return false;
    value = text;
    return true;
}

bool DomainXmlNode::setProperty(const char* key, int value)
{
    if (m_element == nullptr)
        return false;
    char buffer[16];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    *result.ptr = '\0';
    m_element->SetAttribute(key, buffer);
    return true;
}

bool DomainXmlNode::setProperty(const char* key, float value)
{
    return setProperty(key, static_cast<double>(value));
}

bool DomainXmlNode::setProperty(const char* key, double value)
{
    if (m_element == nullptr)
        return false;
    char buffer[400];
    formatFixed(value, buffer);
    m_element->SetAttribute(key, buffer);
    return true;
}

bool DomainXmlNode::setProperty(const char* key, bool value)
{
    if (m_element == nullptr)
        return false;
    m_element->SetAttribute(key, value ? "true" : "false");
    return true;
}

bool DomainXmlNode::setProperty(const char* key, const std::string& value)
{
    return setProperty(key, value.c_str());
}

bool DomainXmlNode::setProperty(const char* key, const char* value)
{
    if (m_element == nullptr)
        return false;
    m_element->SetAttribute(key, value != nullptr ? value : "");
    return true;
}

bool DomainXmlNode::getChildNode(const char* name, SafePointer<DomainXmlNode>& child) const
{
    if (m_element == nullptr)
        return false;
    const TiXmlElement* found = m_element->FirstChildElement(name);
    if (found == nullptr)
        return false;
    child = SafePointer<DomainXmlNode>(new DomainXmlNode(*found));
    return true;
}

bool DomainXmlNode::getChildNodes(std::vector<SafePointer<DomainXmlNode>>& children) const
{
    if (m_element == nullptr)
        return false;
    bool any = false;
    for (const TiXmlElement* e = m_element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        children.push_back(SafePointer<DomainXmlNode>(new DomainXmlNode(*e)));
        any = true;
    }
    return any;
}

bool DomainXmlNode::getChildNodesByName(const char* name, std::vector<SafePointer<DomainXmlNode>>& children) const
{
    if (m_element == nullptr)
        return false;
    bool any = false;
    for (const TiXmlElement* e = m_element->FirstChildElement(name); e != nullptr; e = e->NextSiblingElement(name)) {
        children.push_back(SafePointer<DomainXmlNode>(new DomainXmlNode(*e)));
        any = true;
    }
    return any;
}

void DomainXmlNode::appendChildNode(const SafePointer<DomainXmlNode>& child)
{
    const TiXmlElement* source = child->m_element;
    if (m_element == nullptr || source == nullptr)
        return;
    m_element->LinkEndChild(source->Clone());
}

void DomainXmlNode::moveChildNode(SafePointer<DomainXmlNode>& child)
{
    DomainXmlNode& source = *child;
    if (m_element == nullptr || source.m_element == nullptr)
        return;
    if (source.m_owner != source.m_element || source.m_element == m_element) {
        appendChildNode(child);
        return;
    }
    m_element->LinkEndChild(source.m_element);
    source.m_element = nullptr;
    source.m_owner = nullptr;
}

bool DomainXmlNode::getChildNodeView(const char* name, SafePointer<DomainXmlNode>& child) const
{
    if (m_element == nullptr)
        return false;
    TiXmlElement* found = m_element->FirstChildElement(name);
    if (found == nullptr)
        return false;
    child = SafePointer<DomainXmlNode>(new DomainXmlNode(found, nullptr, ViewTag()));
    return true;
}

bool DomainXmlNode::visitChildNodeViews(const char* name, const ChildVisitor& visit) const
{
    if (m_element == nullptr)
        return true;
    for (TiXmlElement* e = m_element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (name != nullptr && e->ValueStr() != name)
            continue;
        const SafePointer<DomainXmlNode> child(new DomainXmlNode(e, nullptr, ViewTag()));
        if (!visit(child))
            return false;
    }
    return true;
}

std::size_t DomainXmlNode::mostChildElements() const
{
    std::size_t most = 0;
    if (m_element == nullptr)
        return most;
    visitSubtree(m_element, [&most](TiXmlNode* node) {
        std::size_t children = 0;
        for (const TiXmlElement* e = node->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
            ++children;
        if (children > most)
            most = children;
    });
    return most;
}

bool DomainXmlNode::toXmlString(const SafePointer<DomainXmlNode>& node, std::string& text)
{
    const DomainXmlNode& handle = *node;
    if (handle.m_element == nullptr)
        return false;
    // Printing the element on its own gives the same text as printing a document
    // that holds only a copy of it, without the copy.
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    if (!handle.m_element->Accept(&printer) || !qf::platform::isUtf8(printer.CStr(), printer.Size()))
        return false;
    text.assign(printer.CStr(), printer.Size());
    return true;
}

bool DomainXmlNode::fromXmlBytes(const char* bytes, std::size_t length, SafePointer<DomainXmlNode>& node)
{
    if (bytes == nullptr)
        return false;
    const void* zero = std::memchr(bytes, 0, length);
    if (zero != nullptr)
        length = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes);
    std::string text;
    if (!utf8Text(bytes, length, text))
        return false;
    const domain_xml::XmlScanResult scan =
        domain_xml::scanTinyXml(text.c_str(), domain_xml::XmlScanEncoding::Utf8, parseLimits());
    if (scan.tooDeep || scan.tooManyAttributes || scan.tooManyNodes)
        return false;
    // The handle keeps the parsed document and holds its first element, which is the
    // same as holding a copy of that element, without the copy.
    TiXmlDocument* document = new TiXmlDocument();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlElement* root = document->Error() ? nullptr : document->FirstChildElement();
    if (root == nullptr) {
        delete document;
        return false;
    }
    try {
        if (text.find("&#") != std::string::npos)
            makeTextsUtf8(root);
        node = SafePointer<DomainXmlNode>(new DomainXmlNode(root, document, ViewTag()));
    } catch (...) {
        delete document;
        throw;
    }
    return true;
}
