// Device time, disk, module and node bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/DeviceSystemBodies.h"

using namespace bodytest;

// None of these rows sets a depth, so nested elements are compared in full. The defaults include
// an empty TypeList and an empty DeviceNodeInfoList, which are written as empty children.
BODY_SHAPE_TESTS(
    DeviceSystemBodies,
    shape<EtConfigureDeviceTimeReq>(1070, "ConfigureDeviceTimeReq",
                                    R"(<ConfigureDeviceTimeReq High32="0" Low32="0"/>)"),
    shape<EtHoldTypeList>(1079, "HoldTypeList", R"(<HoldTypeList><TypeList/></HoldTypeList>)"),
    shape<EtDiskFormatExReq>(1080, "DiskFormatExReq", R"(<DiskFormatExReq DiskName="" FileSystemType="0"/>)"),
    shape<EtDiskLoadReq>(1081, "DiskLoadReq", R"(<DiskLoadReq DiskName="" FileSystemType="0"/>)"),
    shape<EtLongDeviceTime>(1098, "LongDeviceTime", R"(<LongDeviceTime Time="0"/>)"),
    shape<EtTimeZone>(1109, "TimeZone", R"(<TimeZone TimeZone="0"/>)"),
    shape<EtDeviceNodeFile>(1121, "DeviceNodeFile",
                            R"(<DeviceNodeFile Path=""><DeviceNodeInfoList/></DeviceNodeFile>)"),
    shape<EtDeviceNodeInfo>(1122, "DeviceNodeInfo", R"(<DeviceNodeInfo DomainName="" DomainNode="" DomainVer="0"/>)"),
    shape<EtModuleInfo>(1124, "ModuleInfo", R"(<ModuleInfo ModuleName="" Enable="false" ModuleID="0" InitID="0"/>)"));

// Each number becomes a Type element with a Type attribute inside TypeList. The second call
// replaces the first list, and 0 is written like any other value.
TEST(DeviceSystemBodies, HoldTypeListWritesOneTypePerEntry)
{
    EtHoldTypeList keep;
    keep.setTypeList({1});
    EXPECT_EQ(written(keep), canon(R"(<HoldTypeList><TypeList><Type Type="1"/></TypeList></HoldTypeList>)"));
    keep.setTypeList({0});
    EXPECT_EQ(written(keep), canon(R"(<HoldTypeList><TypeList><Type Type="0"/></TypeList></HoldTypeList>)"));
}

// The old list gives way only when TypeList holds at least one Type element; an absent or empty
// TypeList, or one with only Kind items, keeps {1}. A Type without its attribute still counts as
// such an element but adds nothing, so on its own it empties the list. Text that is no number adds
// 0: "3", "abc" and a bare Type give {3, 0}.
TEST(DeviceSystemBodies, HoldTypeListIsReplacedOnlyByTypeItems)
{
    struct Case {
        const char* xml;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {R"(<HoldTypeList/>)", {1}},
        {R"(<HoldTypeList><TypeList/></HoldTypeList>)", {1}},
        {R"(<HoldTypeList><TypeList><Kind Type="4"/></TypeList></HoldTypeList>)", {1}},
        {R"(<HoldTypeList><TypeList><Type/></TypeList></HoldTypeList>)", {}},
        {R"(<HoldTypeList><TypeList><Type Type="3"/><Type Type="abc"/><Type/></TypeList></HoldTypeList>)", {3, 0}},
        {R"(<HoldTypeList><TypeList><Type Type="2"/><Kind Type="9"/><Type Type="-5"/></TypeList></HoldTypeList>)",
         {2, -5}},
    };
    for (const Case& c : cases) {
        EtHoldTypeList keep;
        // The starting value {1} does not occur in the replaced results, so a kept list and a
        // replaced one can be told apart.
        keep.setTypeList({1});
        ASSERT_TRUE(readWith(c.xml, keep)) << c.xml;
        EXPECT_EQ(keep.getTypeList(), c.expected) << c.xml;
    }
}

