/*
 * Turns typed get and set calls into numbered device commands on the session that setSession
 * attached, so setSession has to succeed first. A read hands callCommand an output record followed
 * by the ids that select what to read; a write hands it the ids followed by the record or list to
 * store. The small builders at the top of the anonymous namespace make those id bodies. PPPoE and
 * DDNS records take a detour through readUnscrambled and writeScrambled, which convert the
 * credentials on a private copy around the same callCommand. Strings, plain numbers and the host
 * network are received in a local first and copied out only on success.
 */
#include "NewSDK/BaseController.h"

#include "communication/CredentialScrambler.h"
#include "Domain/Commands/DeviceSystemBodies.h"
#include "Domain/Commands/DisplayBodies.h"
#include "Domain/Commands/NetworkBodies.h"
#include "Domain/Commands/SerialPtzBodies.h"
#include "Domain/Commands/SessionBodies.h"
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
#include "Domain/Records/RecordingRecords.h"
#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "Domain/Records/TimeRebootRecords.h"
#include "Domain/Records/ValueRecords.h"
#include "NewSDK/CommandTemplates.h"
#include "NewSDK/DeviceSessionManager.h"

namespace {

// Equal in value to kAllOfThem but kept apart in meaning: this one goes into a ChannelId, the
// other into the ids listed beside it, so one can change without the other.
constexpr int32_t kWholeDevice = -1;
constexpr int32_t kAllOfThem = -1; // DiskId, EtComId, AlarmSourceID, AlarmActionID, StreamId
constexpr int32_t kAdapterType = 1;
// The blind area read and write share command 35046; this operator type and the next are what tell
// the two requests apart.
constexpr int32_t kBlindAreaRead = 5;
constexpr int32_t kBlindAreaWrite = 8;

// The id bodies have no value-taking constructor in use here, so this and the following builders
// wrap create-and-set into one expression that can stand directly in a callCommand argument list.
ChannelId channelId(int32_t channel)
{
    ChannelId id;
    id.setId(channel);
    return id;
}

ChannelId wholeDevice() { return channelId(kWholeDevice); }

// Works for id classes whose setter is called setId, such as DiskId, AlarmSourceID and
// AlarmActionID. Id appears in no parameter, so the caller must name it: allOf<DiskId>() gives a
// DiskId holding -1.
template <class Id>
Id allOf()
{
    Id id;
    id.setId(kAllOfThem);
    return id;
}

// Separate from allOf because EtComId is set through setComId, which the template does not call.
EtComId allPorts()
{
    EtComId id;
    id.setComId(kAllOfThem);
    return id;
}

StreamId streamId(int32_t stream)
{
    StreamId id;
    id.setId(stream);
    return id;
}

EtOperatorType operatorType(int32_t type)
{
    EtOperatorType op;
    op.setOperatorType(type);
    return op;
}

// One credential text of a record, scrambled or unscrambled; an empty text stays empty.
bool convertText(bool (*convert)(const std::string&, std::string&), const std::string& text, std::string& out)
{
    // Cleared first so that nothing left over in the caller's string can pass for a converted
    // text.
    out.clear();
    return convert(text, out);
}

// Scrambles (or unscrambles) the two credential texts of a copy of the record; the record
// itself is replaced only when both succeed.
template <class Record>
bool convertCredentials(Record& record, bool (*convert)(const std::string&, std::string&),
                        const std::string& (Record::*getName)() const, void (Record::*setName)(const std::string&),
                        const std::string& (Record::*getPassword)() const,
                        void (Record::*setPassword)(const std::string&))
{
    // Both results are collected in locals before the record is touched. If the name converts and
    // the password does not, the function returns false with the record still holding its old
    // pair, never a new name beside an old password.
    std::string name, password;
    // The || stops at the first failure, so the password is not converted once the name has
    // failed.
    if (!convertText(convert, (record.*getName)(), name) || !convertText(convert, (record.*getPassword)(), password))
        return false;
    // Starting from a copy carries over the fields that are not credentials; only the two texts
    // are then overwritten.
    Record converted(record);
    (converted.*setName)(name);
    (converted.*setPassword)(password);
    // The one assignment to the caller's record, reached only with both setters done.
    record = converted;
    return true;
}

// Binds convertCredentials to the PPPoE accessors. The same function serves both directions, since
// the convert argument decides between scrambling and unscrambling. The accessor signatures must
// match exactly: a getter changed to return its string by value would no longer fit the member
// pointer type and the call would not compile.
bool convertPPPoE(PPPoEParam& record, bool (*convert)(const std::string&, std::string&))
{
    return convertCredentials(record, convert, &PPPoEParam::getPPPoEUserName, &PPPoEParam::setPPPoEUserName,
                              &PPPoEParam::getPPPoEPassword, &PPPoEParam::setPPPoEPassword);
}

// The DDNS counterpart of convertPPPoE; the account text takes the place of the user name. Its
// plain two-parameter shape is what lets it be passed as the convert argument of the read and
// write helpers below.
bool convertDDNS(DDNSParam& record, bool (*convert)(const std::string&, std::string&))
{
    return convertCredentials(record, convert, &DDNSParam::getDDNSAccounts, &DDNSParam::setDDNSAccounts,
                              &DDNSParam::getDDNSPassword, &DDNSParam::setDDNSPassword);
}

// Sends a scrambled copy of the record; -663 (nothing sent) when a credential cannot be
// scrambled. The caller's record is never changed.
template <class Record>
int writeScrambled(SDKSession* session, int32_t command, int32_t channel, const Record& record,
                   bool (*convert)(Record&, bool (*)(const std::string&, std::string&)))
{
    // Tested before the credentials are converted, so that a missing session is reported as
    // kNoSession even when the credentials could not be scrambled either. Without this test the
    // scramble error would hide it.
    if (session == nullptr)
        return SDKResult::kNoSession;
    // The converter changes its record in place and the parameter is const, so a copy is needed to
    // work on.
    Record scrambled(record);
    if (!convert(scrambled, encryptString))
        return SDKResult::kScrambleFailed;
    // From here on the result is whatever callCommand answers; the two codes above are returned
    // without sending.
    return callCommand(session, command, channelId(channel), scrambled);
}

// Reads the record and unscrambles its credentials. The caller's record receives the result
// only when the read succeeded and both texts could be unscrambled (-664 leaves it as it was).
template <class Record>
int readUnscrambled(SDKSession* session, int32_t command, int32_t channel, Record& out,
                    bool (*convert)(Record&, bool (*)(const std::string&, std::string&)))
{
    // A local receives the reply, so the still scrambled texts never reach the caller, whichever
    // step fails.
    Record received;
    // No separate null test is needed here, unlike in writeScrambled: the command comes before the
    // conversion, so a missing session ends the read with callCommand's own result.
    const int result = callCommand(session, command, output(received), channelId(channel));
    if (result != 0)
        return result;
    if (!convert(received, decryptString))
        return SDKResult::kUnscrambleFailed;
    // Copies the whole record, credentials now readable, once both steps have succeeded.
    out = received;
    return 0;
}

} // namespace

