// The device controllers: the plain, camera and recorder controllers forward each operation
// to their command interface, adding the channel -1 or passing the caller's arguments through,
// and answer -4 while detached.

#include "CatalogueTable.h"
#include "SessionFixture.h"

#include "Domain/Commands/DisplayBodies.h"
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
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SDK_IPCDeviceController.h"
#include "NewSDK/SDK_NVRDeviceController.h"

#include <tinyxml.h>

#include <memory>
#include <type_traits>

namespace {

using namespace sdk_test;

template <class T>
using List = std::vector<T>;

// A fresh default value for an argument.
template <class T>
T& fresh()
{
    // One object per type, shared by all calls for that type. Two arguments of the same type in
    // one call would therefore be the same object. Being static, it can be returned as a reference
    // that binds to a non-const output parameter.
    static T value;
    // Clears what an earlier call left behind: the list getDiskParams filled is empty again when
    // setDiskParams asks for it.
    value = T();
    return value;
}

// Decides which channel the forwarding test expects: -1 where the controller adds it, the
// catalogue row's own value where the caller's arguments go through.
enum class Form { AddsChannel, PassesThrough };

// One controller method bound to its arguments. The method name is also the key into the
// catalogue, so it must be spelled exactly as the row spells it, or the forwarding test stops at
// the missing row.
struct Operation {
    const char* method; // the catalogue method it forwards to
    Form form;
    std::function<int(SDK_DeviceController&)> call;
};

// Stringises the method for the catalogue lookup and wraps the call in a lambda, so fresh() runs
// at each call and not when the table is built. The static_cast is an unchecked downcast: an entry
// may only be called on a controller that really is of that class, which operationsOf ensures by
// adding a kind's own table to that kind alone.
#define OP(Class, form, method, ...)                                                                      \
    Operation                                                                                             \
    {                                                                                                     \
        #method, Form::form, [](SDK_DeviceController& c) { return static_cast<Class&>(c).method(__VA_ARGS__); } \
    }
// Needs at least one argument after the method in strict C++ before C++20, which is why the entry
// for reboot, which takes none, is written out in full.
#define PLAIN(form, method, ...) OP(SDK_DeviceController, form, method, __VA_ARGS__)

// Every operation with the arguments of its catalogue row (channel 7, stream 2, record mode 3,
// interface 2 of version 1, hold type 1, name "Gate", language 2).
const std::vector<Operation>& plainOperations()
{
    // These 65 entries, with the camera's 10 and the recorder's 6, cover the 81 catalogue methods.
    // A method added to the catalogue needs an entry here or in one of the other two tables to be
    // exercised by these tests. The setters send default records, which is enough because only the
    // attributes a row names are compared.
    static const std::vector<Operation> ops = {
        PLAIN(AddsChannel, getHardwareCapability, fresh<HardwareCapability>()),
        PLAIN(AddsChannel, getDeviceSummaryInfo, fresh<DeviceSummaryInfo>()),
        PLAIN(AddsChannel, getDeviceId, fresh<std::string>()),
        PLAIN(AddsChannel, getDeviceName, fresh<std::string>()),
        PLAIN(AddsChannel, setDeviceName, "Gate"),
        PLAIN(AddsChannel, getDeviceTime, fresh<DeviceTime>()),
        PLAIN(AddsChannel, setDeviceTime, fresh<DeviceTime>()),
        PLAIN(AddsChannel, getTimeZone, fresh<TimeZoneParam>()),
        PLAIN(AddsChannel, setTimeZone, fresh<TimeZoneParam>()),
        PLAIN(AddsChannel, getNTPParam, fresh<NTPParam>()),
        PLAIN(AddsChannel, setNTPParam, fresh<NTPParam>()),
        PLAIN(AddsChannel, getSystemLanguage, fresh<int32_t>()),
        PLAIN(AddsChannel, setSystemLanguage, 2),
        PLAIN(AddsChannel, getDeviceSecurityParam, fresh<DeviceSecurityParam>()),
        PLAIN(AddsChannel, setDeviceSecurityParam, fresh<DeviceSecurityParam>()),
        PLAIN(AddsChannel, getDiskParams, fresh<List<DiskParam>>()),
        PLAIN(AddsChannel, setDiskParams, fresh<List<DiskParam>>()),
        PLAIN(AddsChannel, getPTZKeyboardParam, fresh<PTZKeyboardParam>()),
        PLAIN(AddsChannel, setPTZKeyboardParam, fresh<PTZKeyboardParam>()),
        PLAIN(AddsChannel, getIOAlarmEvents, fresh<List<IOAlarmEvent>>()),
        PLAIN(AddsChannel, setIOAlarmEvents, fresh<List<IOAlarmEvent>>()),
        PLAIN(AddsChannel, getDiskAlarmEvents, fresh<List<DiskAlarmEvent>>()),
        PLAIN(AddsChannel, setDiskAlarmEvents, fresh<List<DiskAlarmEvent>>()),
        PLAIN(AddsChannel, getNetworkAlarmEvents, fresh<List<NetworkAlarmEvent>>()),
        PLAIN(AddsChannel, setNetworkAlarmEvents, fresh<List<NetworkAlarmEvent>>()),
        PLAIN(AddsChannel, getIOAlarmOutActions, fresh<List<IOAlarmOutActionParam>>()),
        PLAIN(AddsChannel, setIOAlarmOutActions, fresh<List<IOAlarmOutActionParam>>()),
        PLAIN(AddsChannel, getSMTPAction, fresh<SMTPActionParam>()),
        PLAIN(AddsChannel, setSMTPAction, fresh<SMTPActionParam>()),
        PLAIN(AddsChannel, getHostNetwork, 2, 1, fresh<HostNetwork>()),
        PLAIN(AddsChannel, setHostNetworks, fresh<HostNetwork>()),
        PLAIN(AddsChannel, getPPPoEParam, fresh<PPPoEParam>()),
        PLAIN(AddsChannel, setPPPoEParam, fresh<PPPoEParam>()),
        PLAIN(AddsChannel, getDDNSParam, fresh<DDNSParam>()),
        PLAIN(AddsChannel, setDDNSParam, fresh<DDNSParam>()),
        PLAIN(AddsChannel, getUpnpServiceParam, fresh<UpnpServiceParam>()),
        PLAIN(AddsChannel, setUpnpServiceParam, fresh<UpnpServiceParam>()),
        PLAIN(AddsChannel, getMTUParam, fresh<MTUParam>()),
        PLAIN(AddsChannel, setMTUParam, fresh<MTUParam>()),
        PLAIN(AddsChannel, getRS485Devices, fresh<List<RS485Device>>()),
        PLAIN(AddsChannel, setRS485Devices, fresh<List<RS485Device>>()),
        PLAIN(AddsChannel, getRS232Params, fresh<List<RS232Param>>()),
        PLAIN(AddsChannel, setRS232Params, fresh<List<RS232Param>>()),
        PLAIN(AddsChannel, getCMSRegisterInfo, fresh<CMSRegisterInfoParam>()),
        PLAIN(AddsChannel, setCMSRegisterInfo, fresh<CMSRegisterInfoParam>()),
        PLAIN(AddsChannel, restoreDefault, {1}),
        Operation{"reboot", Form::AddsChannel, [](SDK_DeviceController& c) { return c.reboot(); }},
        PLAIN(AddsChannel, getNetworkPrivilegeInfo, fresh<NetworkPrivilegeInfo>()),
        PLAIN(AddsChannel, setNetworkPrivilegeInfo, fresh<NetworkPrivilegeInfo>()),

        PLAIN(PassesThrough, getRecordPolicies, fresh<List<RecordPolicy>>(), 3),
        PLAIN(PassesThrough, setRecordPolicies, fresh<List<RecordPolicy>>()),
        PLAIN(PassesThrough, getAVStreamParams, fresh<List<AVStreamParam>>()),
        PLAIN(PassesThrough, setAVStreamParams, fresh<List<AVStreamParam>>()),
        PLAIN(PassesThrough, getSVCStreamParams, fresh<List<CameraSVCStreamParam>>()),
        PLAIN(PassesThrough, setSVCStreamParams, 7, 2, fresh<SVCStreamParam>()),
        PLAIN(PassesThrough, getBlindAreaParams, fresh<List<BlindAreaParam>>()),
        PLAIN(PassesThrough, setBlindAreaParams, fresh<List<BlindAreaParam>>()),
        PLAIN(PassesThrough, getCameraDevices, fresh<List<CameraDevice>>()),
        PLAIN(PassesThrough, setCameraDevices, fresh<List<CameraDevice>>()),
        PLAIN(PassesThrough, getOSDUserParams, fresh<List<OSDUserParam>>()),
        PLAIN(PassesThrough, setOSDUserParams, fresh<List<OSDUserParam>>()),
        PLAIN(PassesThrough, getPTZParamEx, 7, fresh<PTZParamEx>()),
        PLAIN(PassesThrough, setPTZParamEx, 7, fresh<PTZParamEx>()),
        PLAIN(PassesThrough, getMotionDetectEvents, fresh<List<MotionDetectEvent>>()),
        PLAIN(PassesThrough, setMotionDetectEvents, fresh<List<MotionDetectEvent>>()),
    };
    return ops;
}

const std::vector<Operation>& cameraOperations()
{
    // Each entry casts to the camera class, so this table may only run against controllers made by
    // the Camera kind.
    static const std::vector<Operation> ops = {
        OP(SDK_IPCDeviceController, AddsChannel, getAudioProcessInfo, fresh<AudioProcessInfo>()),
        OP(SDK_IPCDeviceController, AddsChannel, setAudioProcessInfo, fresh<AudioProcessInfo>()),
        OP(SDK_IPCDeviceController, AddsChannel, getVideoOutSwitch, fresh<EtVideoOutSwitchFlag>()),
        OP(SDK_IPCDeviceController, AddsChannel, setVideoOutSwitch, fresh<EtVideoOutSwitchFlag>()),
        OP(SDK_IPCDeviceController, PassesThrough, getToneArmParams, fresh<List<ToneArmParam>>()),
        OP(SDK_IPCDeviceController, PassesThrough, setToneArmParams, fresh<List<ToneArmParam>>()),
        OP(SDK_IPCDeviceController, PassesThrough, getLoudhailerParams, fresh<List<LoudhailerParam>>()),
        OP(SDK_IPCDeviceController, PassesThrough, setLoudhailerParams, fresh<List<LoudhailerParam>>()),
        OP(SDK_IPCDeviceController, PassesThrough, getROIInfoParams, fresh<List<CameraROIInfoParam>>()),
        OP(SDK_IPCDeviceController, PassesThrough, setROIInfoParams, 7, 2, fresh<List<ROIInfoParam>>()),
    };
    return ops;
}

const std::vector<Operation>& recorderOperations()
{
    // As with the camera table, the cast ties these entries to controllers made by the Recorder
    // kind. None of them adds a channel.
    static const std::vector<Operation> ops = {
        OP(SDK_NVRDeviceController, PassesThrough, getLiveVideoLayouts, fresh<List<LiveVideoLayout>>()),
        OP(SDK_NVRDeviceController, PassesThrough, setLiveVideoLayouts, fresh<List<LiveVideoLayout>>()),
        OP(SDK_NVRDeviceController, PassesThrough, getChannelAccessParams, fresh<List<ChannelAccessParam>>()),
        OP(SDK_NVRDeviceController, PassesThrough, setChannelAccessParams, fresh<List<ChannelAccessParam>>()),
        OP(SDK_NVRDeviceController, PassesThrough, getNVRTimeRebootParam, fresh<NVRTimeRebootParam>()),
        OP(SDK_NVRDeviceController, PassesThrough, setNVRTimeRebootParam, fresh<NVRTimeRebootParam>()),
    };
    return ops;
}

// Finds the row by the text of its name, and gives nullptr when there is none. It searches the
// command catalogue only, not the sensor rows, since the operations here belong to the device
// controllers.
const catalogue_test::Row* catalogueRow(const std::string& method)
{
    for (const catalogue_test::Row& row : catalogue_test::catalogueRows()) {
        if (method == row.method)
            return &row;
    }
    return nullptr;
}

// The plain controller's operations through each kind of controller; the kind's own ones only
// through its class.
struct Kind {
    const char* name;
    int32_t deviceKind;
    // The controller is held and deleted through its base class, so that class must keep a virtual
    // destructor.
    std::function<std::unique_ptr<SDK_DeviceController>()> make;
    // Operations beyond the plain ones, or nullptr for a kind that has none. It points at a
    // function's static table, so it stays valid when the test framework copies the Kind.
    const std::vector<Operation>* own;
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {"Plain", SDK_DeviceController::kPlainKind,
         [] { return std::unique_ptr<SDK_DeviceController>(new SDK_DeviceController()); }, nullptr},
        {"Camera", SDK_DeviceController::kCameraKind,
         [] { return std::unique_ptr<SDK_DeviceController>(new SDK_IPCDeviceController()); }, &cameraOperations()},
        {"Recorder", SDK_DeviceController::kRecorderKind,
         [] { return std::unique_ptr<SDK_DeviceController>(new SDK_NVRDeviceController()); }, &recorderOperations()},
    };
    return all;
}

