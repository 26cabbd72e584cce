/*
 * Puts a device's whole hardware tree together from mappers that belong to the hardware, audio,
 * network and disk files; only the order and the names of the children are decided here. Of the
 * twenty-one children, ten are lists and eleven are single records. Six of the lists share
 * GPIOSignalConfigItemXml and both serial lists share COMConfigItemXml, so a change to either item
 * form shows up in every list that uses it.
 */
#include "DomainXml/Device/HardwareInformationXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"
#include "DomainXml/Hardware/SerialGPIOItemHardwareTreeXml.h"
#include "DomainXml/Media/AudioAbilityAVAbilityXml.h"
#include "DomainXml/Network/NetworkCardXml.h"
#include "DomainXml/Recorder/DiskStorageXml.h"

// Twenty-one children and no attributes. A missing list child empties its list; a
// missing record child keeps its member. The internal PTZ travels as "PTZParam".
// clang-format off
QF_DOMAIN_XML_MAP(HardwareInfoXml, "HardwareInfo", QF_BASE_DOMAIN,
                  QF_LIST(GPIOAlarmInList, "GPIOAlarmInList", GPIOSignalConfigItemXml),
                  QF_LIST(GPIOAlarmOutList, "GPIOAlarmOutList", GPIOSignalConfigItemXml),
                  QF_LIST(GPIOLEDList, "GPIOLEDList", GPIOSignalConfigItemXml),
                  QF_LIST(PIRAlarmList, "PIRAlarmList", GPIOSignalConfigItemXml),
                  QF_LIST(RS232List, "RS232List", COMConfigItemXml),
                  QF_LIST(RS485List, "RS485List", COMConfigItemXml),
                  QF_CHILD(PTZParam, "PTZParam", InternalPTZParamXml),
                  QF_LIST(VirtualUARTList, "VirtualUARTList", VirtualUARTItemXml),
                  QF_CHILD(VirtualAlarmIn, "VirtualAlarmIn", VirtualGPIOSignalItemXml),
                  QF_CHILD(VirtualAlarmOut, "VirtualAlarmOut", VirtualGPIOSignalItemXml),
                  QF_CHILD(VirtualPTZ, "VirtualPTZ", VirtualPTZParamXml),
                  QF_CHILD(FisheyePTZ, "FisheyePTZ", FisheyePTZParamXml),
                  QF_LIST(GPIOHMotorOriginCheckList, "GPIOHMotorOriginCheckList", GPIOSignalConfigItemXml),
                  QF_LIST(GPIOVMotorOriginCheckList, "GPIOVMotorOriginCheckList", GPIOSignalConfigItemXml),
                  QF_LIST(PTZControlDeviceList, "PTZControlDeviceList", PTZControlDeviceItemXml),
                  QF_CHILD(PTZControlDeviceParam, "PTZControlDeviceParam", PTZControlDeviceParamXml),
                  QF_CHILD(AudioInterphoneConfigure, "AudioInterphoneConfigure", AudioInterphoneConfigureXml),
                  QF_CHILD(AudioInTypeAbility, "AudioInTypeAbility", AudioInTypeAbilityXml),
                  QF_CHILD(AudioOutTypeAbility, "AudioOutTypeAbility", AudioOutTypeAbilityXml),
                  QF_CHILD(DiskAbility, "DiskAbility", DiskAbilityXml),
                  QF_CHILD(NetworkAbility, "NetworkAbility", NetworkAbilityXml))
// clang-format on

void registerHardwareInformationXml(DomainRegistrar& registrar)
{
    // Only the tree as a whole gets an entry here. Reading into a filled record is not a plain
    // merge: a document with nothing but an "RS232List" of two ports leaves those two ports,
    // empties the other nine lists and keeps all eleven single records as they were.
    QF_REGISTER_MAPPER(registrar, HardwareInfo);
}
