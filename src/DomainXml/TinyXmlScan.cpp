#include "DomainXml/TinyXmlScan.h"

#include <tinyxml.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace domain_xml {

namespace {

// The parser's table of UTF-8 sequence lengths by lead byte (TiXmlBase::utf8ByteTable): 2 for
// C2..DF, 3 for E0..EF, 4 for F0..F4, 1 for every other byte.
int utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// TiXmlBase::IsWhiteSpace, IsAlpha and IsAlphaNum: the C library's classes for bytes below
// 127 (in the process locale, as for the parser), every byte from 127 up a letter.
bool isWhiteSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

bool isAlpha(unsigned char c)
{
    return c < 127 ? std::isalpha(c) != 0 : true;
}

bool isAlphaNum(unsigned char c)
{
    return c < 127 ? std::isalnum(c) != 0 : true;
}

const unsigned char kLead0 = 0xEF;

// What TiXmlNode::Identify makes of the markup at a '<'.
enum class NodeKind { None, Declaration, Comment, CData, Unknown, Element };

// The outcome of an element's start tag: failed (the parse unwinds), an empty element "/>"
// (done), or open (its content follows).
enum class StartTag { Failed, Empty, Open };

struct OpenElement {
    const char* name;
    std::size_t nameLength;
    const char* beforeWhiteSpace; // ReadValue's pWithWhiteSpace
};

class Scanner {
public:
    Scanner(XmlScanEncoding encoding, const XmlScanLimits& limits, bool stopAtFirstElement)
        : m_encoding(encoding), m_limit(limits.depth), m_attributeLimit(limits.attributes),
          m_nodeLimit(limits.nodes), m_stopAtFirstElement(stopAtFirstElement),
          m_condense(TiXmlBase::IsWhiteSpaceCondensed())
    {
    }

    XmlScanResult run(const char* p)
    {
        parseDocument(p);
        return m_result;
    }

private:
    void setError() { m_result.error = true; }

    // One more node or attribute the parser would allocate; false (the walk is to stop) past
    // the limit.
    bool countNode()
    {
        if (++m_result.nodes <= m_nodeLimit)
            return true;
        m_result.tooManyNodes = true;
        return false;
    }

    bool stopped() const { return m_result.tooDeep || m_result.tooManyAttributes || m_result.tooManyNodes; }

    bool utf8() const { return m_encoding == XmlScanEncoding::Utf8; }

    // TiXmlBase::ToLower
    int toLower(int v) const
    {
        if (utf8())
            return v < 128 ? std::tolower(v) : v;
        return std::tolower(v);
    }

    // TiXmlBase::SkipWhiteSpace
    const char* skipWhiteSpace(const char* p) const
    {
        if (p == nullptr || *p == '\0')
            return nullptr;
        if (utf8()) {
            while (*p != '\0') {
                const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
                // The byte-order mark and the two non-characters EF BF BE and EF BF BF.
                if (u[0] == kLead0 && ((u[1] == 0xBB && u[2] == 0xBF) || (u[1] == 0xBF && (u[2] == 0xBE || u[2] == 0xBF)))) {
                    p += 3;
                    continue;
                }
                if (isWhiteSpace(*p))
                    ++p;
                else
                    break;
            }
        } else {
            while (*p != '\0' && isWhiteSpace(*p))
                ++p;
        }
        return p;
    }

    // TiXmlBase::StringEqual: whether the text at p begins with tag.
    bool stringEqual(const char* p, const char* tag, bool ignoreCase) const
    {
        if (p == nullptr || *p == '\0')
            return false;
        const char* q = p;
        if (ignoreCase) {
            while (*q != '\0' && *tag != '\0' && toLower(*q) == toLower(*tag)) {
                ++q;
                ++tag;
            }
        } else {
            while (*q != '\0' && *tag != '\0' && *q == *tag) {
                ++q;
                ++tag;
            }
        }
        return *tag == '\0';
    }

    // TiXmlBase::ReadName; the name is [*start, end).
    static const char* readName(const char* p, const char** start)
    {
        if (p != nullptr && *p != '\0' && (isAlpha(static_cast<unsigned char>(*p)) || *p == '_')) {
            *start = p;
            while (*p != '\0' && (isAlphaNum(static_cast<unsigned char>(*p)) || *p == '_' || *p == '-' || *p == '.' ||
                                  *p == ':'))
                ++p;
            return p;
        }
        return nullptr;
    }

