// Recorder parameter records: table rows, the five texts of a searched device that each
// hold up to their limit and refuse more, and the alarm source of recording on its base.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/RecorderParamRecords.h"

#include <functional>
#include <string>
#include <type_traits>

using factory_rows::row;

// Passes the recorder parameter types to the row check, then tests three of them in depth. The
// searched device is driven through a table of text fields, each with its limit, setter and
// getter, so the same steps run for five fields on one shared object. The alarm source is checked
// first with its defaults and then after assignment and copy construction. The channel request
// shows that a list of nested records survives a copy.
TEST(RecorderParamRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<SearchDeviceInfoEx>(5018, "SearchDeviceInfoEx"),
        row<MachineInfo>(5089, "MachineInfo"),
        row<StorageInitParam>(5087, "StorageInitParam"),
        row<RecordAlarmSourceParam>(5088, "RecordAlarmSourceParam"),
        row<RecordChannelReq>(5043, "RecordChannelReq"),
        row<UserParamEvent>(5096, "UserParamEvent"),
        row<BackupStateQueryReq>(5046, "BackupStateQueryReq"),
        row<DeviceTimeSyncParam>(5051, "DeviceTimeSyncParam"),
        row<Percent>(5033, "Percent"),
        row<ChannelName>(5049, "ChannelName"),
        row<GroupId>(5095, "GroupId"),
        row<QueryInfoType>(5090, "QueryInfoType"),
        row<BeginIndex>(5083, "BeginIndex"),
        row<EndIndex>(5075, "EndIndex"),
        row<StartIndex>(5074, "StartIndex"),
    });
}

TEST(RecorderParamRecords, SearchedDeviceTextsHoldUpToTheirLimit)
{
    // The port and the camera count are fixed at 16 unsigned bits at compile time, as a value
    // check alone would also pass with a wider type.
    static_assert(std::is_same<decltype(SearchDeviceInfoEx().getDevicePort()), uint16_t>::value, "");
    static_assert(std::is_same<decltype(SearchDeviceInfoEx().getCameraNum()), uint16_t>::value, "");

    using Setter = std::function<bool(SearchDeviceInfoEx&, const char*)>;
    using Getter = std::function<std::string(const SearchDeviceInfoEx&)>;
    // Setters and getters are member function pointers held in std::function, which takes the
    // object as its first argument. This lets one loop treat fields with different functions
    // alike. The limit counts characters without the terminating zero.
    const struct {
        const char* field;
        std::size_t limit;
        Setter set;
        Getter get;
    } fields[] = {
        {"MACAddress", 20, &SearchDeviceInfoEx::setMACAddress, &SearchDeviceInfoEx::getMACAddress},
        {"DeviceId", 128, &SearchDeviceInfoEx::setDeviceId, &SearchDeviceInfoEx::getDeviceId},
        {"DeviceName", 32, &SearchDeviceInfoEx::setDeviceName, &SearchDeviceInfoEx::getDeviceName},
        {"DeviceIP", 48, &SearchDeviceInfoEx::setDeviceIP, &SearchDeviceInfoEx::getDeviceIP},
        {"RouteNetWorkCardName", 32, &SearchDeviceInfoEx::setRouteNetWorkCardName,
         &SearchDeviceInfoEx::getRouteNetWorkCardName},
    };

    SearchDeviceInfoEx device;
    EXPECT_EQ(device.getDomainType(), 5018);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        // The device is shared by all rounds, so this check also catches an earlier field's setter
        // that wrote into a field still to come.
        EXPECT_EQ(f.get(device), "");
        // The two texts use different letters, so an overlong text that was cut and stored would
        // show up as b's. For DeviceIP, 48 a's are accepted and 49 b's are refused, after which
        // the 48 a's must still be there.
        const std::string full(f.limit, 'a');
        const std::string over(f.limit + 1, 'b');
        EXPECT_TRUE(f.set(device, full.c_str()));
        EXPECT_EQ(f.get(device), full);
        EXPECT_FALSE(f.set(device, over.c_str()));
        EXPECT_EQ(f.get(device), full);
        // A null pointer is refused like an overlong text and does not clear the field.
        EXPECT_FALSE(f.set(device, nullptr));
        EXPECT_EQ(f.get(device), full);
    }

    // The largest 16-bit value would read back as -1 if it passed through a signed 16-bit number.
    device.setDevicePort(65535);
    device.setProtocolType(3);
    const SearchDeviceInfoEx copy(device);
    EXPECT_EQ(copy.getDomainType(), 5018);
    EXPECT_EQ(copy.getDevicePort(), 65535);
    EXPECT_EQ(copy.getProtocolType(), 3);
    // Reads all five texts again after the last one was set, so a later setter that damaged an
    // earlier field is caught along with a field the copy left out.
    for (const auto& f : fields)
        EXPECT_EQ(f.get(copy), std::string(f.limit, 'a')) << f.field;
}