// Gives the plain operations first, then the kind's own. Camera gets 65 + 10 = 75 and Recorder 65
// + 6 = 71. The pointers lead into static tables and so outlive the returned vector.
std::vector<const Operation*> operationsOf(const Kind& kind)
{
    std::vector<const Operation*> out;
    for (const Operation& op : plainOperations())
        out.push_back(&op);
    if (kind.own != nullptr) {
        for (const Operation& op : *kind.own)
            out.push_back(&op);
    }
    return out;
}

// Runs each test once per kind of controller against the emulated device. A test that needs a
// session opens it itself and stores the handle here, because the detached test must run without
// one.
class Controllers : public SessionFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void TearDown() override
    {
        // The handle is still 0 when a test opened no session, and then there is nothing to
        // destroy. The session goes before the base fixture is torn down.
        if (handle != 0)
            destroyDeviceSession(handle);
        SessionFixture::TearDown();
    }

    // The bodies of the one command sent, as "Name attr=value" for the attributes the catalogue
    // row names.
    std::vector<std::string> sentAs(const catalogue_test::Row& row)
    {
        std::vector<std::string> out;
        const auto all = device.received();
        // No command or several give a text such as "(0 commands)", which equals no row, so the
        // comparison fails and its message shows the count.
        if (all.size() != 1)
            return {"(" + std::to_string(all.size()) + " commands)"};
        TiXmlDocument doc;
        doc.Parse(all[0].body.c_str());
        const TiXmlElement* e = doc.RootElement() != nullptr ? doc.RootElement()->FirstChildElement() : nullptr;
        for (size_t i = 0; e != nullptr; e = e->NextSiblingElement(), ++i) {
            std::string text = e->ValueStr();
            // Bodies beyond those the row lists are still added by bare name, so an extra body
            // makes the result longer than expected and fails the test.
            if (i < row.sent.size()) {
                std::istringstream expected(row.sent[i]);
                std::string word;
                // Drops the expected element name; the text already starts with the name really
                // sent.
                expected >> word;
                while (expected >> word) {
                    // Only the attribute's name comes from the row, its value from the request.
                    // With "ChannelId Id=7" in the row and Id="-1" sent, the result is "ChannelId
                    // Id=-1". Words are split at blanks, so a value in a row cannot contain one.
                    const std::string name = word.substr(0, word.find('='));
                    const char* value = e->Attribute(name.c_str());
                    // An absent attribute gets a visible marker, which also avoids building a
                    // string from a null pointer.
                    text += " " + name + "=" + (value != nullptr ? value : "(missing)");
                }
            }
            out.push_back(text);
        }
        return out;
    }

    int handle = 0;
};