    // TiXmlBase::ConvertUTF32ToUTF8, appending the 0 to 4 bytes.
    static void appendUtf8(unsigned long input, std::string& text)
    {
        int length = 0;
        if (input < 0x80)
            length = 1;
        else if (input < 0x800)
            length = 2;
        else if (input < 0x10000)
            length = 3;
        else if (input < 0x200000)
            length = 4;
        else
            return;
        static const unsigned long kFirstByteMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
        char bytes[4];
        for (int i = length - 1; i > 0; --i) {
            bytes[i] = static_cast<char>((input | 0x80) & 0xBF);
            input >>= 6;
        }
        bytes[0] = static_cast<char>(input | kFirstByteMark[length]);
        text.append(bytes, static_cast<std::size_t>(length));
    }

    // TiXmlBase::GetEntity at a '&'. A numeric reference runs to the next ';' in the text and
    // is checked backwards from there to the 'x' or '#': whatever lies before that 'x' or '#'
    // is stepped over unread, quotes and '<' included.
    const char* getEntity(const char* p, std::string* text) const
    {
        if (p[1] != '\0' && p[1] == '#' && p[2] != '\0') {
            unsigned long ucs = 0;
            std::ptrdiff_t delta = 0;
            unsigned mult = 1;
            if (p[2] == 'x') {
                if (p[3] == '\0')
                    return nullptr;
                const char* q = std::strchr(p + 3, ';');
                if (q == nullptr || *q == '\0')
                    return nullptr;
                delta = q - p;
                --q;
                while (*q != 'x') {
                    if (*q >= '0' && *q <= '9')
                        ucs += mult * static_cast<unsigned>(*q - '0');
                    else if (*q >= 'a' && *q <= 'f')
                        ucs += mult * static_cast<unsigned>(*q - 'a' + 10);
                    else if (*q >= 'A' && *q <= 'F')
                        ucs += mult * static_cast<unsigned>(*q - 'A' + 10);
                    else
                        return nullptr;
                    mult *= 16;
                    --q;
                }
            } else {
                const char* q = std::strchr(p + 2, ';');
                if (q == nullptr || *q == '\0')
                    return nullptr;
                delta = q - p;
                --q;
                while (*q != '#') {
                    if (*q >= '0' && *q <= '9')
                        ucs += mult * static_cast<unsigned>(*q - '0');
                    else
                        return nullptr;
                    mult *= 10;
                    --q;
                }
            }
            if (text != nullptr) {
                if (utf8())
                    appendUtf8(ucs, *text);
                else
                    text->push_back(static_cast<char>(ucs));
            }
            return p + delta + 1;
        }
        static const struct {
            const char* text;
            std::size_t length;
            char value;
        } kEntities[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
        for (const auto& entity : kEntities) {
            if (std::strncmp(entity.text, p, entity.length) == 0) {
                if (text != nullptr)
                    text->push_back(entity.value);
                return p + entity.length;
            }
        }
        // An '&' that starts no reference is dropped (the parser leaves its length at 0).
        return p + 1;
    }

    // TiXmlBase::GetChar: one character, a UTF-8 sequence stepped whole in UTF-8 mode even
    // where it is cut short (the text's trailing zero bytes keep the step inside it).
    const char* getChar(const char* p, std::string* text) const
    {
        const int length = utf8() ? utf8SequenceLength(static_cast<unsigned char>(*p)) : 1;
        if (length == 1) {
            if (*p == '&')
                return getEntity(p, text);
            if (text != nullptr)
                text->push_back(*p);
            return p + 1;
        }
        if (text != nullptr) {
            char bytes[4] = {0, 0, 0, 0};
            for (int i = 0; p[i] != '\0' && i < length; ++i)
                bytes[i] = p[i];
            text->append(bytes, static_cast<std::size_t>(length));
        }
        return p + length;
    }

    // TiXmlBase::ReadText up to and past endTag; null when the text ends first. Only texts
    // read whole (trimWhiteSpace false) are collected.
    const char* readText(const char* p, std::string* text, bool trimWhiteSpace, const char* endTag) const
    {
        if (text != nullptr)
            text->clear();
        if (!trimWhiteSpace || !m_condense) {
            while (p != nullptr && *p != '\0' && !stringEqual(p, endTag, false))
                p = getChar(p, text);
        } else {
            p = skipWhiteSpace(p);
            while (p != nullptr && *p != '\0' && !stringEqual(p, endTag, false)) {
                if (isWhiteSpace(*p))
                    ++p;
                else
                    p = getChar(p, nullptr);
            }
        }
        if (p != nullptr && *p != '\0')
            p += std::strlen(endTag);
        return p != nullptr && *p != '\0' ? p : nullptr;
    }

    // TiXmlNode::Identify
    NodeKind identify(const char* p) const
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0' || *p != '<')
            return NodeKind::None;
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0')
            return NodeKind::None;
        if (stringEqual(p, "<?xml", true))
            return NodeKind::Declaration;
        if (stringEqual(p, "<!--", false))
            return NodeKind::Comment;
        if (stringEqual(p, "<![CDATA[", false))
            return NodeKind::CData;
        if (stringEqual(p, "<!", false))
            return NodeKind::Unknown;
        if (isAlpha(static_cast<unsigned char>(p[1])) || p[1] == '_')
            return NodeKind::Element;
        return NodeKind::Unknown;
    }