// The name is a single record although it ends in "List". Its list form therefore carries the
// suffix twice, HoldTypeListList, with items named after the class.
TEST(DeviceSystemBodies, HoldTypeListNameMakesASingleRecord)
{
    std::unique_ptr<BaseDomain> body = decode(R"(<HoldTypeList><TypeList><Type Type="1"/></TypeList></HoldTypeList>)");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getDomainType(), 1079);
    EXPECT_EQ(static_cast<EtHoldTypeList*>(body.get())->getTypeList(), std::vector<int32_t>{1});

    std::unique_ptr<BaseDomain> list = decode(R"(<HoldTypeListList><EtHoldTypeList/></HoldTypeListList>)");
    auto* holds = dynamic_cast<DomainVectorContainer<EtHoldTypeList>*>(list.get());
    ASSERT_NE(holds, nullptr);
    EXPECT_EQ(holds->elements.size(), 1u);
}

// The member has 64 bits, but the element carries only the low 32 as a signed number. 2^32 + 5 is
// written as 5, and 2^31 as -2147483648, which is read back as a negative time. Values within the
// signed 32-bit range, such as 1700000000, come back unchanged.
TEST(DeviceSystemBodies, LongDeviceTimeCarriesLowThirtyTwoBits)
{
    struct Case {
        int64_t value;
        const char* text;
        int64_t readBack;
    };
    const Case cases[] = {{(int64_t(1) << 32) + 5, "5", 5},
                          {int64_t(1) << 31, "-2147483648", -(int64_t(1) << 31)},
                          {-1, "-1", -1},
                          {1700000000, "1700000000", 1700000000}};
    for (const Case& c : cases) {
        EtLongDeviceTime time;
        time.setTime(c.value);
        const std::string element = written(time);
        EXPECT_EQ(element, canon(std::string("<LongDeviceTime Time=\"") + c.text + "\"/>"));
        EtLongDeviceTime read;
        ASSERT_TRUE(readWith(element, read));
        EXPECT_EQ(read.getTime(), c.readBack);
    }
}

// Low32 is signed in the record and in the text, so a low half with all bits set is written as -1.
// Converting the value read back to unsigned restores 0xFFFFFFFF, so no bits are lost; code that
// joins the halves needs that conversion.
TEST(DeviceSystemBodies, DeviceTimeHalvesAreSigned)
{
    EtConfigureDeviceTimeReq request;
    request.setHigh32(1);
    request.setLow32(static_cast<int32_t>(0xFFFFFFFFu));
    const std::string element = written(request);
    EXPECT_EQ(element, canon(R"(<ConfigureDeviceTimeReq High32="1" Low32="-1"/>)"));
    EtConfigureDeviceTimeReq read;
    ASSERT_TRUE(readWith(element, read));
    EXPECT_EQ(static_cast<uint32_t>(read.getLow32()), 0xFFFFFFFFu);
}

// Unlike the type list of HoldTypeList, this list does not survive a missing child: the two
// entries set before are gone after reading an element that has only a Path.
TEST(DeviceSystemBodies, NodeFileListIsReplacedEvenWithoutItsChild)
{
    EtDeviceNodeFile file;
    file.setDeviceNodeInfoList(std::vector<EtDeviceNodeInfo>(2));
    ASSERT_TRUE(readWith(R"(<DeviceNodeFile Path="/dev/nodes"/>)", file));
    EXPECT_EQ(file.getPath(), "/dev/nodes");
    EXPECT_TRUE(file.getDeviceNodeInfoList().empty());

    // The second read goes into the same record. Items count whatever their tag is, so
    // EtDeviceNodeInfo and Node both become entries, in document order.
    ASSERT_TRUE(readWith(R"(<DeviceNodeFile><DeviceNodeInfoList><EtDeviceNodeInfo DomainName="a" DomainVer="3"/>)"
                         R"(<Node DomainName="b" DomainNode="n"/></DeviceNodeInfoList></DeviceNodeFile>)",
                         file));
    ASSERT_EQ(file.getDeviceNodeInfoList().size(), 2u);
    EXPECT_EQ(file.getDeviceNodeInfoList()[0].getDomainName(), "a");
    EXPECT_EQ(file.getDeviceNodeInfoList()[0].getDomainVer(), 3);
    EXPECT_EQ(file.getDeviceNodeInfoList()[1].getDomainNode(), "n");
}

