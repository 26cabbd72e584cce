#pragma once
// The settings-file layer over TinyXML. XmlConfigure loads a small XML settings file whole,
// in UTF-8 or in GBK (code page 936), turns it into UTF-8, checks its root element ("Configure"
// with an attribute "name") and saves the whole document back, always in UTF-8, declared
// "utf-8", indented with one tab per level and with LF line ends. XmlConfigureNode is a handle
// of one element of the loaded document.
//
// Nothing here locks: one thread makes an XmlConfigure on its stack for one load and at most
// one save. Handles are valid while their XmlConfigure lives and does not load again.

#include <string>

#include "Technic/SafePointer.h"

class TiXmlDocument;
class TiXmlElement;

// Holds the TinyXML document and its root element.
class XmlConfigureDocument {
public:
    XmlConfigureDocument();
    ~XmlConfigureDocument();
    XmlConfigureDocument(const XmlConfigureDocument&) = delete;
    XmlConfigureDocument& operator=(const XmlConfigureDocument&) = delete;

    // Parses the text as UTF-8 and takes the first child element as the root; true when it is
    // named "Configure" and carries an attribute "name".
    bool parseRoot(const std::string& text);

    // Empties the document, turns CR LF and lone CR into LF and parses, letting TinyXML detect
    // the encoding (utf8 false) or as UTF-8 (utf8 true). True when TinyXML reports no error.
    bool parse(const std::string& text, bool utf8);

    TiXmlDocument* getDocument() { return m_document; }
    TiXmlElement* getRoot() { return m_root; }

private:
    TiXmlDocument* m_document;
    TiXmlElement* m_root = nullptr;
};

class XmlConfigureNode {
public:
    XmlConfigureNode(TiXmlElement* element, TiXmlDocument* document);

    // Looks at the first child element named "Configure" and then at every following sibling
    // element (whatever its name) for an attribute "name" equal to `name`; the search ends at
    // the first of them without an attribute "name". `out` changes only on success.
    bool findChild(const std::string& name, SafePointer<XmlConfigureNode>& out);
    // False when there is no element; a missing attribute sets a given output to 0 and gives
    // false; otherwise the output becomes the value as atoi reads it and the answer is true.
    bool getIntAttribute(const std::string& name, int* out);

    TiXmlElement* getElement() { return m_element; }
    TiXmlDocument* getDocument() { return m_document; }

private:
    TiXmlElement* m_element;
    TiXmlDocument* m_document;
};

class XmlConfigure {
public:
    enum { modeReadOnly = 1, modeWrite = 2, modeReadWrite = 3 };

    XmlConfigure();
    // Frees the document; never saves.
    ~XmlConfigure();
    XmlConfigure(const XmlConfigure&) = delete;
    XmlConfigure& operator=(const XmlConfigure&) = delete;

    // Reads the whole file (UTF-8 path), converts it from GBK unless it is declared UTF-8 or
    // begins with the UTF-8 byte-order mark, and checks the root. False when the file is
    // missing, empty or unreadable, when it does not parse, or when the root is not right.
    bool load(const std::string& path, int mode);
    // Writes the document back to the loaded path when loaded with mode 2 or 3; ends the loaded
    // state. A failed write leaves the object loaded and the old file whole.
    bool save();

    XmlConfigureDocument* getDocument() { return m_document; }
    bool isLoaded() const { return m_loaded; }
    int getMode() const { return m_mode; }
    const std::string& getPath() const { return m_path; }

    // Whether a text counts as declared UTF-8: it begins with the byte-order mark, or the first
    // XML declaration that TinyXML meets names no encoding, "UTF-8" or "UTF8" (any case).
    static bool isDeclaredUtf8(const std::string& text, TiXmlDocument& parsed);

private:
    XmlConfigureDocument* m_document;
    bool m_loaded = false;
    int m_mode = modeReadOnly;
    std::string m_path;
};
