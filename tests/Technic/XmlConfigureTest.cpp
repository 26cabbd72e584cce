/*
 * Checks how XML settings files are loaded, searched and saved. A load settles the text encoding,
 * brings the text to UTF-8 and keeps a TinyXML document, whose elements the node class then
 * searches for children and attributes. A save that succeeds leaves the object unloaded; one that
 * fails keeps it loaded, so it can be tried again. The mode given to load decides whether save
 * writes: with 1 the file stays as it was, with 2 or 3 it is written anew.
 */
#include "Technic/XmlConfigure.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include "TempDir.h"

namespace {

// "中文" in GBK and in UTF-8.
const std::string kGbkWord = "\xD6\xD0\xCE\xC4";
// Six bytes here against four in GBK, so a title left in the wrong encoding cannot compare equal.
const std::string kUtf8Word = "\xE4\xB8\xAD\xE6\x96\x87";

// The title's bytes go in as given, so the caller decides which encoding the file really has,
// whatever the declaration says. An empty declaration leaves an empty first line.
std::string settings(const std::string& declaration, const std::string& title, const std::string& lineEnd = "\n") {
    return declaration + lineEnd + "<Configure name=\"root\">" + lineEnd +
           "  <Configure name=\"Configure\" LanguageType=\"2\" Title=\"" + title + "\"/>" + lineEnd + "</Configure>" +
           lineEnd;
}

// Reads the title through the same child search that callers use. A miss comes back as a marker
// text, so a failed comparison shows which step found nothing.
std::string titleOf(XmlConfigure& cfg) {
    XmlConfigureNode root(cfg.getDocument()->getRoot(), cfg.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> node;
    if (!root.findChild("Configure", node)) return "<not found>";
    const char* title = node->getElement()->Attribute("Title");
    return title ? title : "<no title>";
}

}  // namespace

TEST(XmlConfigure, EncodingIsTakenFromTheDeclaration) {
    TempDir dir;
    // A byte-order mark outranks the declaration: the last case names GBK, yet its UTF-8 bytes
    // must come through unchanged. With neither mark nor declaration the bytes are read as GBK,
    // while a declaration that names no encoding means UTF-8.
    struct Case {
        std::string declaration;
        std::string stored;  // the title's bytes in the file
        bool loads;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"utf8\"?>", kUtf8Word, true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", kUtf8Word, true},
        {"<?xml version=\"1.0\"?>", kUtf8Word, true},  // no encoding named: UTF-8
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?>", kGbkWord, true},
        {"<!-- no declaration -->", kGbkWord, true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", kUtf8Word, true},  // byte-order mark: UTF-8
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?>", kUtf8Word, true},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("c.xml");
        TempDir::write(path, settings(c.declaration, c.stored, "\r\n"));
        XmlConfigure cfg;
        ASSERT_EQ(cfg.load(path, 1), c.loads) << c.declaration;
        EXPECT_TRUE(cfg.isLoaded());
        // The expected title is UTF-8 in every case, since the loaded document holds UTF-8 however
        // the file was stored.
        EXPECT_EQ(titleOf(cfg), kUtf8Word) << c.declaration;
    }
}

TEST(XmlConfigure, AsciiWithoutDeclarationLoadsLikeDeclaredUtf8) {
    TempDir dir;
    // Plain ASCII has the same bytes in GBK and UTF-8, so the reading chosen for a file without a
    // declaration makes no difference here.
    TempDir::write(dir.file("a.xml"), settings("", "plain"));
    TempDir::write(dir.file("b.xml"), settings("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "plain"));
    XmlConfigure a, b;
    ASSERT_TRUE(a.load(dir.file("a.xml"), 1));
    ASSERT_TRUE(b.load(dir.file("b.xml"), 1));
    EXPECT_EQ(titleOf(a), "plain");
    EXPECT_EQ(titleOf(b), "plain");
}

TEST(XmlConfigure, LoadFailures) {
    TempDir dir;
    // Well-formed XML is not enough: the root has to be a Configure element that carries a name
    // attribute.
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"white space only", "  \n\t \n"},
        {"not XML", "<Configure name=\"x\">"},
        {"root of another name", "<Settings name=\"x\"/>"},
        {"root without name", "<Configure other=\"x\"/>"},
        {"no element", "<!-- only a comment -->"},
    };
    for (const Case& c : cases) {
        TempDir::write(dir.file("f.xml"), c.content);
        XmlConfigure cfg;
        EXPECT_FALSE(cfg.load(dir.file("f.xml"), 2)) << c.what;
        EXPECT_FALSE(cfg.isLoaded()) << c.what;
        // Mode 2 was asked for, so finding mode 1 and an empty path shows that a failed load
        // leaves neither of its arguments behind.
        EXPECT_EQ(cfg.getMode(), 1);
        EXPECT_EQ(cfg.getPath(), "");
    }
    XmlConfigure missing;
    EXPECT_FALSE(missing.load(dir.file("missing.xml"), 1));
    XmlConfigure emptyName;  // an empty attribute value is enough
    TempDir::write(dir.file("e.xml"), "<Configure name=\"\"/>");
    EXPECT_TRUE(emptyName.load(dir.file("e.xml"), 1));
}

TEST(XmlConfigure, ReadOnlyLoadSavesNothing) {
    TempDir dir;
    const std::string original = settings("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "x", "\r\n");
    TempDir::write(dir.file("c.xml"), original);
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(dir.file("c.xml"), 1));
    // Save answers true and unloads although it writes nothing. The file has CR LF line ends,
    // which a real save would turn into plain line feeds, so equal bytes prove it was not
    // rewritten.
    EXPECT_TRUE(cfg.save());
    EXPECT_FALSE(cfg.isLoaded());
    EXPECT_EQ(TempDir::read(dir.file("c.xml")), original);
    XmlConfigure never;
    // Without a load there is nothing to write, and that counts as success too.
    EXPECT_TRUE(never.save());
}

TEST(XmlConfigure, GbkFileIsSavedAsUtf8WithTabsAndLineFeeds) {
    TempDir dir;
    const std::string path = dir.file("c.xml");
    TempDir::write(path, settings("<?xml version=\"1.0\" encoding=\"GB2312\"?>", kGbkWord, "\r\n"));
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(path, 2));
    XmlConfigureNode root(cfg.getDocument()->getRoot(), cfg.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> node;
    ASSERT_TRUE(root.findChild("Configure", node));
    // The change goes straight into the loaded document, which is what save writes out. The nodes
    // point into that document, so they are used only while it is loaded.
    node->getElement()->SetAttribute("LanguageType", 1);
    ASSERT_TRUE(cfg.save());
    EXPECT_FALSE(cfg.isLoaded());
    EXPECT_TRUE(cfg.save());  // nothing more to write
    // The declaration has to change along with the bytes: if it still named GB2312, the next load
    // would convert text that is already UTF-8. Indents become tabs and CR LF becomes a line feed.
    EXPECT_EQ(TempDir::read(path),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
              "<Configure name=\"root\">\n"
              "\t<Configure name=\"Configure\" LanguageType=\"1\" Title=\"" + kUtf8Word + "\" />\n"
              "</Configure>\n");
    XmlConfigure again;
    ASSERT_TRUE(again.load(path, 1));
    EXPECT_EQ(titleOf(again), kUtf8Word);
    EXPECT_FALSE(TempDir::exists(path + ".tmp"));
}

TEST(XmlConfigure, SaveAddsADeclarationWhenTheFileHadNone) {
    TempDir dir;
    const std::string path = dir.file("c.xml");
    // All on one line, so the line breaks and the tab expected below can come only from save.
    TempDir::write(path, "<Configure name=\"root\"><Configure name=\"Configure\"/></Configure>");
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(path, 3));
    ASSERT_TRUE(cfg.save());
    EXPECT_EQ(TempDir::read(path),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
              "<Configure name=\"root\">\n"
              "\t<Configure name=\"Configure\" />\n"
              "</Configure>\n");
}

TEST(XmlConfigure, FailedSaveKeepsTheOldFileAndTheLoadedState) {
    TempDir dir;
    const std::string path = dir.file("c.xml");
    const std::string original = settings("", "x");
    TempDir::write(path, original);
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(path, 2));
    // A folder where the new file would be written makes the write fail (also for root).
    const std::string blocker = path + ".tmp" + std::to_string(static_cast<long>(getpid()));
    ASSERT_EQ(mkdir(blocker.c_str(), 0700), 0);
    EXPECT_FALSE(cfg.save());
    EXPECT_TRUE(cfg.isLoaded());
    // The new text goes to a separate file first, so a failure there comes before the old file is
    // touched.
    EXPECT_EQ(TempDir::read(path), original);
    EXPECT_TRUE(TempDir::exists(blocker));
    rmdir(blocker.c_str());
    // The same object saves without a new load, because the failed try kept its document.
    EXPECT_TRUE(cfg.save());
    EXPECT_FALSE(cfg.isLoaded());
    // The original had no declaration and the saved file gets one, so the two must differ.
    EXPECT_NE(TempDir::read(path), original);
}