// Entries are written under the class name EtDeviceNodeInfo, not under the element name that a
// single body has.
TEST(DeviceSystemBodies, NodeFileWritesItsEntriesAsItems)
{
    EtDeviceNodeInfo node;
    node.setDomainName("video");
    node.setDomainNode("/dev/v0");
    node.setDomainVer(2);
    EtDeviceNodeFile file;
    file.setPath("p");
    file.setDeviceNodeInfoList({node});
    EXPECT_EQ(written(file), canon(R"(<DeviceNodeFile Path="p"><DeviceNodeInfoList>)"
                                   R"(<EtDeviceNodeInfo DomainName="video" DomainNode="/dev/v0" DomainVer="2"/>)"
                                   R"(</DeviceNodeInfoList></DeviceNodeFile>)"));
}

// Only the word true, in any mix of case, switches the flag on. Other text such as "1" or "yes"
// reads as false, and so does a missing attribute.
TEST(DeviceSystemBodies, ModuleEnableFlagReadsTrueFalseInAnyCase)
{
    struct Case {
        const char* xml;
        bool expected;
    };
    const Case cases[] = {{R"(<ModuleInfo Enable="TRUE"/>)", true},
                          {R"(<ModuleInfo Enable="True"/>)", true},
                          {R"(<ModuleInfo Enable="1"/>)", false},
                          {R"(<ModuleInfo Enable="yes"/>)", false},
                          {R"(<ModuleInfo/>)", false}};
    for (const Case& c : cases) {
        EtModuleInfo module;
        // Starts from the opposite value, so a read that left the member alone would fail, also
        // for the element without attributes.
        module.setEnable(!c.expected);
        ASSERT_TRUE(readWith(c.xml, module));
        EXPECT_EQ(module.getEnable(), c.expected) << c.xml;
    }
}

// The same two values give the same attributes in the same order; only the element name tells a
// load from a format request.
TEST(DeviceSystemBodies, DiskLoadAndFormatShareTheirAttributes)
{
    EtDiskLoadReq load;
    load.setDiskName("sda");
    load.setFileSystemType(3);
    EtDiskFormatExReq format;
    format.setDiskName("sda");
    format.setFileSystemType(3);
    EXPECT_EQ(written(load), canon(R"(<DiskLoadReq DiskName="sda" FileSystemType="3"/>)"));
    EXPECT_EQ(written(format), canon(R"(<DiskFormatExReq DiskName="sda" FileSystemType="3"/>)"));
}

// Copying must carry the path, the entries and the type numbers, both of the file record (1121)
// and of each entry (1122), because mappers and element names are looked up by those numbers.
TEST(DeviceSystemBodies, CopiesCarryEveryMemberAndTheirOwnTypeNumber)
{
    EtDeviceNodeInfo node;
    node.setDomainName("n");
    EtDeviceNodeFile file;
    file.setPath("/p");
    file.setDeviceNodeInfoList({node, node});

    EtDeviceNodeFile copy(file);
    EXPECT_EQ(copy.getDomainType(), 1121);
    EXPECT_EQ(copy.getPath(), "/p");
    ASSERT_EQ(copy.getDeviceNodeInfoList().size(), 2u);
    EXPECT_EQ(copy.getDeviceNodeInfoList()[1].getDomainName(), "n");
    EXPECT_EQ(copy.getDeviceNodeInfoList()[1].getDomainType(), 1122);

    EtDeviceNodeFile target;
    target = file;
    // The reference is a second name for the same object, so the next assignment has the record as
    // both source and target. Its two entries must still be there afterwards.
    EtDeviceNodeFile& same = target;
    target = same; // assigning a record to itself changes nothing
    EXPECT_EQ(target.getDomainType(), 1121);
    EXPECT_EQ(target.getDeviceNodeInfoList().size(), 2u);

    // A container answers with the list type for itself and gives the type of its elements
    // separately; mapperFor depends on this split.
    DomainVectorContainer<EtDeviceNodeFile> list(std::vector<EtDeviceNodeFile>{file});
    EXPECT_EQ(list.getDomainType(), kDomainListType);
    EXPECT_EQ(list.getElementType(), 1121);
}
