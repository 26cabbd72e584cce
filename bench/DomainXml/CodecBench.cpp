// A command body of 512 device records through the codec, beside TinyXML alone
// parsing and printing the same text.

#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/CoreDomainXml.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <memory>
#include <string>

namespace {

// Builds the one input that all four benchmarks start from. The 512 records differ only in device
// ID, name, UUID and IP address, so every run works on the same text.
DomainVectorContainer<DeviceBaseInfo> makeDevices()
{
    std::vector<DeviceBaseInfo> devices(512);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        DeviceBaseInfo& d = devices[i];
        d.setDeviceId("1000" + std::to_string(i));
        d.setDeviceName("Camera " + std::to_string(i));
        // Counting up from a twelve-digit number keeps the last UUID group at twelve digits
        // without padding: record 511 ends in 100000000511.
        d.setUUID("6f1c2d3e-0000-4000-8000-" + std::to_string(100000000000 + i));
        d.setDeviceType(1);
        // The index is split over the last two octets to keep each within 0 to 255: record 300
        // gets 127.0.1.44.
        d.setDeviceIP("127.0." + std::to_string(i / 256) + "." + std::to_string(i % 256));
        d.setDevicePort(30001);
        d.setIPProtoVer(1);
        d.setUserID("admin");
        d.setManufacturerId("1");
        d.setManufacturerName("Maker");
        d.setProductModel("IPC-2000");
        d.setMACAddress("00:11:22:33:44:55");
        Version v;
        v.setHardwareVer("H1.0");
        v.setSoftwareVer("S2.3.4");
        d.setVersion(v);
        d.setCameraNum(1);
        ChannelInfo c;
        c.setLocalChannelID(1);
        c.setChannelName("front");
        d.setChannelInfoList({c});
        d.setState(4);
    }
    return DomainVectorContainer<DeviceBaseInfo>(devices);
}

// The factory's name for the container becomes the name of the root element, from which decode
// later finds the type to create.
std::string encode(const DomainVectorContainer<DeviceBaseInfo>& list)
{
    std::string name;
    DomainFactory::getDomainName(list, name);
    SafePointer<DomainXmlNode> element;
    domainToXmlNode(name, &list, element);
    std::string text;
    DomainXmlNode::toXmlString(element, text);
    return text;
}

// Goes from text to node tree to record, creating the record from the root element's name. The
// text must come from encode: the cast at the end is unchecked and relies on that name giving a
// device container.
std::size_t decode(const std::string& text)
{
    SafePointer<DomainXmlNode> element;
    DomainXmlNode::fromXmlString(text, element);
    std::string name;
    element->getName(name);
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
    domainFromXmlNode(element, name, record.get());
    return static_cast<DomainVectorContainer<DeviceBaseInfo>&>(*record).elements.size();
}

void BM_CodecEncode512(benchmark::State& state)
{
    const DomainVectorContainer<DeviceBaseInfo> list = makeDevices();
    for (auto _ : state)
        benchmark::DoNotOptimize(encode(list));
}

void BM_CodecDecode512(benchmark::State& state)
{
    // Encoded once before the loop, so only decoding is timed.
    const std::string text = encode(makeDevices());
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(text));
}

void BM_CodecRoundTrip512(benchmark::State& state)
{
    const DomainVectorContainer<DeviceBaseInfo> list = makeDevices();
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(encode(list)));
}

// Baseline: TinyXML parses the same body and prints it again.
void BM_TinyXmlParsePrint512(benchmark::State& state)
{
    const std::string text = encode(makeDevices());
    for (auto _ : state) {
        // Declared inside the loop, so building and freeing the document tree count towards each
        // iteration.
        TiXmlDocument document;
        // With the encoding unknown, TinyXML settles it from a byte order mark or the XML
        // declaration.
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        TiXmlPrinter printer;
        printer.SetIndent("\t");
        document.Accept(&printer);
        benchmark::DoNotOptimize(printer.Size());
    }
}

} // namespace

BENCHMARK(BM_CodecEncode512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodecDecode512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodecRoundTrip512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXmlParsePrint512)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
