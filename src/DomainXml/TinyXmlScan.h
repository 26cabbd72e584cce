#pragma once
// A walk over an XML text that moves exactly as TinyXML's parser (TiXmlDocument::Parse) moves
// through it, without building anything: the same character classes, the same steps over
// UTF-8 sequences and character references, the same ends of every node and the same points
// of failure. It answers what the parser would reach before the parser is let near the text:
// how deep its elements would nest (the parser recurses once per level, so an unbounded depth
// overflows the stack), how many attributes one element would get and how many nodes and
// attributes the whole text would make (their cost to the parser: time with the square of an
// element's attributes, memory with the nodes), and which encoding a declaration chooses for
// the first element.
//
// Why the walk is exact, and so a bound on the parser's depth that no text can fool: every
// function below is the parser function of the same name step for step (SkipWhiteSpace,
// StringEqual, ReadName, GetChar, GetEntity, ReadText, Identify, and the Parse of the
// document, element, attribute, text, comment, declaration and unknown nodes), called in the
// same order with the same pointer and the same encoding, with the recursion of element
// parsing unrolled into a stack of the open elements. A difference of reading such as
// "\xC2\"" (one UTF-8 character to the parser in UTF-8 mode, so the quote does not close the
// value) or "&#x\"x41;" (one character reference that spans the quote) is therefore read the
// same way here. The element nesting the walk reports is the nesting the parser reaches; the
// tests compare the two on generated texts in both encodings.

#include <limits>
#include <string>

namespace domain_xml {

// The encodings the parser tells apart while it reads (TIXML_ENCODING_UNKNOWN, _UTF8, _LEGACY).
enum class XmlScanEncoding { Unknown, Utf8, Legacy };

// What the walk lets the parser reach before it stops: a text past any of these is one the
// parser is not given. The attributes and nodes are unbounded unless set.
struct XmlScanLimits {
    // Elements open at once (the parser recurses once per level).
    int depth = 0;
    // Attributes of one element's start tag: the parser compares each new attribute with all
    // earlier ones of its element, so n attributes cost it n * n / 2 comparisons.
    int attributes = std::numeric_limits<int>::max();
    // Nodes and attributes of the whole text, each of which the parser allocates: elements,
    // texts (blank ones included, which it makes and drops), comments, CDATA sections,
    // declarations and other markup, and every attribute of an element.
    long nodes = std::numeric_limits<long>::max();
};

struct XmlScanResult {
    // The deepest nesting of elements the parser reaches (its tree depth), at most limit + 1.
    int depth = 0;
    // More than the limit's number of elements would be open at once; the walk stopped there.
    bool tooDeep = false;
    // An element has more attributes than the limit; the walk stopped at the first attribute
    // past it.
    bool tooManyAttributes = false;
    // The text holds more nodes and attributes than the limit; the walk stopped at the first
    // one past it.
    bool tooManyNodes = false;
    // The nodes and attributes counted, at most the limit + 1.
    long nodes = 0;
    // The parser would report an error (meaningful when not tooDeep).
    bool error = false;
    // A top-level element was reached, and the encoding in force when its parse began.
    bool element = false;
    XmlScanEncoding elementEncoding = XmlScanEncoding::Unknown;
    // The encoding attribute of the declaration that chose the encoding (while it was still
    // unknown), as the parser reads it; empty when no declaration did.
    std::string declaredEncoding;
};

// Walks text as TiXmlDocument::Parse(text, nullptr, encoding) would. The text must end in at
// least four zero bytes (its terminator and three more), so that a step over a UTF-8 sequence
// cut by the terminator stays inside it, here and in the parser. depthLimit bounds the number
// of elements open at once (an empty element "<a/>" inside them is one level more, but has no
// content to recurse into). With stopAtFirstElement the walk ends where the first top-level
// element begins.
XmlScanResult scanTinyXml(const char* text, XmlScanEncoding encoding, int depthLimit, bool stopAtFirstElement = false);
// The same walk, stopped also where an element's attributes or the text's nodes and attributes
// pass their limits. Whatever the limits, the walk takes time in proportion to the text's
// length and memory in proportion to the depth and attribute limits, never to the counts.
XmlScanResult scanTinyXml(const char* text, XmlScanEncoding encoding, const XmlScanLimits& limits,
                          bool stopAtFirstElement = false);

} // namespace domain_xml