// Leaves the object without a session and with handle -1 from the member initialisers. Constructor
// and destructor are defined here because the header only forward-declares SDKSession, which the
// SafePointer member refers to.
BaseController::BaseController() = default;

BaseController::~BaseController() = default;

bool BaseController::setSession(int32_t sessionHandle)
{
    // The lookup fills a local, so a failed one cannot disturb the session in use. The pointer and
    // the handle are then replaced together, which keeps getSessionHandle in step with session().
    SafePointer<SDKSession> found;
    if (!DeviceSessionManager::instance().findSession(sessionHandle, found))
        return false;
    m_session = found;
    m_sessionHandle = sessionHandle;
    return true;
}

// Device and system

int BaseController::getHardwareCapability(int32_t channel, HardwareCapability& capability)
{
    // The pattern of the plain reads: output() marks the argument that takes the reply, and the
    // arguments after it are the request. Dropping output() would turn the record into one more
    // request body.
    return callCommand(session(), 30003, output(capability), channelId(channel));
}

int BaseController::getDeviceSummaryInfo(int32_t channel, DeviceSummaryInfo& summary)
{
    return callCommand(session(), 30541, output(summary), channelId(channel));
}

// The device answers with a DeviceId record, not a bare string. The text is copied out only on
// result 0, so after a failure deviceId keeps what the caller had in it.
int BaseController::getDeviceId(int32_t channel, std::string& deviceId)
{
    DeviceId id;
    const int result = callCommand(session(), 30521, output(id), channelId(channel));
    if (result == 0)
        deviceId = id.getId();
    return result;
}

int BaseController::getDeviceName(int32_t channel, std::string& name)
{
    DeviceName record;
    const int result = callCommand(session(), 30502, output(record), channelId(channel));
    if (result == 0)
        name = record.getName();
    return result;
}

