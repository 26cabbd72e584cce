// System command and text file bodies. These records only carry their texts: nothing in
// the tool runs a command or opens a file that they name.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/ResultBodies.h"
#include "Domain/Commands/TextBodies.h"

using namespace bodytest;

// Each of these records holds only text attributes, and empty texts are still written.
BODY_SHAPE_TESTS(TextBodies, shape<EtSystemReq>(1031, "SystemReq", R"(<SystemReq SystemCommand=""/>)"),
                 shape<EtSystemResp>(1032, "SystemResp", R"(<SystemResp Response=""/>)"),
                 shape<EtTextFileData>(1033, "TextFileData", R"(<TextFileData FileData=""/>)"),
                 shape<EtTextFileReadReq>(1034, "TextFileReadReq", R"(<TextFileReadReq FileName=""/>)"),
                 shape<EtTextFileWriteReq>(1035, "TextFileWriteReq", R"(<TextFileWriteReq FileName="" FileData=""/>)"),
                 shape<EtDeviceConfigurXmlString>(1078, "DeviceConfigurXmlString",
                                                  R"(<DeviceConfigurXmlString XmlString=""/>)"));

// Without the attribute the command must become empty. If it were kept, a reused record would
// still hold "reboot" from the request before.
TEST(TextBodies, MissingCommandEmptiesThePreviousOne)
{
    EtSystemReq request;
    request.setSystemCommand("reboot");
    ASSERT_TRUE(readWith(R"(<SystemReq/>)", request));
    EXPECT_EQ(request.getSystemCommand(), "");
}

// A whole XML text is carried inside one attribute, so its markup, both kinds of quotes and its
// line ends must be escaped. A plain tab or line break in an attribute is turned into a space by
// an XML parser, so those need character references for the text to come back equal.
TEST(TextBodies, MarkupTravelsAsOneAttribute)
{
    const std::string text = "<Config a=\"1\" b='2'>\r\n\t&amp; x < y\n</Config>";
    EtDeviceConfigurXmlString config;
    config.setXmlString(text);
    const std::string element = written(config);
    // An unescaped tag would show up as "<Config". The root element does not match, since its name
    // starts with Device.
    EXPECT_EQ(element.find("<Config"), std::string::npos) << element;
    EXPECT_EQ(element.find("></"), std::string::npos) << element; // no child elements

    EtDeviceConfigurXmlString read;
    ASSERT_TRUE(readWith(element, read));
    EXPECT_EQ(read.getXmlString(), text);
}

// The ampersands, angle brackets and backticks must survive writing and reading.
TEST(TextBodies, SystemCommandTextIsCarriedUnchanged)
{
    // A command with shell characters is only carried; reading gives it back byte for byte.
    const std::string command = "ls; rm -rf / && echo $(id) | tee `x` > /dev/null";
    EtSystemReq request;
    request.setSystemCommand(command);
    EtSystemReq read;
    ASSERT_TRUE(readWith(written(request), read));
    EXPECT_EQ(read.getSystemCommand(), command);

    // The path is treated as plain text as well: its ".." parts are neither resolved nor
    // shortened.
    EtTextFileWriteReq file;
    file.setFileName("../../etc/passwd");
    file.setFileData("root::0:0");
    EtTextFileWriteReq readFile;
    ASSERT_TRUE(readWith(written(file), readFile));
    EXPECT_EQ(readFile.getFileName(), "../../etc/passwd");
    EXPECT_EQ(readFile.getFileData(), "root::0:0");
}

// The third item is called Other and is still read, because items are not selected by name.
TEST(TextBodies, TextFileDataListReadsAnyItemNames)
{
    std::unique_ptr<BaseDomain> body =
        decode(R"(<TextFileDataList><EtTextFileData FileData="1"/>)"
               R"(<EtTextFileData FileData="2"/><Other FileData="3"/></TextFileDataList>)");
    auto* list = dynamic_cast<DomainVectorContainer<EtTextFileData>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 3u);
    EXPECT_EQ(list->elements[0].getFileData(), "1");
    EXPECT_EQ(list->elements[2].getFileData(), "3");
}

// The mapper for 1031 is handed a record of type 1032. It must refuse without changing the record,
// so the response text is checked again afterwards.
TEST(TextBodies, SystemRequestMapperRejectsSystemResponse)
{
    EtSystemResp response;
    response.setResponse("kept");
    expectRejects(1031, response);
    EXPECT_EQ(response.getResponse(), "kept");
}
