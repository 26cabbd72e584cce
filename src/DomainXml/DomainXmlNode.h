#pragma once
// Handle of one XML element. Each handle owns its element outright: copies, the
// child getters, appending and both text operations copy whole subtrees, so no
// two handles ever share an element. Always held as SafePointer<DomainXmlNode>.

#include "Technic/SafePointer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TiXmlElement;
class TiXmlNode;

class DomainXmlNode {
public:
    // The most attributes one element of a parsed text may carry. The record mappers write at
    // most two dozen on one element (a test holds every registered mapper below this); an
    // element of more comes from no device and no backup.
    static constexpr int kMaxAttributes = 64;
    // The most nodes (elements, texts, comments and other markup) and attributes together that a
    // parsed text may hold. Whatever the tool reads of a device ends up in a backup record of at
    // most 1 MiB, where each node or attribute takes at least 4 bytes ("<a/>", " a=\"\""), so
    // no text the tool can store holds more than 1 MiB / 4 of them. The library spends about
    // 220 bytes on each, so a text that reaches this bound costs it some 60 MB, where a 32 MiB
    // body of empty elements would otherwise cost it nearly 2 GB (bench/DomainXml).
    static constexpr long kMaxNodes = 1024L * 1024L / 4L;
    // The most bytes that the UTF-8 form of a parsed text of `length` bytes may take: three
    // times its length, or 1 MiB where that is more (maxUtf8Size). A text is read as UTF-8 (see
    // fromXmlBytes), and the conversion grows it:
    //  - by at most three times in any charset that writes one character per byte or per
    //    sequence of bytes: a character of one byte lies in the Basic Multilingual Plane (at most
    //    three bytes of UTF-8) and a character of two bytes or more takes at most four; each
    //    ill-formed UTF-8 sequence, and each byte that starts no character of its charset, is one
    //    U+FFFD of three bytes for at least one byte. So GBK grows a text by half at most, a
    //    single-byte charset and repaired UTF-8 by three times at most, and well-formed UTF-8
    //    not at all;
    //  - by more only in a charset of which one byte stands for several characters: of the
    //    charsets iconv knows, TSCII, a byte of which is up to four Tamil letters (twelve bytes).
    // Past three times its length a text is nothing a device or a backup writes in earnest; and
    // up to 1 MiB, the size of a backup record, in which ends whatever the tool keeps of a reply
    // or a file, a text reads in any charset. A text whose UTF-8 form would take more is refused
    // like a text past the other bounds, its size measured before anything is allocated for it
    // (platform/CodePage.h says what a conversion holds). A text within the bound costs the
    // library some three times its UTF-8 form (the library grows its copy of a value by
    // doubling) beside that form: twelve times the text's size at most (4 MiB for a short one),
    // and time in proportion to its characters (bench/DomainXml).
    static constexpr std::size_t kMaxUtf8Growth = 3;
    static constexpr std::size_t kMinUtf8Bound = 1024 * 1024;
    static constexpr std::size_t maxUtf8Size(std::size_t length)
    {
        return length > kMinUtf8Bound / kMaxUtf8Growth ? length * kMaxUtf8Growth : kMinUtf8Bound;
    }

    explicit DomainXmlNode(const char* name);
    explicit DomainXmlNode(const std::string& name) : DomainXmlNode(name.c_str()) {}
    // Deep copy of a TinyXML element.
    explicit DomainXmlNode(const TiXmlElement& element);
    DomainXmlNode(const DomainXmlNode& other);
    DomainXmlNode& operator=(const DomainXmlNode&) = delete;
    ~DomainXmlNode();

    // The element's tag.
    bool getName(std::string& name) const;

    // Readers. A missing int reads as 0 (when value is not null) and answers false;
    // a missing float, double, bool or text leaves the output alone and answers false.
    // Int text: leading blanks, an optional sign and decimal digits (0 when none),
    // held to the 32-bit range. Float and double: the number the text begins with,
    // output untouched when it begins with none, true either way. Bool: "true" or
    // "false" in any letter case change the output, anything else does not, true.
    bool getProperty(const char* key, int* value) const;
    bool getProperty(const char* key, float* value) const;
    bool getProperty(const char* key, double* value) const;
    bool getProperty(const char* key, bool* value) const;
    bool getProperty(const char* key, std::string& value) const;

    // Writers: "%d", "%f", "%lf", "true"/"false" and the text unchanged. Setting an
    // attribute again replaces its value where it stands; a new one goes last.
    bool setProperty(const char* key, int value);
    bool setProperty(const char* key, float value);
    bool setProperty(const char* key, double value);
    bool setProperty(const char* key, bool value);
    bool setProperty(const char* key, const std::string& value);
    bool setProperty(const char* key, const char* value);