    // TiXmlAttribute::Parse. inDocument: the attribute reports its errors to the document
    // (an element's attributes do, a declaration's do not). name receives the attribute's
    // name, value (when wanted) its text as far as it was read.
    const char* parseAttribute(const char* p, bool inDocument, std::string_view* name, std::string* value)
    {
        if (value != nullptr)
            value->clear();
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0')
            return nullptr;
        const char* start = nullptr;
        const char* end = readName(p, &start);
        if (end == nullptr || *end == '\0') {
            if (inDocument)
                setError();
            return nullptr;
        }
        if (name != nullptr)
            *name = std::string_view(start, static_cast<std::size_t>(end - start));
        p = skipWhiteSpace(end);
        if (p == nullptr || *p == '\0' || *p != '=') {
            if (inDocument)
                setError();
            return nullptr;
        }
        ++p;
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0') {
            if (inDocument)
                setError();
            return nullptr;
        }
        if (*p == '\'')
            return readText(p + 1, value, false, "'");
        if (*p == '"')
            return readText(p + 1, value, false, "\"");
        // An unquoted value runs to a blank, '/' or '>'; a quote inside it is an error.
        while (*p != '\0' && !isWhiteSpace(*p) && *p != '/' && *p != '>') {
            if (*p == '\'' || *p == '"') {
                if (inDocument)
                    setError();
                return nullptr;
            }
            if (value != nullptr)
                value->push_back(*p);
            ++p;
        }
        return p;
    }

