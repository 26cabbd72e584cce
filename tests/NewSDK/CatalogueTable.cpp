/*
 * Builds two tables of test rows, one for BaseController methods and one for SensorController
 * methods. A row pairs a method with its command numbers, the records it should send, the name of
 * the record that answers it, and a function that prepares the samples. The factories reads,
 * writes, readsValue and sendsOnly make those functions: when run, one fills records with sample
 * values, prints them through the registered mappers, and returns a Prepared with the expected
 * texts and a closure that makes the call. Results are held as printed element text, so records
 * need no comparison of their own. Building a table stores functions; the samples come into being
 * when a row's function runs.
 */
#include "CatalogueTable.h"

#include "MapperRoundTrip.h"

#include "communication/CredentialScrambler.h"
#include "Domain/Commands/DeviceSystemBodies.h"
#include "Domain/Commands/DisplayBodies.h"
#include "Domain/Commands/ImageBodies.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/HardwareCapability.h"
#include "Domain/HostNetwork.h"
#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/CmsRegistrationRecords.h"
#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/LiveVideoLayout.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/PtzRecords.h"
#include "Domain/Records/RS485Device.h"
#include "Domain/Records/RecordParams.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/TimeRebootRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "NewSDK/SensorController.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <type_traits>

namespace catalogue_test {

namespace {

template <class T>
using List = std::vector<T>;

// The shape of a read: the method fills the second argument and returns its int result, which the
// closures below pass on unchanged.
template <class T>
using Reader = std::function<int(BaseController&, T&)>;

template <class T>
using Writer = std::function<int(BaseController&, const T&)>;

constexpr int kReplyOffset = 10; // the reply samples' values start after this
constexpr int kInputOffset = 50; // the request samples' values start after this
// Keeps the two items of a filled list apart, so that a lost, doubled or swapped item shows in the
// printed text. With the three offsets in use, the items of a reply start from 10 and 33, those of
// a request from 50 and 73, and those of a starting output from 80 and 103.
constexpr int kSecondItemOffset = 23;
// An output starts filled from this offset: a value that a failed read would change, whether it
// cleared the output, made it new or took part of a reply into it.
constexpr int kStartOffset = 80;

// Takes a single record. For a vector, the overload below is more specialised and wins, so a
// factory can call fill without knowing whether it holds a record or a list; print and readInto
// are split in the same way.
template <class T>
void fill(T& record, int offset)
{
    mapper_round_trip::fillDistinct(record, offset);
}

// Replaces whatever the list held with two new items. Two is the smallest number that can show a
// mistake in the order of items or a reader that stops after the first.
template <class T>
void fill(List<T>& list, int offset)
{
    list.assign(2, T());
    fill(list[0], offset);
    fill(list[1], offset + kSecondItemOffset);
}

// Gives the same starting content for a given type on each call, which lets getHostNetwork's row
// print it once for the untouched text and build it again inside the call.
template <class T>
T startingOutput()
{
    T out;
    fill(out, kStartOffset);
    return out;
}

// The value a method that hands back one value starts from.
template <class Value>
Value startingValue()
{
    // The choice has to be made at compile time: neither return statement would compile for the
    // other kind of type. A number starts at -4242 and a text at a phrase that no sample in the
    // tables uses, so a value left alone can be told from one that was read.
    if constexpr (std::is_same<Value, std::string>::value)
        return "value before the call";
    else
        return static_cast<Value>(-4242);
}

template <class T>
std::string print(const T& record)
{
    return printed(record);
}

// A plain vector is not a BaseDomain, so it is copied into a container that is one; the element
// printed is then the list element that the container's mapper writes.
template <class T>
std::string print(const List<T>& list)
{
    return printed(DomainVectorContainer<T>(list));
}

// Reads an element text into a record or a list through the record's mapper.
bool readElement(const std::string& text, BaseDomain& record)
{
    // Both steps must succeed: the text has to parse into a node, and the record's mapper has to
    // accept that node. The && keeps the mapper from being called with a node that was not made.
    SafePointer<DomainXmlNode> node;
    std::string name;
    return DomainXmlNode::fromXmlString(text, node) && domainFromXmlNode(node, name, &record);
}

template <class T>
bool readInto(const std::string& text, T& record)
{
    return readElement(text, record);
}

// Reads into a container first and copies its elements over after success, so a text that cannot
// be read leaves the caller's list as it was. On success the old items are replaced, not added to.
template <class T>
bool readInto(const std::string& text, List<T>& list)
{
    DomainVectorContainer<T> container;
    if (!readElement(text, container))
        return false;
    list = container.elements;
    return true;
}

// A method with a record or list output; the credentials of PPPoE and DDNS travel scrambled
// (onTheWire) and are handed over unscrambled (fromTheWire).
template <class Out>
std::function<Prepared()> reads(Reader<Out> call, std::function<void(Out&)> onTheWire = nullptr,
                                std::function<void(Out&)> fromTheWire = nullptr)
{
    // The three functions are captured by value, because the returned function is stored in a
    // static table and runs long after the arguments of reads are gone.
    return [call, onTheWire, fromTheWire] {
        Out sample;
        fill(sample, kReplyOffset);
        // The reply is the sample as the device would send it. Where onTheWire is given, the
        // credentials are scrambled here, before printing, so that replyBody carries the scrambled
        // form.
        Out reply = sample;
        if (onTheWire)
            onTheWire(reply);
        Prepared p;
        p.replyBody = print(reply);
        // Works out, from an element text alone, what the method should hand over: read the
        // element, undo the wire form if there is one, print again. For PPPoE the user name goes
        // through encryptString into the body and through decryptString here, so the result shows
        // it in plain form.
        p.takenFrom = [fromTheWire](const std::string& element) {
            Out out;
            // An unreadable element gives a marker in brackets instead of an empty text, so it
            // cannot pass for a printed record.
            if (!readInto(element, out))
                return std::string("(unreadable)");
            if (fromTheWire)
                fromTheWire(out);
            return print(out);
        };
        // The expectation comes from the printed reply and not from the sample in memory. A field
        // that the mapper does not carry is therefore missing from the expected text as well, and
        // does not count against the controller method.
        p.expectedTaken = p.takenFrom(p.replyBody);
        // A record of flags only fills alike from any offset: it starts new instead.
        Out start = startingOutput<Out>();
        if (print(start) == p.expectedTaken)
            start = Out();
        // Has to follow the replacement above, so that the text describes the output the call
        // really starts from.
        p.untouched = print(start);
        // The closure keeps its own copy of start, and the copy into out is made anew for each
        // call. One Prepared can thus be called several times, and a later call does not see what
        // an earlier one read. The output is printed whatever the result, so that a failed call
        // can be held against the untouched text.
        p.call = [call, start](BaseController& c, std::string& taken) {
            Out out = start;
            const int result = call(c, out);
            taken = print(out);
            return result;
        };
        return p;
    };
}

// A method that writes a record or list; what goes out is sent(input).
template <class In, class Sent = In>
std::function<Prepared()> writes(Writer<In> call, std::function<Sent(const In&)> sent = nullptr)
{
    // Without a sent function, the record should go out as it was handed in. With one, the
    // expected text is made from the same input by a separate route: wrapped into a list, or with
    // its credentials scrambled.
    return [call, sent] {
        In input;
        fill(input, kInputOffset);
        Prepared p;
        if (sent)
            p.sentRecord = print(sent(input));
        else
            p.sentRecord = print(input);
        // The second parameter is left unnamed because a write has no output to report; taken
        // stays as the caller passed it.
        p.call = [call, input](BaseController& c, std::string&) { return call(c, input); };
        return p;
    };
}

// A method that hands back one value (a text or a number) of a reply record.
template <class Record, class Value>
std::function<Prepared()> readsValue(Reader<Value> call, std::function<Value(const Record&)> value,
                                     std::function<void(Record&)> shape = nullptr)
{
    // Unlike reads, the record stays hidden inside the controller method and one value comes out
    // of it. The value function names the field that is expected, and texts and numbers are both
    // compared in streamed form.
    return [call, value, shape] {
        Record reply;
        fill(reply, kReplyOffset);
        // Runs after the fill so that it can replace a filled value. sensorNumber uses it to put a
        // number into a text field.
        if (shape)
            shape(reply);
        Prepared p;
        p.replyBody = print(reply);
        p.takenFrom = [value](const std::string& element) {
            Record record;
            if (!readInto(element, record))
                return std::string("(unreadable)");
            std::ostringstream text;
            text << value(record);
            return text.str();
        };
        // Goes through print and read before the value is taken, so the expectation is what the
        // mapper delivers. In a sensorNumber row the body carries the text 42, it is read back,
        // atoi makes 42 of it, and the expected text is "42".
        p.expectedTaken = p.takenFrom(p.replyBody);
        // Must be the same word that the call below reports when the value did not move.
        p.untouched = "unchanged";
        p.call = [call](BaseController& c, std::string& taken) {
            // The value is streamed before and after the call and the two texts are compared. A
            // number starts as "-4242"; a reply of 42 gives "42", which differs and is reported,
            // while a method that leaves it alone gives "unchanged". A reply equal to the starting
            // value would also be reported as unchanged, so samples must avoid it.
            Value out = startingValue<Value>();
            std::ostringstream before;
            before << out;
            const int result = call(c, out);
            std::ostringstream after;
            after << out;
            taken = after.str() == before.str() ? "unchanged" : after.str();
            return result;
        };
        return p;
    };
}

// A method that sends fixed bodies only, or a value in a body of its own.
std::function<Prepared()> sendsOnly(std::function<int(BaseController&)> call, std::function<std::string()> sent = nullptr)
{
    // The sent function runs when the row is prepared, not when the table is built. If it is not
    // given, sentRecord keeps the value a new Prepared has, and the row's list of sent records is
    // what describes the request.
    return [call, sent] {
        Prepared p;
        if (sent)
            p.sentRecord = sent();
        p.call = [call](BaseController& c, std::string&) { return call(c); };
        return p;
    };
}

// Serves the methods that take a single record but send it inside a list element, such as
// setHostNetworks and setSVCStreamParams.
template <class T>
List<T> one(const T& record)
{
    return List<T>{record};
}

using Convert = bool (*)(const std::string&, std::string&);

// A failed conversion puts a readable marker in place of the value. It then turns up in the
// printed record, where an empty or half-written field would be hard to trace back to the
// conversion.
std::string converted(Convert how, const std::string& text)
{
    std::string out;
    return how(text, out) ? out : "(" + text + " not converted)";
}

// Converts the user name and the password and leaves the other fields alone. The direction is the
// caller's choice, so scrambling and unscrambling cannot drift apart in which fields they cover.
void convertPPPoE(PPPoEParam& p, Convert how)
{
    p.setPPPoEUserName(converted(how, p.getPPPoEUserName()));
    p.setPPPoEPassword(converted(how, p.getPPPoEPassword()));
}

void convertDDNS(DDNSParam& p, Convert how)
{
    p.setDDNSAccounts(converted(how, p.getDDNSAccounts()));
    p.setDDNSPassword(converted(how, p.getDDNSPassword()));
}

// These four fix the direction, so that each has the one-argument form that reads and scrambled
// expect.
void scramblePPPoE(PPPoEParam& p) { convertPPPoE(p, encryptString); }
void unscramblePPPoE(PPPoEParam& p) { convertPPPoE(p, decryptString); }
void scrambleDDNS(DDNSParam& p) { convertDDNS(p, encryptString); }
void unscrambleDDNS(DDNSParam& p) { convertDDNS(p, decryptString); }

// Works on a copy, because the input must stay in plain form: the same record is handed to the
// controller method, while the scrambled copy is printed as what should go out.
template <class T>
T scrambled(const T& record, void (*how)(T&))
{
    T copy(record);
    how(copy);
    return copy;
}

// The expression is pasted into the lambda, so it has to use the names c and out, or c and in for
// WRITES. A type with a comma outside round brackets would be split into two macro arguments. Rows
// that need a wire form, or a sent form different from the input, call reads or writes directly.
#define READS(Out, expr) reads<Out>([](BaseController& c, Out& out) { return expr; })
#define WRITES(In, expr) writes<In>([](BaseController& c, const In& in) { return expr; })

// The reply command of the rows whose method gets no record back. Two writing rows do not use it:
// setBlindAreaParams and setNVRTimeRebootParam name a reply command of their own.
constexpr int32_t kPlain = 10000;

} // namespace

// Finds the element name registered for the record's type, maps the record to a node, and writes
// the node as text. If a step fails the later ones are skipped and the result is empty.
std::string printed(const BaseDomain& record)
{
    std::string name, text;
    SafePointer<DomainXmlNode> node;
    if (!DomainFactory::getDomainName(record, name) || !domainToXmlNode(name, &record, node) ||
        !DomainXmlNode::toXmlString(node, text))
        return "";
    return text;
}

// Brings an element text into the form that printed gives, by reading it into a record and
// printing that record. Two texts that read into the same content come out equal, even if they
// were laid out differently. The failures before printing give different markers in brackets,
// which tell at which step it went wrong.
std::string canonical(const std::string& elementText)
{
    SafePointer<DomainXmlNode> node;
    std::string name;
    if (!DomainXmlNode::fromXmlString(elementText, node) || !node->getName(name))
        return "(no element)";
    // The element's own name decides which record type is made, so the caller need not know the
    // type. The unique_ptr takes ownership and frees the record on the early returns too.
    std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
    if (!record)
        return "(no record for " + name + ")";
    if (!domainFromXmlNode(node, name, record.get()))
        return "(unreadable " + name + ")";
    return printed(*record);
}

// Checks a row's record names against the registry without calling the controller. An empty result
// means that a mapper can be made for each name; a name that occurs twice in the row and has no
// mapper is listed twice.
std::vector<std::string> missingMappers(const Row& row)
{
    std::vector<std::string> names;
    // A sent entry starts with the element name, and attributes may follow after a space:
    // "ChannelId Id=7" gives "ChannelId". For "DeviceTime" there is no space, find returns npos,
    // and substr keeps the whole text.
    for (const std::string& sent : row.sent)
        names.push_back(sent.substr(0, sent.find(' ')));
    if (row.reply != nullptr)
        names.push_back(row.reply);
    std::vector<std::string> missing;
    const DomainRegistry& registry = DomainRegistry::instance();
    for (const std::string& name : names) {
        // A name may belong to a list or to a single element, and the list names are tried first.
        // The element names are searched when no list entry was found, so a list entry without a
        // mapper counts as missing at once.
        const DomainRegistry::Entry* entry = registry.byListName(name);
        if (entry == nullptr)
            entry = registry.byElementName(name);
        if (entry == nullptr || entry->makeMapper == nullptr)
            missing.push_back(name);
    }
    return missing;
}

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. A row holds the method's name, the request command, the reply command, the records
// sent in order, the reply record's name or nullptr, and the preparing function. The numbers in
// the sent texts must agree with the arguments in the lambda: a call with channel 7 goes with
// "ChannelId Id=7".
const std::vector<Row>& catalogueRows()
{
    static const std::vector<Row> rows = {
        // Device and system
        {"getHardwareCapability", 30003, 30004, {"ChannelId Id=7"}, "HardwareCapability",
         READS(HardwareCapability, c.getHardwareCapability(7, out))},
        {"getDeviceSummaryInfo", 30541, 30542, {"ChannelId Id=7"}, "DeviceSummaryInfo",
         READS(DeviceSummaryInfo, c.getDeviceSummaryInfo(7, out))},
        {"getDeviceId", 30521, 30522, {"ChannelId Id=7"}, "DeviceId",
         readsValue<DeviceId, std::string>([](BaseController& c, std::string& out) { return c.getDeviceId(7, out); },
                                           [](const DeviceId& r) { return r.getId(); })},
        {"getDeviceName", 30502, 30503, {"ChannelId Id=7"}, "DeviceName",
         readsValue<DeviceName, std::string>([](BaseController& c, std::string& out) { return c.getDeviceName(7, out); },
                                             [](const DeviceName& r) { return r.getName(); })},
        {"setDeviceName", 30520, kPlain, {"ChannelId Id=7", "DeviceName Name=Gate"}, nullptr,
         sendsOnly([](BaseController& c) { return c.setDeviceName(7, "Gate"); },
                   [] {
                       // The text has to match the argument of the call above, since sendsOnly
                       // keeps no input that both could share.
                       DeviceName name;
                       name.setName("Gate");
                       return printed(name);
                   })},
        {"getDeviceTime", 30507, 30508, {"ChannelId Id=7"}, "DeviceTime", READS(DeviceTime, c.getDeviceTime(7, out))},
        {"setDeviceTime", 30509, kPlain, {"ChannelId Id=7", "DeviceTime"}, nullptr,
         WRITES(DeviceTime, c.setDeviceTime(7, in))},
        {"getTimeZone", 30515, 30516, {"ChannelId Id=7"}, "TimeZoneParam", READS(TimeZoneParam, c.getTimeZone(7, out))},
        {"setTimeZone", 30517, kPlain, {"ChannelId Id=7", "TimeZoneParam"}, nullptr,
         WRITES(TimeZoneParam, c.setTimeZone(7, in))},
        {"getNTPParam", 32712, 32713, {"ChannelId Id=7"}, "NTPParam", READS(NTPParam, c.getNTPParam(7, out))},
        {"setNTPParam", 32714, kPlain, {"ChannelId Id=7", "NTPParam"}, nullptr, WRITES(NTPParam, c.setNTPParam(7, in))},
        {"getSystemLanguage", 30531, 30532, {"ChannelId Id=7"}, "LanguageId",
         readsValue<LanguageId, int32_t>([](BaseController& c, int32_t& out) { return c.getSystemLanguage(7, out); },
                                         [](const LanguageId& r) { return r.getId(); })},
        {"setSystemLanguage", 30533, kPlain, {"ChannelId Id=7", "LanguageId Id=2"}, nullptr,
         sendsOnly([](BaseController& c) { return c.setSystemLanguage(7, 2); },
                   [] {
                       // The id 2 occurs three times in this row, in the sent text, in the call
                       // and here, and has to be changed in all of them together.
                       LanguageId language;
                       language.setId(2);
                       return printed(language);
                   })},
        {"getDeviceSecurityParam", 33506, 33507, {"ChannelId Id=7"}, "DeviceSecurityParam",
         READS(DeviceSecurityParam, c.getDeviceSecurityParam(7, out))},
        {"setDeviceSecurityParam", 33508, kPlain, {"ChannelId Id=7", "DeviceSecurityParam"}, nullptr,
         WRITES(DeviceSecurityParam, c.setDeviceSecurityParam(7, in))},
        {"reboot", 18002, kPlain, {"ChannelId Id=7"}, nullptr, sendsOnly([](BaseController& c) { return c.reboot(7); })},
        {"restoreDefault", 18001, kPlain, {"ChannelId Id=7", "HoldTypeList"}, nullptr,
         sendsOnly([](BaseController& c) { return c.restoreDefault(7, {1}); },
                   [] {
                       // The list {1} repeats the call's argument; the sent text of the row gives
                       // the element name without its content.
                       EtHoldTypeList hold;
                       hold.setTypeList({1});
                       return printed(hold);
                   })},

        // Network
        {"getHostNetwork", 32504, 32505, {"ChannelId Id=7", "NetId Id=2", "IPProtoVer IPProtoVer=1", "AdapterType Type=1"},
         "HostNetworkList",
         [] {
             // Written out by hand because reads uses one type for reply and output, while here
             // the device answers with a list and the method hands over a single record. The reply
             // has two networks, filled from 10 and 33, and the first is the one expected.
             List<HostNetwork> reply;
             fill(reply, kReplyOffset);
             Prepared p;
             p.replyBody = print(reply);
             p.untouched = print(startingOutput<HostNetwork>());
             p.takenFrom = [](const std::string& element) {
                 List<HostNetwork> networks;
                 // The empty check must come before front(), which is undefined on an empty
                 // vector.
                 if (!readInto(element, networks) || networks.empty())
                     return std::string("(no host network)");
                 return print(networks.front());
             };
             p.expectedTaken = p.takenFrom(p.replyBody);
             p.call = [](BaseController& c, std::string& taken) {
                 // Starts from the same content that was printed into untouched, so an output the
                 // method leaves alone prints to that text.
                 HostNetwork out = startingOutput<HostNetwork>();
                 const int result = c.getHostNetwork(7, 2, 1, out);
                 taken = print(out);
                 return result;
             };
             return p;
         }},
        {"setHostNetworks", 32506, kPlain, {"ChannelId Id=7", "HostNetworkList"}, nullptr,
         writes<HostNetwork, List<HostNetwork>>([](BaseController& c, const HostNetwork& in) { return c.setHostNetworks(7, in); },
                                                one<HostNetwork>)},
        {"getPPPoEParam", 32716, 32717, {"ChannelId Id=7"}, "PPPoEParam",
         reads<PPPoEParam>([](BaseController& c, PPPoEParam& out) { return c.getPPPoEParam(7, out); }, scramblePPPoE,
                           unscramblePPPoE)},
        {"setPPPoEParam", 32718, kPlain, {"ChannelId Id=7", "PPPoEParam"}, nullptr,
         writes<PPPoEParam, PPPoEParam>([](BaseController& c, const PPPoEParam& in) { return c.setPPPoEParam(7, in); },
                            [](const PPPoEParam& in) { return scrambled(in, scramblePPPoE); })},
        {"getDDNSParam", 32701, 32702, {"ChannelId Id=7"}, "DDNSParam",
         reads<DDNSParam>([](BaseController& c, DDNSParam& out) { return c.getDDNSParam(7, out); }, scrambleDDNS,
                          unscrambleDDNS)},
        {"setDDNSParam", 32703, kPlain, {"ChannelId Id=7", "DDNSParam"}, nullptr,
         writes<DDNSParam, DDNSParam>([](BaseController& c, const DDNSParam& in) { return c.setDDNSParam(7, in); },
                           [](const DDNSParam& in) { return scrambled(in, scrambleDDNS); })},
        {"getUpnpServiceParam", 32732, 32733, {"ChannelId Id=7"}, "UpnpServiceParam",
         READS(UpnpServiceParam, c.getUpnpServiceParam(7, out))},
        {"setUpnpServiceParam", 32734, kPlain, {"ChannelId Id=7", "UpnpServiceParam"}, nullptr,
         WRITES(UpnpServiceParam, c.setUpnpServiceParam(7, in))},
        {"getMTUParam", 32512, 32513, {"ChannelId Id=7"}, "MTUParam", READS(MTUParam, c.getMTUParam(7, out))},
        {"setMTUParam", 32514, kPlain, {"ChannelId Id=7", "MTUParam"}, nullptr, WRITES(MTUParam, c.setMTUParam(7, in))},
        {"getNetworkPrivilegeInfo", 32746, 32747, {"ChannelId Id=7"}, "NetworkPrivilegeInfo",
         READS(NetworkPrivilegeInfo, c.getNetworkPrivilegeInfo(7, out))},
        {"setNetworkPrivilegeInfo", 32748, kPlain, {"ChannelId Id=7", "NetworkPrivilegeInfo"}, nullptr,
         WRITES(NetworkPrivilegeInfo, c.setNetworkPrivilegeInfo(7, in))},
        {"getCMSRegisterInfo", 32012, 32013, {"ChannelId Id=7"}, "CMSRegisterInfoParam",
         READS(CMSRegisterInfoParam, c.getCMSRegisterInfo(7, out))},
        {"setCMSRegisterInfo", 32014, kPlain, {"CMSRegisterInfoParam"}, nullptr,
         WRITES(CMSRegisterInfoParam, c.setCMSRegisterInfo(7, in))},

        // Streams, video and audio
        {"getAVStreamParams", 35008, 35009, {"ChannelId Id=-1", "StreamId Id=-1"}, "AVStreamParamList",
         READS(List<AVStreamParam>, c.getAVStreamParams(out))},
        {"setAVStreamParams", 35010, kPlain, {"ChannelId Id=-1", "StreamId Id=-1", "AVStreamParamList"}, nullptr,
         WRITES(List<AVStreamParam>, c.setAVStreamParams(in))},
        {"getSVCStreamParams", 35004, 35005, {"ChannelId Id=-1", "StreamId Id=-1"}, "CameraSVCStreamParamList",
         READS(List<CameraSVCStreamParam>, c.getSVCStreamParams(out))},
        {"setSVCStreamParams", 35006, kPlain, {"ChannelId Id=7", "StreamId Id=2", "SVCStreamParamList"}, nullptr,
         writes<SVCStreamParam, List<SVCStreamParam>>(
             [](BaseController& c, const SVCStreamParam& in) { return c.setSVCStreamParams(7, 2, in); }, one<SVCStreamParam>)},
        {"getROIInfoParams", 35011, 35012, {"ChannelId Id=-1", "StreamId Id=-1"}, "CameraROIInfoParamList",
         READS(List<CameraROIInfoParam>, c.getROIInfoParams(out))},
        {"setROIInfoParams", 35013, kPlain, {"ChannelId Id=7", "StreamId Id=2", "ROIInfoParamList"}, nullptr,
         WRITES(List<ROIInfoParam>, c.setROIInfoParams(7, 2, in))},
        {"getOSDUserParams", 35022, 35023, {"ChannelId Id=-1"}, "OSDUserParamList",
         READS(List<OSDUserParam>, c.getOSDUserParams(out))},
        {"setOSDUserParams", 35021, kPlain, {"ChannelId Id=-1", "OSDUserParamList"}, nullptr,
         WRITES(List<OSDUserParam>, c.setOSDUserParams(in))},
        {"getBlindAreaParams", 35046, 35047, {"ChannelId Id=-1", "OperatorType OperatorType=5"}, "BlindAreaParamList",
         READS(List<BlindAreaParam>, c.getBlindAreaParams(out))},
        {"setBlindAreaParams", 35046, 35047, {"ChannelId Id=-1", "OperatorType OperatorType=8", "BlindAreaParamList"},
         nullptr, WRITES(List<BlindAreaParam>, c.setBlindAreaParams(in))},
        {"getVideoOutSwitch", 35024, 35025, {"ChannelId Id=7"}, "VideoOutSwitchFlag",
         READS(EtVideoOutSwitchFlag, c.getVideoOutSwitch(7, out))},
        {"setVideoOutSwitch", 35026, kPlain, {"ChannelId Id=7", "VideoOutSwitchFlag"}, nullptr,
         WRITES(EtVideoOutSwitchFlag, c.setVideoOutSwitch(7, in))},
        {"getCameraDevices", 41263, 41264, {"ChannelId Id=-1"}, "CameraDeviceList",
         READS(List<CameraDevice>, c.getCameraDevices(out))},
        {"setCameraDevices", 41261, kPlain, {"ChannelId Id=-1", "CameraDeviceList"}, nullptr,
         WRITES(List<CameraDevice>, c.setCameraDevices(in))},
        {"getAudioProcessInfo", 35055, 35056, {"ChannelId Id=7"}, "AudioProcessInfo",
         READS(AudioProcessInfo, c.getAudioProcessInfo(7, out))},
        {"setAudioProcessInfo", 35057, kPlain, {"ChannelId Id=7", "AudioProcessInfo"}, nullptr,
         WRITES(AudioProcessInfo, c.setAudioProcessInfo(7, in))},
        {"getLoudhailerParams", 35040, 35041, {"ChannelId Id=-1"}, "LoudhailerParamList",
         READS(List<LoudhailerParam>, c.getLoudhailerParams(out))},
        {"setLoudhailerParams", 35042, kPlain, {"ChannelId Id=-1", "LoudhailerParamList"}, nullptr,
         WRITES(List<LoudhailerParam>, c.setLoudhailerParams(in))},
        {"getToneArmParams", 35037, 35038, {"ChannelId Id=-1"}, "ToneArmParamList",
         READS(List<ToneArmParam>, c.getToneArmParams(out))},
        {"setToneArmParams", 35039, kPlain, {"ChannelId Id=-1", "ToneArmParamList"}, nullptr,
         WRITES(List<ToneArmParam>, c.setToneArmParams(in))},

        // PTZ and serial ports
        {"getPTZParamEx", 33001, 33002, {"ChannelId Id=7"}, "PTZParamEx", READS(PTZParamEx, c.getPTZParamEx(7, out))},
        {"setPTZParamEx", 33003, kPlain, {"ChannelId Id=7", "PTZParamEx"}, nullptr,
         WRITES(PTZParamEx, c.setPTZParamEx(7, in))},
        {"getPTZKeyboardParam", 33004, 33005, {"ChannelId Id=7"}, "PTZKeyboardParam",
         READS(PTZKeyboardParam, c.getPTZKeyboardParam(7, out))},
        {"setPTZKeyboardParam", 33006, kPlain, {"ChannelId Id=7", "PTZKeyboardParam"}, nullptr,
         WRITES(PTZKeyboardParam, c.setPTZKeyboardParam(7, in))},
        {"getRS485Devices", 33007, 33008, {"ChannelId Id=7", "ComId ComId=-1"}, "RS485DeviceList",
         READS(List<RS485Device>, c.getRS485Devices(7, out))},
        {"setRS485Devices", 33009, kPlain, {"ChannelId Id=7", "ComId ComId=-1", "RS485DeviceList"}, nullptr,
         WRITES(List<RS485Device>, c.setRS485Devices(7, in))},
        {"getRS232Params", 33013, 33014, {"ChannelId Id=7", "ComId ComId=-1"}, "RS232ParamList",
         READS(List<RS232Param>, c.getRS232Params(7, out))},
        {"setRS232Params", 33015, kPlain, {"ChannelId Id=7", "ComId ComId=-1", "RS232ParamList"}, nullptr,
         WRITES(List<RS232Param>, c.setRS232Params(7, in))},

        // Alarms
        {"getIOAlarmEvents", 31502, 31503, {"ChannelId Id=7", "AlarmSourceID Id=-1"}, "IOAlarmEventList",
         READS(List<IOAlarmEvent>, c.getIOAlarmEvents(7, out))},
        {"setIOAlarmEvents", 31501, kPlain, {"ChannelId Id=7", "IOAlarmEventList"}, nullptr,
         WRITES(List<IOAlarmEvent>, c.setIOAlarmEvents(7, in))},
        {"getDiskAlarmEvents", 31517, 31518, {"ChannelId Id=7", "AlarmSourceID Id=-1"}, "DiskAlarmEventList",
         READS(List<DiskAlarmEvent>, c.getDiskAlarmEvents(7, out))},
        {"setDiskAlarmEvents", 31516, kPlain, {"ChannelId Id=7", "DiskAlarmEventList"}, nullptr,
         WRITES(List<DiskAlarmEvent>, c.setDiskAlarmEvents(7, in))},
        {"getNetworkAlarmEvents", 31520, 31521, {"ChannelId Id=7", "AlarmSourceID Id=-1"}, "NetworkAlarmEventList",
         READS(List<NetworkAlarmEvent>, c.getNetworkAlarmEvents(7, out))},
        {"setNetworkAlarmEvents", 31519, kPlain, {"ChannelId Id=7", "NetworkAlarmEventList"}, nullptr,
         WRITES(List<NetworkAlarmEvent>, c.setNetworkAlarmEvents(7, in))},
        {"getMotionDetectEvents", 31505, 31506, {"ChannelId Id=-1"}, "MotionDetectEventList",
         READS(List<MotionDetectEvent>, c.getMotionDetectEvents(out))},
        {"setMotionDetectEvents", 31504, kPlain, {"MotionDetectEventList"}, nullptr,
         WRITES(List<MotionDetectEvent>, c.setMotionDetectEvents(in))},
        {"getIOAlarmOutActions", 31540, 31541, {"ChannelId Id=7", "AlarmActionID Id=-1"}, "IOAlarmOutActionParamList",
         READS(List<IOAlarmOutActionParam>, c.getIOAlarmOutActions(7, out))},
        {"setIOAlarmOutActions", 31539, kPlain, {"ChannelId Id=7", "IOAlarmOutActionParamList"}, nullptr,
         WRITES(List<IOAlarmOutActionParam>, c.setIOAlarmOutActions(7, in))},
        {"getSMTPAction", 31543, 31544, {"ChannelId Id=7"}, "SMTPActionParam",
         READS(SMTPActionParam, c.getSMTPAction(7, out))},
        {"setSMTPAction", 31542, kPlain, {"ChannelId Id=7", "SMTPActionParam"}, nullptr,
         WRITES(SMTPActionParam, c.setSMTPAction(7, in))},

        // Disks and recording
        {"getDiskParams", 31048, 31049, {"ChannelId Id=7", "DiskId Id=-1"}, "DiskParamList",
         READS(List<DiskParam>, c.getDiskParams(7, out))},
        {"setDiskParams", 31047, kPlain, {"ChannelId Id=7", "DiskId Id=-1", "DiskParamList"}, nullptr,
         WRITES(List<DiskParam>, c.setDiskParams(7, in))},
        {"getRecordPolicies", 31002, 31003, {"ChannelId Id=-1", "RecordMode RecordMode=3"}, "RecordPolicyList",
         READS(List<RecordPolicy>, c.getRecordPolicies(out, 3))},
        {"setRecordPolicies", 31001, kPlain, {"ChannelId Id=-1", "RecordPolicyList"}, nullptr,
         WRITES(List<RecordPolicy>, c.setRecordPolicies(in))},

        // Recorder
        {"getLiveVideoLayouts", 43010, 43011, {}, "LiveVideoLayoutList",
         READS(List<LiveVideoLayout>, c.getLiveVideoLayouts(out))},
        {"setLiveVideoLayouts", 43012, kPlain, {"LiveVideoLayoutList"}, nullptr,
         WRITES(List<LiveVideoLayout>, c.setLiveVideoLayouts(in))},
        {"getChannelAccessParams", 41257, 41258, {"ChannelId Id=-1"}, "ChannelAccessParamList",
         READS(List<ChannelAccessParam>, c.getChannelAccessParams(out))},
        {"setChannelAccessParams", 41255, kPlain, {"ChannelId Id=-1", "ChannelAccessParamList"}, nullptr,
         WRITES(List<ChannelAccessParam>, c.setChannelAccessParams(in))},
        {"getNVRTimeRebootParam", 43613, 43614, {}, "NVRTimeRebootParam",
         READS(NVRTimeRebootParam, c.getNVRTimeRebootParam(out))},
        {"setNVRTimeRebootParam", 43611, 43612, {"NVRTimeRebootParam"}, nullptr,
         WRITES(NVRTimeRebootParam, c.setNVRTimeRebootParam(in))},
    };
    return rows;
}

namespace {

// The closures receive a BaseController, but the sensor methods belong to SensorController. The
// cast to a reference throws std::bad_cast if the controller is of another type, so the sensor
// rows must be run with a SensorController.
SensorController& sensor(BaseController& c) { return dynamic_cast<SensorController&>(c); }

// The text comes back in the parameters field of an EtParameters record, so the expected value is
// that field after a round trip through the mapper.
std::function<Prepared()> sensorText(std::function<int(SensorController&, std::string&)> call)
{
    return readsValue<EtParameters, std::string>([call](BaseController& c, std::string& out) { return call(sensor(c), out); },
                                                 [](const EtParameters& r) { return r.getParameters(); });
}

std::function<Prepared()> sensorNumber(std::function<int(SensorController&, int32_t&)> call)
{
    // The number travels as text and is converted with atoi, which gives 0 for a text that does
    // not begin with a number. The reply is therefore shaped to hold "42" instead of the filled
    // sample text, which makes the expected value 42, away from both 0 and the start of -4242.
    return readsValue<EtParameters, int32_t>([call](BaseController& c, int32_t& out) { return call(sensor(c), out); },
                                             [](const EtParameters& r) { return std::atoi(r.getParameters().c_str()); },
                                             [](EtParameters& r) { r.setParameters("42"); });
}

// Gives sendsOnly no sent record, so what the command should carry is stated in the row's sent
// text alone, for example "Parameters Parameters=3 ChannelId=0" for setCurrentScheme(3).
std::function<Prepared()> sensorSends(std::function<int(SensorController&)> call)
{
    return sendsOnly([call](BaseController& c) { return call(sensor(c)); });
}

} // namespace

// Built once on first use, with the same row layout as catalogueRows. Method arguments show up
// inside the Parameters text, so both have to be changed together: readTextForNumber19017(out, 4)
// goes with "Parameters=4". Two rows share command 19007 and differ in the text they send, so a
// command number alone does not identify a row.
const std::vector<Row>& sensorRows()
{
    static const std::vector<Row> rows = {
        {"readText19005", 19005, 19006, {"ChannelId Id=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.readText19005(out); })},
        {"readText19013", 19013, 19014, {"ChannelId Id=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.readText19013(out); })},
        {"readTextForNumber19017", 19017, 19018, {"Parameters Parameters=4 ChannelId=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.readTextForNumber19017(out, 4); })},
        {"readTextForNumber19015", 19015, 19016, {"Parameters Parameters=4 ChannelId=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.readTextForNumber19015(out, 4); })},
        {"setSchemeParameters", 19009, kPlain, {"Parameters Parameters=scheme-text ChannelId=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.setSchemeParameters("scheme-text"); })},
        {"exchangeText19007", 19007, 19008, {"Parameters Parameters=ask ChannelId=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.exchangeText19007("ask", out); })},
        {"getSchemeParameters", 19007, 19008, {"Parameters Parameters= ChannelId=0"}, "Parameters",
         sensorText([](SensorController& s, std::string& out) { return s.getSchemeParameters(out); })},
        {"trigger19011", 19011, kPlain, {"ChannelId Id=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.trigger19011(); })},
        {"trigger19019", 19019, kPlain, {"ChannelId Id=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.trigger19019(); })},
        {"trigger19012", 19012, kPlain, {"ChannelId Id=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.trigger19012(); })},
        {"selectScheme", 19022, kPlain, {"Parameters Parameters=-1 ChannelId=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.selectScheme(-1); })},
        {"readNumber19020", 19020, 19021, {"Parameters Parameters= ChannelId=0"}, "Parameters",
         sensorNumber([](SensorController& s, int32_t& out) { return s.readNumber19020(out); })},
        {"setCurrentScheme", 19025, kPlain, {"Parameters Parameters=3 ChannelId=0"}, nullptr,
         sensorSends([](SensorController& s) { return s.setCurrentScheme(3); })},
        {"getCurrentScheme", 19023, 19024, {"Parameters Parameters= ChannelId=0"}, "Parameters",
         sensorNumber([](SensorController& s, int32_t& out) { return s.getCurrentScheme(out); })},
        // The command-response table has no row for 19034: no reply can answer it.
        {"readNumberForNumber19034", 19034, 0, {"Parameters Parameters=5 ChannelId=0"}, "Parameters",
         sensorNumber([](SensorController& s, int32_t& out) { return s.readNumberForNumber19034(5, out); })},
    };
    return rows;
}

} // namespace catalogue_test