    // The same with the key as a std::string.
    template <class K, class T, class = std::enable_if_t<std::is_same<K, std::string>::value>>
    bool getProperty(const K& key, T&& value) const
    {
        return getProperty(key.c_str(), std::forward<T>(value));
    }
    template <class K, class T, class = std::enable_if_t<std::is_same<K, std::string>::value>>
    bool setProperty(const K& key, T&& value)
    {
        return setProperty(key.c_str(), std::forward<T>(value));
    }

    // A copy of the first child element with this tag; false (out untouched) when none.
    bool getChildNode(const char* name, SafePointer<DomainXmlNode>& child) const;
    bool getChildNode(const std::string& name, SafePointer<DomainXmlNode>& child) const
    {
        return getChildNode(name.c_str(), child);
    }
    // Appends copies of all child elements in document order; true when any was appended.
    // Each copy holds a counted pointer while the vector lives: a list read from a device or a
    // file is walked with visitChildNodeViews instead.
    bool getChildNodes(std::vector<SafePointer<DomainXmlNode>>& children) const;
    // The same, for the child elements with this tag.
    bool getChildNodesByName(const char* name, std::vector<SafePointer<DomainXmlNode>>& children) const;
    bool getChildNodesByName(const std::string& name, std::vector<SafePointer<DomainXmlNode>>& children) const
    {
        return getChildNodesByName(name.c_str(), children);
    }
    // Appends a copy of the child as it is now; later changes to the child stay out.
    void appendChildNode(const SafePointer<DomainXmlNode>& child);

    // For writers that are done with a child they built: appends the child's element
    // itself, without copying it, and leaves the child handle without an element
    // (every accessor then answers false). A child that does not own its element
    // outright is copied as by appendChildNode.
    void moveChildNode(SafePointer<DomainXmlNode>& child);

    // For readers that only read: like getChildNode, but the handle refers to this
    // element's own child instead of a copy. It must not be changed and must not
    // outlive this handle.
    bool getChildNodeView(const char* name, SafePointer<DomainXmlNode>& child) const;
    // The walk of a list for readers that only read: hands the child elements (all of
    // them when name is null, else those with this tag) in document order to visit,
    // each as a view as above that lives for that call only. One handle exists at a
    // time however many children there are: a list of any length holds one counted
    // pointer, where a vector of handles would hold one per child and could use up the
    // process-wide pool of counters. Stops at the first child for which visit answers
    // false and then answers false; else true (also when there is no child).
    using ChildVisitor = std::function<bool(const SafePointer<DomainXmlNode>& child)>;
    bool visitChildNodeViews(const char* name, const ChildVisitor& visit) const;

    // The most child elements that one element of the subtree has, the element's own included:
    // the length of the longest list the subtree holds. 0 for a handle without an element.
    std::size_t mostChildElements() const;

    // Prints the element and its subtree: no declaration, one tab per level, "\n" line ends.
    // False (text untouched) when a name, attribute or text in it is not well-formed UTF-8:
    // such bytes could not be read back as they stand, so no text is made of them.
    static bool toXmlString(const SafePointer<DomainXmlNode>& node, std::string& text);
    // Parses a text and gives a handle on its first top-level element; false on a parse
    // error or when the text holds no element (out untouched). The text ends at its first
    // zero byte, or after length bytes; nothing past that is read. Its texts come out as
    // UTF-8 whatever the text was written in (see the source for how each encoding is read).
    // A text whose elements nest more than 256 deep is refused unparsed (the XML library
    // parses nesting recursively and would overflow the stack); so is a text with an element
    // of more than kMaxAttributes attributes, or of more than kMaxNodes nodes and attributes,
    // and a text whose UTF-8 form would take more than maxUtf8Size of its length.
    static bool fromXmlBytes(const char* bytes, std::size_t length, SafePointer<DomainXmlNode>& node);
    static bool fromXmlString(const std::string& text, SafePointer<DomainXmlNode>& node)
    {
        return fromXmlBytes(text.data(), text.size(), node);
    }

private:
    struct ViewTag {};
    DomainXmlNode(TiXmlElement* element, TiXmlNode* owner, ViewTag);

    TiXmlElement* m_element;
    // What the handle deletes: its element, the parsed document that holds the
    // element, or nothing for a view.
    TiXmlNode* m_owner;
};

using DomainXmlNodePtr = SafePointer<DomainXmlNode>;