// Wraps the string in the same DeviceName record that getDeviceName reads. The two command
// numbers, 30520 here and 30502 there, differ only in digit order and are easily swapped by
// mistake.
int BaseController::setDeviceName(int32_t channel, const std::string& name)
{
    DeviceName record;
    record.setName(name);
    return callCommand(session(), 30520, channelId(channel), record);
}

int BaseController::getDeviceTime(int32_t channel, DeviceTime& time)
{
    return callCommand(session(), 30507, output(time), channelId(channel));
}

int BaseController::setDeviceTime(int32_t channel, const DeviceTime& time)
{
    return callCommand(session(), 30509, channelId(channel), time);
}

int BaseController::getTimeZone(int32_t channel, TimeZoneParam& zone)
{
    return callCommand(session(), 30515, output(zone), channelId(channel));
}

int BaseController::setTimeZone(int32_t channel, const TimeZoneParam& zone)
{
    return callCommand(session(), 30517, channelId(channel), zone);
}

int BaseController::getNTPParam(int32_t channel, NTPParam& ntp)
{
    return callCommand(session(), 32712, output(ntp), channelId(channel));
}

int BaseController::setNTPParam(int32_t channel, const NTPParam& ntp)
{
    return callCommand(session(), 32714, channelId(channel), ntp);
}

// Same unwrapping as getDeviceId, for a number: language is written only on result 0, so a caller
// that ignores the result sees its former value.
int BaseController::getSystemLanguage(int32_t channel, int32_t& language)
{
    LanguageId id;
    const int result = callCommand(session(), 30531, output(id), channelId(channel));
    if (result == 0)
        language = id.getId();
    return result;
}

int BaseController::setSystemLanguage(int32_t channel, int32_t language)
{
    LanguageId id;
    id.setId(language);
    return callCommand(session(), 30533, channelId(channel), id);
}

int BaseController::getDeviceSecurityParam(int32_t channel, DeviceSecurityParam& security)
{
    return callCommand(session(), 33506, output(security), channelId(channel));
}

int BaseController::setDeviceSecurityParam(int32_t channel, const DeviceSecurityParam& security)
{
    return callCommand(session(), 33508, channelId(channel), security);
}

// Sends the channel alone, with no record in either direction; only the result code comes back.
int BaseController::reboot(int32_t channel) { return callCommand(session(), 18002, channelId(channel)); }

// The list body is sent even when holdTypes is empty. For example, restoreDefault(-1, {1}) sends
// command 18001 with ChannelId -1 and a type list holding just 1.
int BaseController::restoreDefault(int32_t channel, const std::vector<int32_t>& holdTypes)
{
    EtHoldTypeList hold;
    hold.setTypeList(holdTypes);
    return callCommand(session(), 18001, channelId(channel), hold);
}

// Network

int BaseController::getHostNetwork(int32_t channel, int32_t netId, int32_t ipProtoVer, HostNetwork& network)
{
    // Four bodies select the network: channel, network id, IP protocol version and adapter type.
    // The first three come from the caller and the last is fixed.
    NetId net;
    net.setId(netId);
    EtIPProtoVer version;
    version.setIPProtoVer(ipProtoVer);
    EtAdapterType adapter;
    adapter.setType(kAdapterType);
    // The reply is a list even though the caller wants one network, so it is received in a local
    // vector. With two entries in the reply the first is handed out and the second dropped.
    std::vector<HostNetwork> networks;
    const int result = callCommand(session(), 32504, output(networks), channelId(channel), net, version, adapter);
    if (result != 0)
        return result;
    // A successful command can still bring an empty list, and calling front() on an empty vector
    // is undefined behaviour. The caller gets a distinct code and its network stays unchanged.
    if (networks.empty())
        return SDKResult::kEmptyHostNetworkList;
    network = networks.front();
    return 0;
}

// The command takes a list, mirroring the read, so the single record travels as a list of one. The
// network id, protocol version and adapter type that select the read are not sent as separate
// bodies here.
int BaseController::setHostNetworks(int32_t channel, const HostNetwork& network)
{
    return callCommand(session(), 32506, channelId(channel), std::vector<HostNetwork>{network});
}

// Channel and output pass through readUnscrambled, so pppoe holds readable credentials on 0 and is
// untouched on any other result. The Record type is deduced from both pppoe and convertPPPoE, so
// pairing it with the DDNS converter would not compile.
int BaseController::getPPPoEParam(int32_t channel, PPPoEParam& pppoe)
{
    return readUnscrambled(session(), 32716, channel, pppoe, convertPPPoE);
}

