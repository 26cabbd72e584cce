// The generic round trip over every alarm and event mapper: those the family registers,
// by type number, and the recorder's alarm action that only its policy nests.

#include "DomainXml/Alarm/AlarmEventTypeXml.h"
#include "DomainXml/Alarm/AlarmInputEventXml.h"
#include "DomainXml/Alarm/AlarmInputOutputDeviceXml.h"
#include "DomainXml/Alarm/AlarmQueryLogXml.h"
#include "DomainXml/Alarm/AlarmServiceRecordPolicyMailXml.h"
#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/DetectionAreaXml.h"
#include "DomainXml/Alarm/DiskNetworkAlarmParameterXml.h"
#include "DomainXml/Alarm/ManualAlarmAlarmTypeXml.h"
#include "DomainXml/Alarm/MotionDetectionXml.h"
#include "DomainXml/Alarm/OcclusionCameraMaskVideoLossPIRXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionPolicyXml.h"
#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/Alarm/RecorderAlarmSourceXml.h"
#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Storage/QueryTaskXml.h"
#include "DomainXml/Storage/ScheduleXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

namespace {

// The grid's "DataLength" only sizes the reader's buffer: the length read back is that of
// the decoded "Data", which a grid without a mask does not carry.
const char* const kLengthReason = "sizes the decoder's buffer only; the mask's own length is read back";
const std::vector<OneWay> kGridOneWay = {{"DetectionAreaV2", "DataLength", kLengthReason}};
const std::vector<OneWay> kNestedGridOneWay = {{"*", "DetectionArea@DataLength", kLengthReason}};

} // namespace

TEST(AlarmRoundTripTest, EveryRegisteredMapper)
{
    for (void (*family)(DomainRegistrar&) :
         {registerAlarmEventTypeXml, registerAlarmInputEventXml, registerAlarmInputOutputDeviceXml,
          registerAlarmQueryLogXml, registerAlarmServiceRecordPolicyMailXml, registerCameraAlarmActionXml,
          registerDiskNetworkAlarmParameterXml, registerManualAlarmAlarmTypeXml,
          registerOcclusionCameraMaskVideoLossPIRXml, registerRecorderAlarmActionPolicyXml,
          registerRecorderAlarmActionXml, registerScheduleXml, registerQueryTaskXml, registerOSDParameterXml})
        expectNoDifferences(roundTripFamily(family));
    expectNoDifferences(roundTripFamily(registerDetectionAreaXml, kGridOneWay));
    for (void (*family)(DomainRegistrar&) :
         {registerMotionDetectionXml, registerRecorderAlarmSourceXml, registerRecorderAlarmEventLinkageXml})
        expectNoDifferences(roundTripFamily(family, kNestedGridOneWay));
}

TEST(AlarmRoundTripTest, MappersOnlyTheirParentsNest)
{
    expectNoDifferences(roundTripMapper<NVRAlarmActionXml>("NVRAlarmAction"));
}
