/*
 * Reads a settings file into a TinyXML tree held as UTF-8 and writes that tree back through a
 * temporary file. load() parses twice: once to learn the declared encoding, then through parseRoot
 * on the text as UTF-8, converted from GBK if necessary. The nodes handed out by findChild point
 * into that tree and own nothing. save() follows a successful load() and ends the loaded state.
 */
#include "Technic/XmlConfigure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Technic/LocalFile.h"
#include "Technic/TextConvert.h"

namespace {

const char kRootName[] = "Configure";
const char kNameAttribute[] = "name";
const char kUtf8Bom[] = "\xEF\xBB\xBF";

// A text shorter than three bytes simply compares unequal.
bool startsWithBom(const std::string& text) { return text.compare(0, 3, kUtf8Bom) == 0; }

// Makes one LF of each CR LF pair and of each lone CR: "a\r\nb\rc" becomes "a\nb\nc".
std::string normaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Writes the text to a new file beside the path and renames it over the path, so that the old
// file stays whole until the new one is complete. Keeps the old file's permissions.
bool replaceFile(const std::string& path, const std::string& text) {
    // The same folder keeps the rename within one file system, where it replaces the old file in
    // one step; the process number keeps two processes from sharing a temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(static_cast<long>(getpid()));
    if (!writeWholeFile(temporary, text)) {
        unlink(temporary.c_str());
        return false;
    }
    struct stat st;
    if (stat(path.c_str(), &st) == 0) chmod(temporary.c_str(), st.st_mode & 07777);
    FILE* f = std::fopen(temporary.c_str(), "rb");
    if (f != nullptr) {
        // Flushes the content to the disk before the rename, so that a crash does not leave the
        // final name on a file whose data was never written.
        fsync(fileno(f));
        std::fclose(f);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

// ---- XmlConfigureDocument ----

XmlConfigureDocument::XmlConfigureDocument() : m_document(new TiXmlDocument) {}

XmlConfigureDocument::~XmlConfigureDocument() { delete m_document; }

bool XmlConfigureDocument::parse(const std::string& text, bool utf8) {
    m_document->Clear();
    m_document->ClearError();
    const std::string normalised = normaliseLineEnds(text);
    m_document->Parse(normalised.c_str(), nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN);
    return !m_document->Error();
}

bool XmlConfigureDocument::parseRoot(const std::string& text) {
    // The old root lies in the tree that parse() is about to clear, so the pointer is dropped
    // first and a failed parse leaves null.
    m_root = nullptr;
    if (!parse(text, true)) return false;
    m_root = m_document->FirstChildElement();
    if (m_root == nullptr) return false;
    return std::strcmp(m_root->Value(), kRootName) == 0 && m_root->Attribute(kNameAttribute) != nullptr;
}

// ---- XmlConfigureNode ----

XmlConfigureNode::XmlConfigureNode(TiXmlElement* element, TiXmlDocument* document)
    : m_element(element), m_document(document) {}

bool XmlConfigureNode::findChild(const std::string& name, SafePointer<XmlConfigureNode>& out) {
    if (m_element == nullptr) return false;
    for (TiXmlElement* e = m_element->FirstChildElement(kRootName); e != nullptr; e = e->NextSiblingElement()) {
        const char* value = e->Attribute(kNameAttribute);
        if (value == nullptr) return false;
        if (name == value) {
            // The new handle borrows the element and the document; releasing it frees neither.
            out = SafePointer<XmlConfigureNode>(new XmlConfigureNode(e, m_document));
            return true;
        }
    }
    return false;
}

bool XmlConfigureNode::getIntAttribute(const std::string& name, int* out) {
    if (m_element == nullptr) return false;
    const char* value = m_element->Attribute(name.c_str());
    if (value == nullptr) {
        if (out) *out = 0;
        return false;
    }
    // Text without leading digits gives 0 with true, so only the return value tells a missing
    // attribute from a zero: "12px" gives 12, "abc" gives 0.
    if (out) *out = std::atoi(value);
    return true;
}

// ---- XmlConfigure ----

XmlConfigure::XmlConfigure() : m_document(new XmlConfigureDocument) {}

XmlConfigure::~XmlConfigure() { delete m_document; }

bool XmlConfigure::isDeclaredUtf8(const std::string& text, TiXmlDocument& parsed) {
    // A byte-order mark makes TinyXML take UTF-8 before any declaration; such a file is UTF-8.
    if (startsWithBom(text)) return true;
    for (TiXmlNode* node = parsed.FirstChild(); node != nullptr; node = node->NextSibling()) {
        TiXmlDeclaration* declaration = node->ToDeclaration();
        // Nodes ahead of the declaration are passed over; the first declaration found settles the
        // answer.
        if (declaration == nullptr) continue;
        const char* encoding = declaration->Encoding();
        return encoding == nullptr || *encoding == '\0' || strcasecmp(encoding, "UTF-8") == 0 ||
               strcasecmp(encoding, "UTF8") == 0;
    }
    // Without a declaration load() takes the text as GBK. Plain ASCII comes through unchanged, as
    // GBK shares those codes.
    return false;
}

bool XmlConfigure::load(const std::string& path, int mode) {
    std::string text;
    if (!readWholeFile(path, text)) return false;
    // This pass serves to find the declaration; the tree that is kept comes from parseRoot below.
    // A text that fails here is refused before any conversion.
    if (!m_document->parse(text, false)) return false;
    if (isDeclaredUtf8(text, *m_document->getDocument())) {
        // The mark is three bytes long and is cut off, so parsing starts at the markup itself.
        if (!m_document->parseRoot(startsWithBom(text) ? text.substr(3) : text)) return false;
    } else {
        std::u16string wide;
        std::string utf8;
        convertGbkToUtf16(text, wide);
        convertUtf16ToUtf8(wide, utf8);
        if (!m_document->parseRoot(utf8)) return false;
    }
    m_loaded = true;
    m_mode = mode;
    m_path = path;
    return true;
}

bool XmlConfigure::save() {
    // A document that is not loaded, or is loaded read-only, is not written, and this still counts
    // as success.
    if (!m_loaded || (m_mode != modeWrite && m_mode != modeReadWrite)) {
        m_loaded = false;
        return true;
    }
    TiXmlDocument* document = m_document->getDocument();
    TiXmlNode* first = document->FirstChild();
    TiXmlDeclaration* old = first ? first->ToDeclaration() : nullptr;
    if (old != nullptr) {
        // Version and standalone are kept, but the encoding has to change: the tree now holds
        // UTF-8, and a file still declared as GBK would be converted a second time at the next
        // load and garbled. TinyXML inserts a clone, so a local object is enough.
        TiXmlDeclaration declaration(old->Version(), "utf-8", old->Standalone());
        document->ReplaceChild(first, declaration);
    } else {
        // The declaration has to come before everything else in the file; without one, the next
        // load would read the saved UTF-8 as GBK.
        TiXmlDeclaration declaration("1.0", "utf-8", "");
        if (first != nullptr)
            document->InsertBeforeChild(first, declaration);
        else
            document->InsertEndChild(declaration);
    }
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    if (!document->Accept(&printer)) return false;
    if (!replaceFile(m_path, printer.Str())) return false;
    m_loaded = false;
    return true;
}