// The search starts at the first child with the tag Configure, goes on through the following
// siblings whatever their tag, and stops at the first one without a name attribute. Here it looks
// at "first" and "later" and then meets the nameless element, so "afterGap" is never reached
// although it exists.
TEST(XmlConfigureNode, FindChildRules) {
    TempDir dir;
    TempDir::write(dir.file("c.xml"),
                   "<Configure name=\"root\">"
                   "<Before name=\"early\"/>"
                   "<Configure name=\"first\"/>"
                   "<Other name=\"later\"/>"
                   "<Configure/>"
                   "<Configure name=\"afterGap\"/>"
                   "</Configure>");
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(dir.file("c.xml"), 1));
    XmlConfigureNode root(cfg.getDocument()->getRoot(), cfg.getDocument()->getDocument());
    struct Case {
        const char* name;
        bool found;
        const char* tag;
    } cases[] = {
        {"first", true, "Configure"},
        {"later", true, "Other"},    // any name after the first "Configure" child
        {"early", false, nullptr},   // before the first "Configure" child: never found
        {"afterGap", false, nullptr},  // the search ends at a child without "name"
        {"missing", false, nullptr},
    };
    for (const Case& c : cases) {
        // A new pointer for each case, so a null after a miss shows that the search stored
        // nothing.
        SafePointer<XmlConfigureNode> out;
        EXPECT_EQ(root.findChild(c.name, out), c.found) << c.name;
        if (c.found)
            EXPECT_STREQ(out->getElement()->Value(), c.tag);
        else
            EXPECT_EQ(out.get(), nullptr);
    }
    // A node may stand on no element at all; a search on it just finds nothing.
    XmlConfigureNode none(nullptr, nullptr);
    SafePointer<XmlConfigureNode> out;
    EXPECT_FALSE(none.findChild("first", out));
}

