#include "DomainXml/DomainXmlNode.h"

#include <tinyxml.h>

#include <algorithm>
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
// like any other unreadable text.
constexpr int kMaxNesting = 256;

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool startsWithIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix) {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix)
            return false;
    }
    return true;
}

// Where the library sees an element: '<' and a letter, '_' or any byte from 127 up.
bool startsElement(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 127;
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
}

// An XML declaration up to its first '>' ends there for the library too when it
// holds no quote, or only attributes of the plain form name="value" whose values
// hold no blank, quote, '=' or '>'. Anything else is refused rather than guessed at.
bool plainDeclaration(const char* begin, const char* end)
{
    const char* p = begin + 5;  // past "<?xml"
    if (std::find(p, end, '"') == end && std::find(p, end, '\'') == end)
        return true;
    for (;;) {
        const char* q = p;
        while (q < end && isBlank(*q))
            ++q;
        if (q == end || (q + 1 == end && *q == '?'))
            return true;
        if (q == p || !isNameChar(*q) || (*q >= '0' && *q <= '9') || *q == '-' || *q == '.' ||
            *q == ':')
            return false;
        while (q < end && isNameChar(*q))
            ++q;
        while (q < end && isBlank(*q))
            ++q;
        if (q == end || *q != '=')
            return false;
        ++q;
        while (q < end && isBlank(*q))
            ++q;
        if (q == end || (*q != '"' && *q != '\''))
            return false;
        const char quote = *q++;
        while (q < end && *q != quote && *q != '"' && *q != '\'' && *q != '=' && !isBlank(*q))
            ++q;
        if (q == end || *q != quote)
            return false;
        p = q + 1;
    }
}

// Walks the text as the library tokenises it (elements, end tags, comments,
// character data, declarations and other markup) and answers whether elements
// nest no deeper than kMaxNesting. Where the text is broken the library stops
// parsing; counting on past that point only errs towards refusing.
bool nestingWithinLimit(const std::string& text)
{
    const char* p = text.c_str();
    const char* const end = p + std::strlen(p);  // the library stops at a NUL too
    int depth = 0;
    while (p < end) {
        if (*p != '<') {
            ++p;
            continue;
        }
        if (startsWith(p, "<!--")) {
            const char* close = std::strstr(p + 4, "-->");
            p = close != nullptr ? close + 3 : end;
        } else if (startsWith(p, "<![CDATA[")) {
            const char* close = std::strstr(p + 9, "]]>");
            p = close != nullptr ? close + 3 : end;
        } else if (startsWithIgnoringCase(p, "<?xml")) {
            const char* close = std::find(p, end, '>');
            if (close == end || !plainDeclaration(p, close))
                return false;
            p = close + 1;
        } else if (p[1] == '/') {
            if (depth > 0)
                --depth;
            const char* close = std::find(p, end, '>');
            p = close != end ? close + 1 : end;
        } else if (startsElement(static_cast<unsigned char>(p[1]))) {
            // A start tag: quoted values may hold '>'; "/>" closes it at once.
            const char* q = p + 1;
            char quote = '\0';
            for (; q < end; ++q) {
                if (quote != '\0') {
                    if (*q == quote)
                        quote = '\0';
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '>') {
                    break;
                }
            }
            if (q == end)
                return depth < kMaxNesting;
            if (q[-1] != '/' && ++depth > kMaxNesting)
                return false;
            p = q + 1;
        } else {
            // Other markup ("<!DOCTYPE ...>", "<?target ...>", a stray '<') ends at the first '>'.
            const char* close = std::find(p, end, '>');
            p = close != end ? close + 1 : end;
        }
    }
    return true;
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

bool DomainXmlNode::getChildNodeViews(std::vector<SafePointer<DomainXmlNode>>& children) const
{
    if (m_element == nullptr)
        return false;
    bool any = false;
    for (TiXmlElement* e = m_element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        children.push_back(SafePointer<DomainXmlNode>(new DomainXmlNode(e, nullptr, ViewTag())));
        any = true;
    }
    return any;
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
    if (!handle.m_element->Accept(&printer))
        return false;
    text.assign(printer.CStr(), printer.Size());
    return true;
}

bool DomainXmlNode::fromXmlString(const std::string& text, SafePointer<DomainXmlNode>& node)
{
    // The handle keeps the parsed document and holds its first element, which is
    // the same as holding a copy of that element, without the copy.
    if (!nestingWithinLimit(text))
        return false;
    TiXmlDocument* document = new TiXmlDocument();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    TiXmlElement* root = document->Error() ? nullptr : document->FirstChildElement();
    if (root == nullptr) {
        delete document;
        return false;
    }
    try {
        node = SafePointer<DomainXmlNode>(new DomainXmlNode(root, document, ViewTag()));
    } catch (...) {
        delete document;
        throw;
    }
    return true;
}
