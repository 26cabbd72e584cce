// Every method of the command catalogue (and every sending operation of the image-sensor
// controller) against the emulated device: the command number sent, the request's bodies in
// order with their fixed and given values, the record the request ends with, the response the
// session waits for, the reply body taken, and the answers for success, for a device's non-zero
// result and for a reply without the wanted body.

#include "CatalogueTable.h"
#include "SessionFixture.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SensorController.h"

#include <tinyxml.h>

#include <set>
#include <sstream>

namespace {

using namespace sdk_test;
using catalogue_test::Prepared;
using catalogue_test::Row;

constexpr int kDeviceCode = 7;

// The element names of a request body, each followed by the attributes the row names.
struct SentElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
};

SentElement parseExpected(const std::string& text)
{
    std::istringstream in(text);
    SentElement e;
    in >> e.name;
    std::string pair;
    while (in >> pair) {
        const size_t eq = pair.find('=');
        e.attributes.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    return e;
}

std::vector<const TiXmlElement*> bodyElements(const TiXmlDocument& doc)
{
    std::vector<const TiXmlElement*> out;
    const TiXmlElement* root = doc.RootElement();
    for (const TiXmlElement* e = root != nullptr ? root->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement())
        out.push_back(e);
    return out;
}

std::string printElement(const TiXmlElement& e)
{
    TiXmlPrinter printer;
    e.Accept(&printer);
    return printer.Str();
}

class CatalogueFixture : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
        ASSERT_TRUE(controller.setSession(handle));
    }
    void TearDown() override
    {
        destroyDeviceSession(handle);
        SessionFixture::TearDown();
    }

    void script(const Row& row, const Prepared& p, int code, bool withBody, bool withResult = true)
    {
        emu::ScriptedReply reply;
        reply.resultCode = code;
        reply.withResult = withResult;
        reply.bodyXml = withBody ? p.replyBody + "\n" : "";
        reply.responseCommand = row.response != 0 ? row.response : row.command + 1;
        device.setReply(row.command, reply);
        device.clearReceived();
    }

    // The one command the call sent; checks its number and bodies.
    void expectSent(const Row& row, const Prepared& p)
    {
        const auto all = device.received();
        ASSERT_EQ(all.size(), 1u) << "one command per call";
        EXPECT_EQ(all[0].head.commandId, row.command);
        TiXmlDocument doc;
        doc.Parse(all[0].body.c_str());
        const auto elements = bodyElements(doc);
        std::vector<std::string> names, expectedNames;
        for (const TiXmlElement* e : elements)
            names.push_back(e->ValueStr());
        for (const std::string& s : row.sent)
            expectedNames.push_back(parseExpected(s).name);
        ASSERT_EQ(names, expectedNames) << all[0].body;
        for (size_t i = 0; i < row.sent.size(); ++i) {
            for (const auto& attribute : parseExpected(row.sent[i]).attributes) {
                const char* value = elements[i]->Attribute(attribute.first.c_str());
                EXPECT_EQ(value != nullptr ? value : "(missing)", attribute.second)
                    << names[i] << "@" << attribute.first;
            }
        }
        if (!p.sentRecord.empty()) {
            ASSERT_FALSE(elements.empty());
            EXPECT_EQ(catalogue_test::canonical(printElement(*elements.back())), p.sentRecord);
        }
    }

    int handle = 0;
    RemoteSensorController controller;
};

class CommandTable : public CatalogueFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(CommandTable, SendsTakesAndAnswers)
{
    const Row& row = GetParam();
    const std::vector<std::string> missing = catalogue_test::missingMappers(row);
    if (!missing.empty()) {
        std::string names;
        for (const std::string& n : missing)
            names += " " + n;
        GTEST_SKIP() << row.method << ": no mapper yet for" << names;
    }
    const Prepared p = row.prepare();
    const bool hasOutput = row.reply != nullptr;
    // Without a row in the command-response table no reply can answer the request.
    const bool unanswerable = row.response == 0;
    std::string taken;

    {
        SCOPED_TRACE("success");
        script(row, p, 0, true);
        EXPECT_EQ(p.call(controller, taken), unanswerable ? SDKResult::kNotInResponseTable : 0);
        expectSent(row, p);
        if (hasOutput && !unanswerable) {
            EXPECT_NE(p.expectedTaken, p.untouched) << "the sample must differ from a new output";
            EXPECT_EQ(taken, p.expectedTaken);
        }
    }
    {
        SCOPED_TRACE("device result");
        script(row, p, kDeviceCode, true);
        EXPECT_EQ(p.call(controller, taken), unanswerable ? SDKResult::kNotInResponseTable : kDeviceCode);
        expectSent(row, p);
        if (hasOutput) {
            EXPECT_EQ(taken, p.untouched);
        }
    }
    {
        SCOPED_TRACE("missing reply body");
        // A method with an output needs its record; one without needs the result.
        script(row, p, 0, false, hasOutput);
        EXPECT_EQ(p.call(controller, taken), unanswerable ? SDKResult::kNotInResponseTable : SDKResult::kNoMatchingReply);
        if (hasOutput) {
            EXPECT_EQ(taken, p.untouched);
        }
    }
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.method; }

INSTANTIATE_TEST_SUITE_P(Catalogue, CommandTable, ::testing::ValuesIn(catalogue_test::catalogueRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Sensor, CommandTable, ::testing::ValuesIn(catalogue_test::sensorRows()), rowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CommandTable);

TEST(CommandTableShape, EightyOneMethodsOverEightyCommands)
{
    std::set<std::string> methods;
    std::set<int32_t> commands;
    for (const Row& row : catalogue_test::catalogueRows()) {
        methods.insert(row.method);
        commands.insert(row.command);
    }
    EXPECT_EQ(methods.size(), 81u);
    EXPECT_EQ(commands.size(), 80u);
}

} // namespace