TEST(XmlConfigureNode, FirstConfigureChildWithoutNameEndsTheSearch) {
    TempDir dir;
    // The nameless child is both where the search starts and where it stops, so "x" right after it
    // is never compared.
    TempDir::write(dir.file("c.xml"), "<Configure name=\"r\"><Configure/><Configure name=\"x\"/></Configure>");
    XmlConfigure cfg;
    ASSERT_TRUE(cfg.load(dir.file("c.xml"), 1));
    XmlConfigureNode root(cfg.getDocument()->getRoot(), cfg.getDocument()->getDocument());
    SafePointer<XmlConfigureNode> out;
    EXPECT_FALSE(root.findChild("x", out));
}

TEST(XmlConfigureNode, GetIntAttribute) {
    TiXmlElement element("Configure");
    element.SetAttribute("LanguageType", "2");
    element.SetAttribute("Word", "abc");
    // The number is read as atoi would: leading blanks are skipped and reading stops at the first
    // character that does not fit, giving -7 here and 0 for "abc".
    element.SetAttribute("Lead", " -7x");
    XmlConfigureNode node(&element, nullptr);
    int value = 99;
    EXPECT_TRUE(node.getIntAttribute("LanguageType", &value));
    EXPECT_EQ(value, 2);
    // True means only that the attribute exists, not that its text is a number.
    EXPECT_TRUE(node.getIntAttribute("Word", &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(node.getIntAttribute("Lead", &value));
    EXPECT_EQ(value, -7);
    value = 99;
    EXPECT_FALSE(node.getIntAttribute("Missing", &value));
    // A missing attribute still sets the output to 0, so a caller's default has to be put in after
    // the call, not before.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(node.getIntAttribute("Missing", nullptr));
    // The output pointer may be null when the caller only wants to know whether the attribute is
    // there.
    EXPECT_TRUE(node.getIntAttribute("LanguageType", nullptr));
    XmlConfigureNode none(nullptr, nullptr);
    value = 99;
    EXPECT_FALSE(none.getIntAttribute("LanguageType", &value));
    // Without an element the output is left alone, unlike the missing attribute above, which sets
    // it to 0.
    EXPECT_EQ(value, 99);
}
