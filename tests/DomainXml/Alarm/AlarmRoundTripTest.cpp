// The generic round trip over every alarm and event mapper: those the family registers,
// by type number, and the recorder's alarm action that only its policy nests.

#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/MapperRoundTrip.h"

#include <gtest/gtest.h>

void registerAlarmEventTypeXml(DomainRegistrar& registrar);
void registerAlarmInputEventXml(DomainRegistrar& registrar);
void registerAlarmInputOutputDeviceXml(DomainRegistrar& registrar);
void registerAlarmQueryLogXml(DomainRegistrar& registrar);
void registerAlarmServiceRecordPolicyMailXml(DomainRegistrar& registrar);
void registerCameraAlarmActionXml(DomainRegistrar& registrar);
void registerDetectionAreaXml(DomainRegistrar& registrar);
void registerDiskNetworkAlarmParameterXml(DomainRegistrar& registrar);
void registerManualAlarmAlarmTypeXml(DomainRegistrar& registrar);
void registerMotionDetectionXml(DomainRegistrar& registrar);
void registerOcclusionCameraMaskVideoLossPIRXml(DomainRegistrar& registrar);
void registerRecorderAlarmActionPolicyXml(DomainRegistrar& registrar);
void registerRecorderAlarmActionXml(DomainRegistrar& registrar);
void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar);
void registerRecorderAlarmSourceXml(DomainRegistrar& registrar);
// The schedule, query info and overlay text mappers the alarm mappers nest.
void registerScheduleXml(DomainRegistrar& registrar);
void registerQueryTaskXml(DomainRegistrar& registrar);
void registerOSDParameterXml(DomainRegistrar& registrar);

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