TEST(RecorderParamRecords, AlarmSourceOfRecordingCopiesItsBaseFirst)
{
    const RecordAlarmSourceParam fresh;
    EXPECT_EQ(fresh.getDomainType(), 5088);
    EXPECT_EQ(fresh.getSourceType(), 0);
    EXPECT_EQ(fresh.getAlarmTime().getDomainType(), 309);
    EXPECT_TRUE(fresh.getAlarmTime().getScheduleTimeList().empty());
    EXPECT_EQ(fresh.getDiskID(), 0);

    ScheduleTime span;
    span.setStartTime(100);
    ScheduleTimeParam schedule;
    // The same span goes in twice, so the size of 2 shows that equal entries are not merged, and
    // reading entry 1 shows that the second is a full copy.
    schedule.setScheduleTimeList({span, span});
    RecordAlarmSourceParam source;
    source.setSourceType(3);
    source.setSourceName("disk 2");
    source.setEnableFlag(true);
    source.setAlarmTime(schedule);
    source.setAlarmInterval(30);
    source.setDiskID(2);

    // The target is a fresh record whose values were checked above to be 0 or empty. Each value
    // set on the source differs from that, so a member the assignment missed would stand out.
    RecordAlarmSourceParam target;
    target = source;
    EXPECT_EQ(target.getDomainType(), 5088);
    EXPECT_EQ(target.getSourceType(), 3);
    EXPECT_EQ(target.getSourceName(), "disk 2");
    EXPECT_TRUE(target.getEnableFlag());
    EXPECT_EQ(target.getAlarmInterval(), 30);
    ASSERT_EQ(target.getAlarmTime().getScheduleTimeList().size(), 2u);
    EXPECT_EQ(target.getAlarmTime().getScheduleTimeList()[1].getStartTime(), 100);
    EXPECT_EQ(target.getDiskID(), 2);

    const RecordAlarmSourceParam copy(source);
    EXPECT_EQ(copy.getDomainType(), 5088);
    EXPECT_EQ(copy.getDiskID(), 2);
    EXPECT_EQ(copy.getSourceName(), "disk 2");
}

TEST(RecorderParamRecords, ChannelRequestCarriesItsChannels)
{
    ChannelInfo channel;
    channel.setLocalChannelID(5);
    RecordChannelReq request;
    request.setBeginDate("2024-01-09");
    request.setChannelInfolist({channel});
    const RecordChannelReq copy(request);
    EXPECT_EQ(copy.getBeginDate(), "2024-01-09");
    // Stops the test if the list is empty, because the following lines index its first entry.
    ASSERT_EQ(copy.getChannelInfolist().size(), 1u);
    EXPECT_EQ(copy.getChannelInfolist()[0].getDomainType(), 67);
    EXPECT_EQ(copy.getChannelInfolist()[0].getLocalChannelID(), 5);
}