int BaseController::setPPPoEParam(int32_t channel, const PPPoEParam& pppoe)
{
    return writeScrambled(session(), 32718, channel, pppoe, convertPPPoE);
}

int BaseController::getDDNSParam(int32_t channel, DDNSParam& ddns)
{
    return readUnscrambled(session(), 32701, channel, ddns, convertDDNS);
}

// Expects readable credentials, such as getDDNSParam delivers; passing texts that are already
// scrambled would scramble them twice.
int BaseController::setDDNSParam(int32_t channel, const DDNSParam& ddns)
{
    return writeScrambled(session(), 32703, channel, ddns, convertDDNS);
}

int BaseController::getUpnpServiceParam(int32_t channel, UpnpServiceParam& upnp)
{
    return callCommand(session(), 32732, output(upnp), channelId(channel));
}

int BaseController::setUpnpServiceParam(int32_t channel, const UpnpServiceParam& upnp)
{
    return callCommand(session(), 32734, channelId(channel), upnp);
}

int BaseController::getMTUParam(int32_t channel, MTUParam& mtu)
{
    return callCommand(session(), 32512, output(mtu), channelId(channel));
}

int BaseController::setMTUParam(int32_t channel, const MTUParam& mtu)
{
    return callCommand(session(), 32514, channelId(channel), mtu);
}

int BaseController::getNetworkPrivilegeInfo(int32_t channel, NetworkPrivilegeInfo& privilege)
{
    return callCommand(session(), 32746, output(privilege), channelId(channel));
}

int BaseController::setNetworkPrivilegeInfo(int32_t channel, const NetworkPrivilegeInfo& privilege)
{
    return callCommand(session(), 32748, channelId(channel), privilege);
}

int BaseController::getCMSRegisterInfo(int32_t channel, CMSRegisterInfoParam& cms)
{
    return callCommand(session(), 32012, output(cms), channelId(channel));
}

// Two calls with channels 0 and 1 and the same record send identical requests, although
// getCMSRegisterInfo does send its channel. The parameter name is commented out to avoid an
// unused-parameter warning.
int BaseController::setCMSRegisterInfo(int32_t /*channel*/, const CMSRegisterInfoParam& cms)
{
    return callCommand(session(), 32014, cms);
}

// Streams, video and audio

int BaseController::getAVStreamParams(std::vector<AVStreamParam>& streams)
{
    return callCommand(session(), 35008, output(streams), wholeDevice(), streamId(kAllOfThem));
}

// Neither id singles out a target, since both are -1; only the records in the list can tell which
// stream an entry is for.
int BaseController::setAVStreamParams(const std::vector<AVStreamParam>& streams)
{
    return callCommand(session(), 35010, wholeDevice(), streamId(kAllOfThem), streams);
}

int BaseController::getSVCStreamParams(std::vector<CameraSVCStreamParam>& cameras)
{
    return callCommand(session(), 35004, output(cameras), wholeDevice(), streamId(kAllOfThem));
}

// Not the mirror of getSVCStreamParams: the read returns per-camera records for the whole device,
// while this writes one SVCStreamParam to one channel and stream. A caller changing several
// streams makes one call for each. The record is wrapped in a list of one.
int BaseController::setSVCStreamParams(int32_t channel, int32_t stream, const SVCStreamParam& svc)
{
    return callCommand(session(), 35006, channelId(channel), streamId(stream), std::vector<SVCStreamParam>{svc});
}

int BaseController::getROIInfoParams(std::vector<CameraROIInfoParam>& cameras)
{
    return callCommand(session(), 35011, output(cameras), wholeDevice(), streamId(kAllOfThem));
}

// Like the SVC write it addresses one channel and stream, but the list may hold several regions,
// which go out in a single command.
int BaseController::setROIInfoParams(int32_t channel, int32_t stream, const std::vector<ROIInfoParam>& regions)
{
    return callCommand(session(), 35013, channelId(channel), streamId(stream), regions);
}

int BaseController::getOSDUserParams(std::vector<OSDUserParam>& overlays)
{
    return callCommand(session(), 35022, output(overlays), wholeDevice());
}

int BaseController::setOSDUserParams(const std::vector<OSDUserParam>& overlays)
{
    return callCommand(session(), 35021, wholeDevice(), overlays);
}

