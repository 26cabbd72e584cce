// The generic round trip over every device and system mapper, and over the mappers of
// other families that they nest and that this branch brings.

#include "DomainXml/Device/CameraGroupServiceResetUpdateXml.h"
#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"
#include "DomainXml/Device/DeviceIdentityXml.h"
#include "DomainXml/Device/DeviceStateStatisticsXml.h"
#include "DomainXml/Device/HardwareInformationXml.h"
#include "DomainXml/Device/LogXml.h"
#include "DomainXml/Device/MulticastInformationXml.h"
#include "DomainXml/Device/RebootScheduleXml.h"
#include "DomainXml/Device/SecurityLoginXml.h"
#include "DomainXml/Device/StringAttributeListXml.h"
#include "DomainXml/Device/TimeTimeZoneXml.h"
#include "DomainXml/Device/UserPrivilegeXml.h"
#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/Display/LiveViewLayoutXml.h"
#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"
#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"
#include "DomainXml/Media/AudioParameterXml.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Recorder/DiskStorageXml.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"
#include "DomainXml/Storage/ScheduleXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

// Works in two passes: whole families are handed over by their register functions, then the
// mappers that no factory entry leads to are named one by one. Both passes give their result to
// expectNoDifferences. A new family or an unregistered mapper is covered only once it is added to
// the matching pass.
TEST(DeviceRoundTripTest, EveryMapperReadsBackWhatItWrites)
{
    // The braced list is deduced as an initializer_list, which needs one common element type, so
    // each register function has to share the same signature; one with another signature would
    // stop this loop from compiling.
    for (auto family : {registerCapabilityWorkingModeMCULanguageXml, registerDeviceIdentityXml,
                        registerCameraGroupServiceResetUpdateXml, registerTimeTimeZoneXml,
                        registerStringAttributeListXml, registerUserPrivilegeXml, registerSecurityLoginXml,
                        registerLogXml, registerDeviceStateStatisticsXml, registerMulticastInformationXml,
                        registerRebootScheduleXml, registerQueryTaskXml, registerScheduleXml,
                        registerLiveViewLayoutXml, registerDecodingAbilityDisplayXml, registerHardwareInformationXml,
                        registerPTZControlParameterXml, registerAudioParameterXml, registerDiskFileSystemXml,
                        registerDiskStorageXml})
        expectNoDifferences(roundTripFamily(family));
    // Mappers without a factory entry, on the element their parents name.
    expectNoDifferences(roundTripMapper<WebAbilityXml>("WebAbility"));
    // The tag is passed separately from the mapper type because the two can differ: this general
    // attribute list is tried under the name NVRAlarmActionParamList.
    expectNoDifferences(roundTripMapper<VLAttributeListXml>("NVRAlarmActionParamList"));
    // Has to be listed by hand although the reboot family is in the loop above: the factory gives
    // null for this type, as the reboot schedule test asserts.
    expectNoDifferences(roundTripMapper<RebootWeekTimeXml>("RebootWeekTime"));
    expectNoDifferences(roundTripMapper<GPIOSignalConfigItemXml>("GPIOSignalConfigItem"));
    expectNoDifferences(roundTripMapper<COMConfigItemXml>("COMConfigItem"));
    expectNoDifferences(roundTripMapper<VirtualUARTItemXml>("VirtualUARTItem"));
    // The hardware tree writes two children of this shape, VirtualAlarmIn and VirtualAlarmOut. One
    // of the tags is enough here, since the same attribute and list stand under both.
    expectNoDifferences(roundTripMapper<VirtualGPIOSignalItemXml>("VirtualAlarmIn"));
    // This tag and the ones for the virtual, fisheye and control device parameters are the child
    // names that HardwareInfo writes. The mapper names are longer or different, so take a tag from
    // the parent's output and not from the type.
    expectNoDifferences(roundTripMapper<InternalPTZParamXml>("PTZParam"));
    expectNoDifferences(roundTripMapper<VirtualPTZParamXml>("VirtualPTZ"));
    expectNoDifferences(roundTripMapper<FisheyePTZParamXml>("FisheyePTZ"));
    expectNoDifferences(roundTripMapper<PTZControlDeviceParamXml>("PTZControlDeviceParam"));
    expectNoDifferences(roundTripMapper<PTZControlDeviceItemXml>("PTZControlDeviceItem"));
    // The three audio mappers come from the media headers but are nested directly in the hardware
    // tree, which is why they are tried along with the device families.
    expectNoDifferences(roundTripMapper<AudioInterphoneConfigureXml>("AudioInterphoneConfigure"));
    expectNoDifferences(roundTripMapper<AudioInTypeAbilityXml>("AudioInTypeAbility"));
    expectNoDifferences(roundTripMapper<AudioOutTypeAbilityXml>("AudioOutTypeAbility"));
}