    // TiXmlDeclaration::Parse; encoding receives its encoding attribute.
    const char* parseDeclaration(const char* p, std::string& encoding)
    {
        encoding.clear();
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0' || !stringEqual(p, "<?xml", true)) {
            setError();
            return nullptr;
        }
        p += 5;
        while (p != nullptr && *p != '\0') {
            if (*p == '>')
                return p + 1;
            p = skipWhiteSpace(p);
            if (p == nullptr || *p == '\0')
                break;
            if (stringEqual(p, "version", true) || stringEqual(p, "standalone", true)) {
                p = parseAttribute(p, false, nullptr, nullptr);
            } else if (stringEqual(p, "encoding", true)) {
                p = parseAttribute(p, false, nullptr, &m_value);
                encoding = m_value.c_str(); // the parser hands the value on as a C string
            } else {
                while (*p != '\0' && *p != '>' && !isWhiteSpace(*p))
                    ++p;
            }
        }
        return nullptr;
    }

    // TiXmlComment::Parse
    const char* parseComment(const char* p)
    {
        p = skipWhiteSpace(p);
        if (!stringEqual(p, "<!--", false)) {
            setError();
            return nullptr;
        }
        p += 4;
        while (*p != '\0' && !stringEqual(p, "-->", false))
            ++p;
        if (*p != '\0')
            p += 3;
        return p;
    }

    // TiXmlUnknown::Parse: to the first '>', or to the end of the text without an error.
    const char* parseUnknown(const char* p)
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0' || *p != '<') {
            setError();
            return nullptr;
        }
        ++p;
        while (*p != '\0' && *p != '>')
            ++p;
        return *p == '>' ? p + 1 : p;
    }

    // TiXmlText::Parse: character data, or a CDATA section.
    const char* parseText(const char* p, bool cdata)
    {
        static const char kStart[] = "<![CDATA[";
        if (cdata || stringEqual(p, kStart, false)) {
            if (!stringEqual(p, kStart, false)) {
                setError();
                return nullptr;
            }
            p += sizeof(kStart) - 1;
            while (*p != '\0' && !stringEqual(p, "]]>", false))
                ++p;
            return readText(p, nullptr, false, "]]>");
        }
        p = readText(p, nullptr, true, "<");
        return p != nullptr && *p != '\0' ? p - 1 : nullptr;
    }

    // The Parse of a node that holds no elements.
    const char* parseLeaf(NodeKind kind, const char* p)
    {
        switch (kind) {
        case NodeKind::Declaration:
            return parseDeclaration(p, m_declared);
        case NodeKind::Comment:
            return parseComment(p);
        case NodeKind::CData:
            return parseText(p, true);
        default:
            return parseUnknown(p);
        }
    }

    // TiXmlElement::Parse up to the end of its start tag.
    StartTag parseStartTag(const char*& p, OpenElement& element)
    {
        p = skipWhiteSpace(p);
        if (p == nullptr || *p == '\0' || *p != '<') {
            setError();
            p = nullptr;
            return StartTag::Failed;
        }
        p = skipWhiteSpace(p + 1);
        const char* end = readName(p, &element.name);
        if (end == nullptr || *end == '\0') {
            setError();
            p = nullptr;
            return StartTag::Failed;
        }
        element.nameLength = static_cast<std::size_t>(end - element.name);
        p = end;
        m_attributes.clear();
        std::unordered_set<std::string_view> many; // the names, once there are many of them
        int attributes = 0;
        while (p != nullptr && *p != '\0') {
            p = skipWhiteSpace(p);
            if (p == nullptr || *p == '\0') {
                setError();
                p = nullptr;
                return StartTag::Failed;
            }
            if (*p == '/') {
                ++p;
                if (*p != '>') {
                    setError();
                    p = nullptr;
                    return StartTag::Failed;
                }
                ++p;
                return StartTag::Empty;
            }
            if (*p == '>') {
                ++p;
                return StartTag::Open;
            }
            // The parser makes the attribute before it reads it.
            if (++attributes > m_attributeLimit) {
                m_result.tooManyAttributes = true;
                p = nullptr;
                return StartTag::Failed;
            }
            if (!countNode()) {
                p = nullptr;
                return StartTag::Failed;
            }
            std::string_view name;
            p = parseAttribute(p, true, &name, nullptr);
            // A failed attribute, or a second attribute of the same name, ends the parse.
            if (p == nullptr || *p == '\0' || !newAttribute(name, many)) {
                setError();
                p = nullptr;
                return StartTag::Failed;
            }
        }
        return StartTag::Empty; // not reached: the loop leaves only by returning
    }

    // Whether an element's attribute name is new in its start tag. A few names are compared
    // one by one; past that they go into a set of their own, made for that start tag only.
    bool newAttribute(std::string_view name, std::unordered_set<std::string_view>& many)
    {
        constexpr std::size_t kFew = 16;
        if (m_attributes.size() < kFew) {
            for (const std::string_view& seen : m_attributes) {
                if (seen == name)
                    return false;
            }
            m_attributes.push_back(name);
            return true;
        }
        if (many.empty())
            many.insert(m_attributes.begin(), m_attributes.end());
        return many.insert(name).second;
    }

    // TiXmlElement::Parse after ReadValue: the end tag "</name", blanks and '>'.
    const char* parseEndTag(const char* p, const OpenElement& element)
    {
        if (p == nullptr || *p == '\0') {
            setError();
            return nullptr;
        }
        bool equal = p[0] == '<' && p[1] == '/';
        for (std::size_t i = 0; equal && i < element.nameLength; ++i)
            equal = p[2 + i] == element.name[i]; // a zero byte differs from every name byte
        if (equal) {
            p = skipWhiteSpace(p + 2 + element.nameLength);
            if (p != nullptr && *p != '\0' && *p == '>')
                return p + 1;
        }
        setError();
        return nullptr;
    }

    // ReadValue's loop of the innermost open element from p (already past blanks): true when
    // it stops at a child element (p at its '<'), false when ReadValue returns p.
    bool readValue(const char*& p, OpenElement& element)
    {
        while (p != nullptr && *p != '\0') {
            if (*p != '<') {
                if (!countNode()) {
                    p = nullptr;
                    return false;
                }
                p = parseText(m_condense ? p : element.beforeWhiteSpace, false);
            } else {
                if (stringEqual(p, "</", false))
                    return false;
                const NodeKind kind = identify(p);
                if (kind == NodeKind::None) {
                    p = nullptr;
                    return false;
                }
                if (kind == NodeKind::Element)
                    return true;
                if (!countNode()) {
                    p = nullptr;
                    return false;
                }
                p = parseLeaf(kind, p);
            }
            element.beforeWhiteSpace = p;
            p = skipWhiteSpace(p);
        }
        if (p == nullptr)
            setError();
        return false;
    }

    // TiXmlElement::Parse with its recursion through ReadValue unrolled: m_open holds the
    // elements whose start tag has been read and whose end tag has not.
    const char* parseElement(const char* p)
    {
        m_open.clear();
        for (;;) {
            // An element's Parse begins at p.
            const int depth = static_cast<int>(m_open.size()) + 1;
            if (depth > m_result.depth)
                m_result.depth = depth;
            OpenElement element{nullptr, 0, nullptr};
            if (!countNode())
                return nullptr;
            const StartTag start = parseStartTag(p, element);
            if (stopped())
                return nullptr;
            if (start == StartTag::Open) {
                if (static_cast<int>(m_open.size()) >= m_limit) {
                    m_result.tooDeep = true;
                    return nullptr;
                }
                element.beforeWhiteSpace = p;
                p = skipWhiteSpace(p);
                m_open.push_back(element);
            } else {
                // That Parse returns p to the ReadValue of its parent, if any.
                if (m_open.empty())
                    return p;
                m_open.back().beforeWhiteSpace = p;
                p = skipWhiteSpace(p);
            }
            // The ReadValue loops of the open elements, innermost first, until one meets a
            // child element; each that returns is followed by its element's end tag.
            while (!readValue(p, m_open.back())) {
                if (stopped())
                    return nullptr;
                p = parseEndTag(p, m_open.back());
                m_open.pop_back();
                if (m_open.empty())
                    return p;
                m_open.back().beforeWhiteSpace = p;
                p = skipWhiteSpace(p);
            }
        }
    }

    // TiXmlDocument::Parse
    void parseDocument(const char* p)
    {
        if (p == nullptr || *p == '\0') {
            setError();
            return;
        }
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        if (m_encoding == XmlScanEncoding::Unknown && u[0] == kLead0 && u[1] == 0xBB && u[2] == 0xBF)
            m_encoding = XmlScanEncoding::Utf8;
        p = skipWhiteSpace(p);
        if (p == nullptr) {
            setError();
            return;
        }
        bool anyNode = false;
        while (p != nullptr && *p != '\0') {
            const NodeKind kind = identify(p);
            if (kind == NodeKind::None)
                break;
            anyNode = true;
            if (kind == NodeKind::Element) {
                if (!m_result.element) {
                    m_result.element = true;
                    m_result.elementEncoding = m_encoding;
                    if (m_stopAtFirstElement)
                        return;
                }
                p = parseElement(p);
                if (stopped())
                    return;
            } else {
                if (!countNode())
                    return;
                p = parseLeaf(kind, p);
            }
            // A declaration read while the encoding is unknown chooses it.
            if (m_encoding == XmlScanEncoding::Unknown && kind == NodeKind::Declaration) {
                m_result.declaredEncoding = m_declared;
                const char* name = m_declared.c_str();
                if (*name == '\0' || stringEqual(name, "UTF-8", true) || stringEqual(name, "UTF8", true))
                    m_encoding = XmlScanEncoding::Utf8;
                else
                    m_encoding = XmlScanEncoding::Legacy;
            }
            p = skipWhiteSpace(p);
        }
        if (!anyNode)
            setError();
    }

    XmlScanEncoding m_encoding;
    const int m_limit;
    const int m_attributeLimit;
    const long m_nodeLimit;
    const bool m_stopAtFirstElement;
    const bool m_condense;
    XmlScanResult m_result;
    std::vector<OpenElement> m_open;
    std::vector<std::string_view> m_attributes; // the first names of the start tag being read
    std::string m_value;
    std::string m_declared;
};

} // namespace

XmlScanResult scanTinyXml(const char* text, XmlScanEncoding encoding, int depthLimit, bool stopAtFirstElement)
{
    XmlScanLimits limits;
    limits.depth = depthLimit;
    return Scanner(encoding, limits, stopAtFirstElement).run(text);
}

XmlScanResult scanTinyXml(const char* text, XmlScanEncoding encoding, const XmlScanLimits& limits,
                          bool stopAtFirstElement)
{
    return Scanner(encoding, limits, stopAtFirstElement).run(text);
}

} // namespace domain_xml