TEST_P(Controllers, DetachedAnswersMinusFour)
{
    auto controller = GetParam().make();
    EXPECT_EQ(controller->getDeviceKind(), GetParam().deviceKind);
    EXPECT_EQ(controller->getChannel(), -1);
    // No session was registered under this number, so the attach is refused and the controller
    // stays detached for the calls below.
    EXPECT_FALSE(controller->setSession(424242));
    for (const Operation* op : operationsOf(GetParam()))
        EXPECT_EQ(op->call(*controller), SDKResult::kNoSession) << op->method;
    // The refusal must come before anything is sent, not from the device.
    EXPECT_TRUE(device.received().empty());
}

TEST_P(Controllers, ForwardAddingTheChannelOrPassingItThrough)
{
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    auto controller = GetParam().make();
    ASSERT_TRUE(controller->setSession(handle));
    std::vector<std::string> skipped;
    for (const Operation* op : operationsOf(GetParam())) {
        SCOPED_TRACE(op->method);
        // The row supplies both the reply to script and the bodies to expect.
        const catalogue_test::Row* row = catalogueRow(op->method);
        ASSERT_NE(row, nullptr);
        // Without mappers the row's sample cannot be made, so this must be checked before
        // prepare() is called.
        if (!catalogue_test::missingMappers(*row).empty()) {
            skipped.push_back(op->method);
            continue;
        }
        emu::ScriptedReply reply;
        // A getter needs its record in the reply; without it the call would end in
        // kNoMatchingReply instead of 0.
        reply.bodyXml = row->prepare().replyBody + "\n";
        device.setReply(row->command, reply);
        // Drops the login and the commands of earlier rounds, as sentAs accepts exactly one
        // received command.
        device.clearReceived();
        EXPECT_EQ(op->call(*controller), 0);
        std::vector<std::string> expected = row->sent;
        // The catalogue rows are written for channel 7, while the controllers send their own
        // channel, -1, for these operations. Only a body that is exactly "ChannelId Id=7" is
        // rewritten; rows without one stay as they are, and a pass-through operation must still
        // show the 7 its caller gave.
        if (op->form == Form::AddsChannel) {
            for (std::string& body : expected) {
                if (body == "ChannelId Id=7")
                    body = "ChannelId Id=-1";
            }
        }
        EXPECT_EQ(sentAs(*row), expected);
    }
    // Printed instead of using GTEST_SKIP, which would report the whole test as skipped although
    // other operations were checked.
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& s : skipped)
            names += " " + s;
        std::cout << "[ SKIPPED  ] no mapper yet for the records of:" << names << "\n";
    }
}