// Sends 35046 with operator type 5 to read. The write below uses the same number with 8, so the
// operator type must not be left out of either.
int BaseController::getBlindAreaParams(std::vector<BlindAreaParam>& areas)
{
    return callCommand(session(), 35046, output(areas), wholeDevice(), operatorType(kBlindAreaRead));
}

int BaseController::setBlindAreaParams(const std::vector<BlindAreaParam>& areas)
{
    return callCommand(session(), 35046, wholeDevice(), operatorType(kBlindAreaWrite), areas);
}

int BaseController::getVideoOutSwitch(int32_t channel, EtVideoOutSwitchFlag& flag)
{
    return callCommand(session(), 35024, output(flag), channelId(channel));
}

int BaseController::setVideoOutSwitch(int32_t channel, const EtVideoOutSwitchFlag& flag)
{
    return callCommand(session(), 35026, channelId(channel), flag);
}

int BaseController::getCameraDevices(std::vector<CameraDevice>& cameras)
{
    return callCommand(session(), 41263, output(cameras), wholeDevice());
}

// The ids of a read and its write follow no fixed distance or order: here the write, 41261, lies
// below the read, 41263, while for the audio process they are 35057 and 35055. Each number has to
// be looked up, not derived.
int BaseController::setCameraDevices(const std::vector<CameraDevice>& cameras)
{
    return callCommand(session(), 41261, wholeDevice(), cameras);
}

int BaseController::getAudioProcessInfo(int32_t channel, AudioProcessInfo& audio)
{
    return callCommand(session(), 35055, output(audio), channelId(channel));
}

int BaseController::setAudioProcessInfo(int32_t channel, const AudioProcessInfo& audio)
{
    return callCommand(session(), 35057, channelId(channel), audio);
}

int BaseController::getLoudhailerParams(std::vector<LoudhailerParam>& loudhailers)
{
    return callCommand(session(), 35040, output(loudhailers), wholeDevice());
}

int BaseController::setLoudhailerParams(const std::vector<LoudhailerParam>& loudhailers)
{
    return callCommand(session(), 35042, wholeDevice(), loudhailers);
}

int BaseController::getToneArmParams(std::vector<ToneArmParam>& toneArms)
{
    return callCommand(session(), 35037, output(toneArms), wholeDevice());
}

int BaseController::setToneArmParams(const std::vector<ToneArmParam>& toneArms)
{
    return callCommand(session(), 35039, wholeDevice(), toneArms);
}

// PTZ and serial ports

int BaseController::getPTZParamEx(int32_t channel, PTZParamEx& ptz)
{
    return callCommand(session(), 33001, output(ptz), channelId(channel));
}

int BaseController::setPTZParamEx(int32_t channel, const PTZParamEx& ptz)
{
    return callCommand(session(), 33003, channelId(channel), ptz);
}

int BaseController::getPTZKeyboardParam(int32_t channel, PTZKeyboardParam& keyboard)
{
    return callCommand(session(), 33004, output(keyboard), channelId(channel));
}

int BaseController::setPTZKeyboardParam(int32_t channel, const PTZKeyboardParam& keyboard)
{
    return callCommand(session(), 33006, channelId(channel), keyboard);
}

// Reads the devices of all ports at once by sending port id -1; there is no way to ask this method
// for a single port.
int BaseController::getRS485Devices(int32_t channel, std::vector<RS485Device>& devices)
{
    return callCommand(session(), 33007, output(devices), channelId(channel), allPorts());
}

int BaseController::setRS485Devices(int32_t channel, const std::vector<RS485Device>& devices)
{
    return callCommand(session(), 33009, channelId(channel), allPorts(), devices);
}

int BaseController::getRS232Params(int32_t channel, std::vector<RS232Param>& ports)
{
    return callCommand(session(), 33013, output(ports), channelId(channel), allPorts());
}

int BaseController::setRS232Params(int32_t channel, const std::vector<RS232Param>& ports)
{
    return callCommand(session(), 33015, channelId(channel), allPorts(), ports);
}

// Alarms

int BaseController::getIOAlarmEvents(int32_t channel, std::vector<IOAlarmEvent>& events)
{
    return callCommand(session(), 31502, output(events), channelId(channel), allOf<AlarmSourceID>());
}

