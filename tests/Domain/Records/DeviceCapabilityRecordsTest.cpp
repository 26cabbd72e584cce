// Device capability records: table rows, the hardware tree held by value with its
// members that stand in no factory, and lists of modes and controllers copied deep.

#include "Domain/Records/DeviceCapabilityRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

using factory_rows::row;
using factory_rows::unlisted;

TEST(DeviceCapabilityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<HardwareInfo>(1800, "HardwareInfo"),
        row<WorkingModeAbility>(402, "WorkingModeAbility"),
        row<WorkingMode>(401, "WorkingMode"),
        row<DeviceMcuInfo>(107, "DeviceMcuInfo"),
        row<McuInfo>(179, "McuInfo"),
        // held inside the hardware tree, with rows of their own
        row<PTZParam>(245, "PTZParam"),
        row<DiskAbility>(5086, "DiskAbility"),
        row<DiskSummaryInfo>(5085, "DiskSummaryInfo"),
    });
    // These classes are reached as members or list entries of other records, so each still carries
    // its own number, although the factory has no row for it.
    factory_rows::expectUnlisted({
        unlisted<GPIOSignalConfigItem>(1801, "GPIOSignalConfigItem"),
        unlisted<COMConfigItem>(1802, "COMConfigItem"),
        unlisted<VirtualUARTItem>(1803, "VirtualUARTItem"),
        unlisted<InternalPTZParam>(1804, "InternalPTZParam"),
        unlisted<VirtualPTZParam>(1805, "VirtualPTZParam"),
        unlisted<VirtualPTZParamItem>(1806, "VirtualPTZParamItem"),
        unlisted<PTZControlDeviceItem>(1807, "PTZControlDeviceItem"),
        unlisted<PTZControlDeviceParam>(1808, "PTZControlDeviceParam"),
        unlisted<PTZControlDeviceParamItem>(1809, "PTZControlDeviceParamItem"),
        unlisted<VirtualGPIOSignalItem>(1810, "VirtualGPIOSignalItem"),
        unlisted<AudioInTypeAbility>(1811, "AudioInTypeAbility"),
        unlisted<AudioOutTypeAbility>(1812, "AudioOutTypeAbility"),
        unlisted<AudioInterphoneConfigure>(1813, "AudioInterphoneConfigure"),
        unlisted<FisheyePTZParamItem>(4511, "FisheyePTZParamItem"),
        unlisted<FisheyePTZParam>(4512, "FisheyePTZParam"),
    });
}

// A default tree must be usable without any setter call: empty lists and nested records already
// built. Its getPTZParam returns the 1804 record, InternalPTZParam, and not the class PTZParam,
// whose number is 245.
TEST(DeviceCapabilityRecords, DefaultHardwareTree)
{
    const HardwareInfo tree;
    EXPECT_EQ(tree.getDomainType(), 1800);
    // The braces deduce one pointer type, so this loop compiles only while all six getters return
    // references to the same list type.
    for (const auto* list : {&tree.getGPIOAlarmInList(), &tree.getGPIOAlarmOutList(), &tree.getGPIOLEDList(),
                             &tree.getPIRAlarmList(), &tree.getGPIOHMotorOriginCheckList(),
                             &tree.getGPIOVMotorOriginCheckList()})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(tree.getRS232List().empty() && tree.getRS485List().empty());
    EXPECT_TRUE(tree.getVirtualUARTList().empty() && tree.getPTZControlDeviceList().empty());

    // The eleven nested records, each with its own number.
    EXPECT_EQ(tree.getPTZParam().getDomainType(), 1804);
    // The inputs and outputs are two members of one class, so both report 1810 and the number
    // alone cannot tell them apart.
    EXPECT_EQ(tree.getVirtualAlarmIn().getDomainType(), 1810);
    EXPECT_EQ(tree.getVirtualAlarmOut().getDomainType(), 1810);
    EXPECT_EQ(tree.getVirtualPTZ().getDomainType(), 1805);
    EXPECT_EQ(tree.getFisheyePTZ().getDomainType(), 4512);
    EXPECT_EQ(tree.getPTZControlDeviceParam().getDomainType(), 1808);
    EXPECT_EQ(tree.getAudioInterphoneConfigure().getDomainType(), 1813);
    EXPECT_EQ(tree.getAudioInTypeAbility().getDomainType(), 1811);
    EXPECT_EQ(tree.getAudioOutTypeAbility().getDomainType(), 1812);
    EXPECT_EQ(tree.getDiskAbility().getDomainType(), 5086);
    EXPECT_EQ(tree.getNetworkAbility().getDomainType(), 199);
}

TEST(DeviceCapabilityRecords, CopiesAreDeep)
{
    // A list inside a nested record inside the tree.
    GPIOSignalConfigItem line;
    // Level 1 is the value to find again in the tree; the local item is set to 0 later, after the
    // tree has been copied.
    line.setCurrentLevel(1);
    VirtualGPIOSignalItem alarmIn;
    alarmIn.setGPIOSignalConfigItemList({line});
    HardwareInfo tree;
    tree.setVirtualAlarmIn(alarmIn);
    AudioInterphoneConfigure intercom;
    intercom.setSpareValue(7);   // no XML key, copied all the same
    tree.setAudioInterphoneConfigure(intercom);

    // From here the copy is changed and the original is checked. The copy gets two lines at level
    // 0, while the tree must still have one line at level 1; a shared list would show the change
    // in both.
    HardwareInfo copy(tree);
    line.setCurrentLevel(0);
    alarmIn.setGPIOSignalConfigItemList({line, line});
    copy.setVirtualAlarmIn(alarmIn);
    ASSERT_EQ(tree.getVirtualAlarmIn().getGPIOSignalConfigItemList().size(), 1u);
    EXPECT_EQ(tree.getVirtualAlarmIn().getGPIOSignalConfigItemList()[0].getCurrentLevel(), 1);
    // The spare value is read from the copy, because a field left out of the copying would show up
    // there as something other than 7.
    EXPECT_EQ(copy.getAudioInterphoneConfigure().getSpareValue(), 7);

    // Two modes are made but only the second is named, so the check at index 1 also shows that the
    // order is kept.
    std::vector<WorkingMode> modes(2);
    modes[1].setModeName("Day");
    WorkingModeAbility ability;
    ability.setWorkingModeList(modes);
    WorkingModeAbility abilityCopy(ability);
    // Renaming the local mode alone touches neither record; the new list has to be set on the copy
    // before "Day" in the original proves anything.
    modes[1].setModeName("Night");
    abilityCopy.setWorkingModeList(modes);
    EXPECT_EQ(ability.getWorkingModeList()[1].getModeName(), "Day");

    McuInfo mcu;
    mcu.setArmAppVer("1.2");
    DeviceMcuInfo mcus;
    mcus.setMcuInfoList({mcu});
    DeviceMcuInfo mcusCopy(mcus);
    // This goes the other way round: the original is emptied after the copy was made, and the copy
    // must keep its one entry. The size is asserted first because entry 0 is read next.
    mcus.setMcuInfoList({});
    ASSERT_EQ(mcusCopy.getMcuInfoList().size(), 1u);
    EXPECT_EQ(mcusCopy.getMcuInfoList()[0].getArmAppVer(), "1.2");
    EXPECT_EQ(mcusCopy.getMcuInfoList()[0].getDomainType(), 179);
}
