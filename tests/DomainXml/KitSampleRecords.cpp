#include "KitSampleRecords.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(KitSampleXml, "Sample", QF_BASE_DOMAIN,
    QF_FIELD(Flag, "Flag"),
    QF_FIELD(Count, "Count"),
    QF_FIELD(Small, "Small"),
    QF_FIELD(Port, "Port"),
    QF_FIELD(Offset, "Offset"),
    QF_FIELD(Length, "Length"),
    QF_FIELD(Ratio, "Ratio"),
    QF_FIELD(Precise, "Precise"),
    QF_FIELD(Name, "SampleName"),
    QF_FIELD(Code, "Code"),
    QF_FIELD(Mode, "Mode"),
    QF_CHILD(Address, "StreamAddr", InetAddrXml),
    QF_LIST(Peers, "PeerList", InetAddrXml),
    QF_VALUES(Ids, "IdList", "Id"),
    QF_VALUES(Tags, "TagList", "Tag"),
    QF_VALUES(Keys, "KeyList", "Key"),
    QF_MAP(Attributes, "AttributeSequence", "Attribute", "AttributeName", "AttributeValue"))

QF_DOMAIN_XML_MAP(KitStrictXml, "KitStrict", QF_BASE_DOMAIN,
    QF_FIELD(First, "First", Required),
    QF_FIELD(Second, "Second", Required),
    QF_FIELD(Third, "Third", Required | Quiet),
    QF_FIELD(Label, "Label", WriteOnly),
    QF_CHILD(Address, "Address", InetAddrXml, Required | Quiet),
    QF_LIST(Peers, "PeerList", InetAddrXml, KeepOnFailure | ReportList),
    QF_FIELD(Optional, "Optional", WhenPresent))

QF_DOMAIN_XML_MAP(KitBaseXml, "KitBase", QF_BASE_DOMAIN,
    QF_FIELD(SourceID, "SourceID"),
    QF_FIELD(EnableFlag, "EnableFlag"))

QF_DOMAIN_XML_MAP(KitDerivedXml, "KitDerived", QF_BASE_SAME_ELEMENT(KitBaseXml),
    QF_FIELD(Extra, "Extra"))

QF_DOMAIN_XML_ELEMENT_MAP(KitEventXml, QF_BASE_DOMAIN,
    QF_FIELD(SourceID, "SourceID", Required),
    QF_FIELD(EnableFlag, "EnableFlag"))

QF_DOMAIN_XML_MAP(KitRuleXml, "KitRule", QF_BASE_CHILD("IntelligentEvent", KitEventXml),
    QF_FIELD(IsGetDetail, "IsGetDetail"))

QF_DOMAIN_XML_MAP(KitAbilityXml, "KitAbility", QF_BASE_DOMAIN,
    QF_FIELD(LibId, "LibId", Required),
    QF_FIELD_AS(enable, "enable", "Enable", Required),
    QF_REGION_CAPABILITY(),
    QF_SWITCH(DetailGet, "DetailGet"),
    QF_SWITCH_UNIT(Hight, "Hight"),
    QF_INT_RANGE(TargetType, "TargetType"),
    QF_INT_RANGE_NO_UNIT(CameraShake, "CameraShake"),
    QF_FLOAT_RANGE(Angle, "Angle"),
    QF_GROUP("PixelToRealSize",
        QF_FIELD(PixelToRealSizeEnable, "enable"),
        QF_SWITCH_UNIT(RealSize, "RealSize")))

QF_DOMAIN_XML_MAP(KitRegionXml, "KitRegion", QF_BASE_DOMAIN,
    QF_FIELD(StartX, "StartX", AsInteger),
    QF_FIELD(EndX, "EndX", AsInteger),
    QF_FIELD(Direction, "Direction", ReadAsReal | WhenPresent),
    QF_FIELD(Small, "Small", ReadAsReal),
    QF_CHILD(Line1, "Line1", InetAddrXml),
    QF_CHILD(Line2, "Line2", InetAddrXml, AfterPrevious),
    QF_JOINED_INTS(Levels, "Levels"),
    QF_LIST(Items, "ItemList", KitStrictXml, StrictIfPresent))
// clang-format on
