// Serial port, audio output and channel access records: table rows, the 16-bit port of
// ChannelAccessParam, and the RS485 settings nested in ExternInterface.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/SerialAudioChannelRecords.h"

#include <type_traits>

using factory_rows::row;

// Passes the serial, audio and channel access types to the row check, then fixes two number types
// at compile time and assigns an interface with nested serial settings to a new one.
TEST(SerialAudioChannelRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<RS485Device>(298, "RS485Device"),
        row<RS232Param>(297, "RS232Param"),
        row<ExternInterface>(131, "ExternInterface"),
        row<LoudhailerParam>(173, "LoudhailerParam"),
        row<ToneArmParam>(356, "ToneArmParam"),
        row<ChannelAccessParam>(5005, "ChannelAccessParam"),
    });
}

TEST(SerialAudioChannelRecords, KindsAndNestedPort)
{
    static_assert(std::is_same<decltype(ChannelAccessParam().getPort()), uint16_t>::value, "Port is 16 bits");
    // The remote channel id is signed and 32 bits wide, unlike the unsigned 16-bit port of the
    // same record.
    static_assert(std::is_same<decltype(ChannelAccessParam().getRemoteChannelId()), int32_t>::value, "");

    RS485Device port;
    port.setBaudRate(9600);
    ExternInterface source;
    source.setInterfaceType(3);
    source.setRS485Device(port);
    // The target starts with defaults, so the baud rate of 9600 can reach it only through the
    // assignment, two records deep.
    ExternInterface target;
    target = source;
    EXPECT_EQ(target.getDomainType(), 131);
    EXPECT_EQ(target.getInterfaceType(), 3);
    EXPECT_EQ(target.getRS485Device().getDomainType(), 298);
    EXPECT_EQ(target.getRS485Device().getBaudRate(), 9600);
}