// The read asks for all alarm sources with an id of -1, but the write sends no source id: just the
// channel and the events. The disk and network alarm pairs below follow the same shape.
int BaseController::setIOAlarmEvents(int32_t channel, const std::vector<IOAlarmEvent>& events)
{
    return callCommand(session(), 31501, channelId(channel), events);
}

int BaseController::getDiskAlarmEvents(int32_t channel, std::vector<DiskAlarmEvent>& events)
{
    return callCommand(session(), 31517, output(events), channelId(channel), allOf<AlarmSourceID>());
}

int BaseController::setDiskAlarmEvents(int32_t channel, const std::vector<DiskAlarmEvent>& events)
{
    return callCommand(session(), 31516, channelId(channel), events);
}

int BaseController::getNetworkAlarmEvents(int32_t channel, std::vector<NetworkAlarmEvent>& events)
{
    return callCommand(session(), 31520, output(events), channelId(channel), allOf<AlarmSourceID>());
}

int BaseController::setNetworkAlarmEvents(int32_t channel, const std::vector<NetworkAlarmEvent>& events)
{
    return callCommand(session(), 31519, channelId(channel), events);
}

int BaseController::getMotionDetectEvents(std::vector<MotionDetectEvent>& events)
{
    return callCommand(session(), 31505, output(events), wholeDevice());
}

// Sends the list alone, without the ChannelId that getMotionDetectEvents sends, so only the events
// themselves can say which channel they concern.
int BaseController::setMotionDetectEvents(const std::vector<MotionDetectEvent>& events)
{
    return callCommand(session(), 31504, events);
}

int BaseController::getIOAlarmOutActions(int32_t channel, std::vector<IOAlarmOutActionParam>& actions)
{
    return callCommand(session(), 31540, output(actions), channelId(channel), allOf<AlarmActionID>());
}

// As with the alarm events, the action id used to select the read is not repeated in the write.
int BaseController::setIOAlarmOutActions(int32_t channel, const std::vector<IOAlarmOutActionParam>& actions)
{
    return callCommand(session(), 31539, channelId(channel), actions);
}

int BaseController::getSMTPAction(int32_t channel, SMTPActionParam& smtp)
{
    return callCommand(session(), 31543, output(smtp), channelId(channel));
}

int BaseController::setSMTPAction(int32_t channel, const SMTPActionParam& smtp)
{
    return callCommand(session(), 31542, channelId(channel), smtp);
}

// Disks and recording

int BaseController::getDiskParams(int32_t channel, std::vector<DiskParam>& disks)
{
    return callCommand(session(), 31048, output(disks), channelId(channel), allOf<DiskId>());
}

// Unlike the alarm writes, this one repeats the -1 id of its read, placed between the channel and
// the list.
int BaseController::setDiskParams(int32_t channel, const std::vector<DiskParam>& disks)
{
    return callCommand(session(), 31047, channelId(channel), allOf<DiskId>(), disks);
}

// The record mode narrows the read, and the channel is fixed to the whole device.
// setRecordPolicies sends no mode, so the mode matters only for what is fetched.
int BaseController::getRecordPolicies(std::vector<RecordPolicy>& policies, int32_t recordMode)
{
    RecordMode mode;
    mode.setRecordMode(recordMode);
    return callCommand(session(), 31002, output(policies), wholeDevice(), mode);
}

int BaseController::setRecordPolicies(const std::vector<RecordPolicy>& policies)
{
    return callCommand(session(), 31001, wholeDevice(), policies);
}

// Recorder

int BaseController::getLiveVideoLayouts(std::vector<LiveVideoLayout>& layouts)
{
    return callCommand(session(), 43010, output(layouts));
}

// Neither this write nor its read sends a ChannelId, in contrast to the channel access pair below,
// which sends -1.
int BaseController::setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts)
{
    return callCommand(session(), 43012, layouts);
}

int BaseController::getChannelAccessParams(std::vector<ChannelAccessParam>& channels)
{
    return callCommand(session(), 41257, output(channels), wholeDevice());
}

int BaseController::setChannelAccessParams(const std::vector<ChannelAccessParam>& channels)
{
    return callCommand(session(), 41255, wholeDevice(), channels);
}

// Takes no selecting body at all: the request is the bare command number, and the reply is one
// record, not a list.
int BaseController::getNVRTimeRebootParam(NVRTimeRebootParam& reboot)
{
    return callCommand(session(), 43613, output(reboot));
}

int BaseController::setNVRTimeRebootParam(const NVRTimeRebootParam& reboot)
{
    return callCommand(session(), 43611, reboot);
}