// A controller uses a session but does not own it: several may attach to the same handle in turn,
// and only destroyDeviceSession ends it.
TEST_P(Controllers, DestroyingAControllerLeavesItsSessionRegistered)
{
    ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
    {
        // The inner block ends the controller's life before the session is looked up.
        auto controller = GetParam().make();
        ASSERT_TRUE(controller->setSession(handle));
    }
    SafePointer<SDKSession> session;
    EXPECT_TRUE(DeviceSessionManager::instance().findSession(handle, session));
    // A logout here would mean the device had dropped the login even though the handle is still
    // registered.
    EXPECT_EQ(device.countOf(SessionCommand::kLogout), 0u);
    auto again = GetParam().make();
    EXPECT_TRUE(again->setSession(handle));
}

// The kind's name becomes the end of the test name, as in
// Kinds/Controllers.DetachedAnswersMinusFour/Camera, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Kinds, Controllers, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// Only the camera controller offers the audio, video output, tone-arm, loudhailer and
// region-of-interest operations; only the recorder controller the layouts, channel access and
// timed reboot.
template <class C, class = void>
struct HasToneArm : std::false_type {};
// Chosen only when the call compiles for C. The cast to void makes the second argument match the
// default of the general template; for a class without the method the substitution fails quietly
// and the false version remains. Nothing is called, since decltype does not evaluate its operand.
template <class C>
struct HasToneArm<C, decltype(void(std::declval<C&>().getToneArmParams(fresh<List<ToneArmParam>>())))>
    : std::true_type {};
template <class C, class = void>
struct HasLayouts : std::false_type {};
// Works like HasToneArm, with getLiveVideoLayouts as the method looked for.
template <class C>
struct HasLayouts<C, decltype(void(std::declval<C&>().getLiveVideoLayouts(fresh<List<LiveVideoLayout>>())))>
    : std::true_type {};

// One getter speaks for the whole camera group. Moving it up into the plain controller would make
// the other two classes offer it as well and stop the build here.
static_assert(HasToneArm<SDK_IPCDeviceController>::value && !HasToneArm<SDK_NVRDeviceController>::value &&
                  !HasToneArm<SDK_DeviceController>::value,
              "tone-arm operations belong to the camera controller");
// The same check the other way round: the recorder must have the layouts, and neither the camera
// nor the plain controller may gain them.
static_assert(HasLayouts<SDK_NVRDeviceController>::value && !HasLayouts<SDK_IPCDeviceController>::value &&
                  !HasLayouts<SDK_DeviceController>::value,
              "layout operations belong to the recorder controller");

} // namespace
