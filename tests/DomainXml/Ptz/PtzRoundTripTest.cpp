// The generic round trip over every PTZ and serial mapper (all of them have an entry of
// their own in the factories).

#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Ptz/DomeMaintenanceFunctionXml.h"
#include "DomainXml/Ptz/PTZAbilityXml.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Ptz/PTZFunctionAbilityXml.h"
#include "DomainXml/Ptz/PTZOperationStatePresetScanXml.h"
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"
#include "DomainXml/Ptz/PTZTourTrackXml.h"
#include "DomainXml/Ptz/SerialPortXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

TEST(PtzRoundTripTest, RegisteredMappers)
{
    void (*const topics[])(DomainRegistrar&) = {
        registerPTZControlParameterXml, registerPTZOperationStatePresetScanXml, registerPTZTourTrackXml,
        registerPTZTimerSpeedXml,       registerPTZAbilityXml,                  registerPTZFunctionAbilityXml,
        registerDomeMaintenanceFunctionXml, registerSerialPortXml};
    std::size_t mappers = 0;
    for (auto registerTopic : topics) {
        mappers += mapperTypesOf(registerTopic).size();
        expectNoDifferences(roundTripFamily(registerTopic));
    }
    EXPECT_EQ(mappers, 38u);
    // RS485DeviceXml stands with the records that the command bodies nest.
    expectNoDifferences(roundTripType(RS485Device::kDomainType));
}
