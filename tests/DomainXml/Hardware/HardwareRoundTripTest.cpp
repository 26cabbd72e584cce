// The generic round trip over every mapper of the hardware family: the external
// interface by type number, and the members of the hardware tree and the PTZ ability
// pieces, which only their holders nest, through their element forms.

#include "DomainXml/Hardware/ExternInterfaceXml.h"
#include "DomainXml/Hardware/PTZAbilityParameterSpeedTableXml.h"
#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"
#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

// The list below is kept by hand: a mapper that is reached only through its holder gets its own
// round trip only if it has a line here.
TEST(HardwareRoundTripTest, EveryMapper)
{
    // These three calls pass a registration function instead of a mapper type, so neither a class
    // nor an element name is spelled out.
    expectNoDifferences(roundTripFamily(registerExternInterfaceXml));
    expectNoDifferences(roundTripFamily(registerPTZControlParameterXml));
    expectNoDifferences(roundTripFamily(registerPTZTimerSpeedXml));

    // From here on the mapper is a template argument and the element name is passed beside it,
    // because an element form fills a node that its caller has already named.
    expectNoDifferences(roundTripMapper<GPIOSignalConfigItemXml>("GPIOSignalConfigItem"));
    expectNoDifferences(roundTripMapper<COMConfigItemXml>("COMConfigItem"));
    expectNoDifferences(roundTripMapper<VirtualUARTItemXml>("VirtualUARTItem"));
    // The tag is the holder's choice, not the mapper's: SerialGPIOItemHardwareTreeXmlTest writes
    // the same record as "VirtualAlarmOut" too.
    expectNoDifferences(roundTripMapper<VirtualGPIOSignalItemXml>("VirtualAlarmIn"));

    // "PTZParam" is the outer element here. The items in its PTZParamList carry the same tag but
    // hold a different record, PTZParam, so the two must not be mixed up when this line is
    // changed.
    expectNoDifferences(roundTripMapper<InternalPTZParamXml>("PTZParam"));
    expectNoDifferences(roundTripMapper<VirtualPTZParamXml>("VirtualPTZ"));
    expectNoDifferences(roundTripMapper<VirtualPTZParamItemXml>("VirtualPTZParamItem"));
    expectNoDifferences(roundTripMapper<PTZControlDeviceItemXml>("PTZControlDeviceItem"));
    expectNoDifferences(roundTripMapper<PTZControlDeviceParamXml>("PTZControlDeviceParam"));
    expectNoDifferences(roundTripMapper<PTZControlDeviceParamItemXml>("PTZControlDeviceParamItem"));
    expectNoDifferences(roundTripMapper<FisheyePTZParamItemXml>("FisheyePTZParamItem"));
    expectNoDifferences(roundTripMapper<FisheyePTZParamXml>("FisheyePTZ"));

    // The ability pieces follow. PTSpeedTable and MagnifyPTSpeedParam hold nested lists; the
    // others print as one flat element.
    expectNoDifferences(roundTripMapper<PTZOSDParamXml>("PTZOSDParam"));
    expectNoDifferences(roundTripMapper<PTSpeedTableXml>("PTSpeedTable"));
    expectNoDifferences(roundTripMapper<MagnifyPTSpeedParamXml>("MagnifyPTSpeedParam"));
    expectNoDifferences(roundTripMapper<TiltAngleDisplayParamXml>("TiltAngleDisplayParam"));
    expectNoDifferences(roundTripMapper<VerticalMaxPositionParamXml>("VerticalMaxPositionParam"));
    expectNoDifferences(roundTripMapper<PresetPosAbilityParamXml>("PresetPosAbilityParam"));
    expectNoDifferences(roundTripMapper<GuardPosAbilityParamXml>("GuardPosAbilityParam"));
    expectNoDifferences(roundTripMapper<InfraredLampAbilityParamXml>("InfraredLampAbilityParam"));
    expectNoDifferences(roundTripMapper<DueNorthAbilityParamXml>("DueNorthAbilityParam"));
    expectNoDifferences(roundTripMapper<TimerAbilityParamXml>("TimerAbilityParam"));
    expectNoDifferences(roundTripMapper<ThreeDimensionalPositionAbilityParamXml>(
        "ThreeDimensionalPositionAbilityParam"));
}
