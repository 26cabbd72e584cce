#pragma once
// Sample records and mappers that exercise every field kind and rule of the kit.

#include "DomainXml/CoreDomainXml.h"

enum class SampleMode : int32_t { Off = 0, On = 1, Auto = 7 };

#define QF_KITSAMPLE_FIELDS(F)               \
    F(bool, Flag, true)                      \
    F(int32_t, Count, -1)                    \
    F(uint8_t, Small, 0)                     \
    F(uint16_t, Port, 0)                     \
    F(int16_t, Offset, 0)                    \
    F(int64_t, Length, 0)                    \
    F(float, Ratio, 0.5f)                    \
    F(double, Precise, 0)                    \
    F(std::string, Name, "none")             \
    F(FixedText<8>, Code, "abc")             \
    F(SampleMode, Mode, SampleMode::Auto)    \
    F(InetAddr, Address, )                   \
    F(std::vector<InetAddr>, Peers, )        \
    F(std::vector<int32_t>, Ids, )           \
    F(std::vector<std::string>, Tags, )      \
    F(DomainTextSet, Keys, )                 \
    F(DomainTextMap, Attributes, )

class KitSample : public DomainRecord<90001> {
public:
    QF_RECORD_FIELDS(KitSample, QF_KITSAMPLE_FIELDS)
};

// Required attributes, a required child and lists kept on failure.
#define QF_KITSTRICT_FIELDS(F)           \
    F(int32_t, First, 0)                 \
    F(int32_t, Second, 0)                \
    F(int32_t, Third, 0)                 \
    F(std::string, Label, "")            \
    F(InetAddr, Address, )               \
    F(std::vector<InetAddr>, Peers, )    \
    F(int32_t, Optional, 5)

class KitStrict : public DomainRecord<90002> {
public:
    QF_RECORD_FIELDS(KitStrict, QF_KITSTRICT_FIELDS)
};

// A base record with members, and two records derived from it: one written on the
// same element, one whose base part is a child element.
#define QF_KITBASE_FIELDS(F)     \
    F(int32_t, SourceID, 0)      \
    F(bool, EnableFlag, false)

class KitBase : public DomainRecord<90010> {
public:
    QF_RECORD_FIELDS(KitBase, QF_KITBASE_FIELDS)
};

#define QF_KITDERIVED_FIELDS(F) F(std::string, Extra, "")

class KitDerived : public DomainRecord<90011, KitBase> {
public:
    QF_RECORD_FIELDS(KitDerived, QF_KITDERIVED_FIELDS)
};

// The event part of a rule: its mapper has element forms only.
class KitEvent : public DomainRecord<90013> {
public:
    QF_RECORD_FIELDS(KitEvent, QF_KITBASE_FIELDS)
};

#define QF_KITRULE_FIELDS(F) F(bool, IsGetDetail, false)

class KitRule : public DomainRecord<90012, KitEvent> {
public:
    QF_RECORD_FIELDS(KitRule, QF_KITRULE_FIELDS)
};

// An ability record: capability children of every shape, one two levels deep, and a
// required "enable" whose line says "Enable".
#define QF_KITABILITY_FIELDS(F)             \
    F(int32_t, LibId, 0)                    \
    F(bool, enable, false)                  \
    F(bool, RegionEnable, false)            \
    F(int32_t, EdgeNum, 0)                  \
    F(int32_t, MaxRegionNum, 0)             \
    F(bool, DetailGetEnable, false)         \
    F(bool, HightEnable, false)             \
    F(FixedText<9>, HightUnit, "")          \
    F(bool, TargetTypeEnable, false)        \
    F(int32_t, TargetTypeMin, 0)            \
    F(int32_t, TargetTypeMax, 0)            \
    F(FixedText<9>, TargetTypeUnit, "")     \
    F(bool, CameraShakeEnable, false)       \
    F(int32_t, CameraShakeMin, 0)           \
    F(int32_t, CameraShakeMax, 0)           \
    F(bool, AngleEnable, false)             \
    F(float, AngleMin, 0)                   \
    F(float, AngleMax, 0)                   \
    F(std::string, AngleUnit, "")           \
    F(bool, PixelToRealSizeEnable, false)   \
    F(bool, RealSizeEnable, false)          \
    F(FixedText<9>, RealSizeUnit, "")

class KitAbility : public DomainRecord<90030> {
public:
    QF_RECORD_FIELDS(KitAbility, QF_KITABILITY_FIELDS)
};

// Numbers that change kind on the wire, a line read only after the other, joined ints
// and a list that is optional but strict once there.
#define QF_KITREGION_FIELDS(F)             \
    F(float, StartX, 0)                    \
    F(double, EndX, 0)                     \
    F(int32_t, Direction, 0)               \
    F(uint8_t, Small, 0)                   \
    F(InetAddr, Line1, )                   \
    F(InetAddr, Line2, )                   \
    F(std::vector<int32_t>, Levels, )      \
    F(std::vector<KitStrict>, Items, )

class KitRegion : public DomainRecord<90031> {
public:
    QF_RECORD_FIELDS(KitRegion, QF_KITREGION_FIELDS)
};

QF_DECLARE_DOMAIN_XML(KitSampleXml, KitSample);
QF_DECLARE_DOMAIN_XML(KitAbilityXml, KitAbility);
QF_DECLARE_DOMAIN_XML(KitRegionXml, KitRegion);
// The base part of KitRule: element forms only, with a required attribute.
QF_DECLARE_DOMAIN_XML_ELEMENT(KitEventXml, KitEvent);
QF_DECLARE_DOMAIN_XML(KitStrictXml, KitStrict);
QF_DECLARE_DOMAIN_XML(KitBaseXml, KitBase);
QF_DECLARE_DOMAIN_XML(KitDerivedXml, KitDerived);
QF_DECLARE_DOMAIN_XML(KitRuleXml, KitRule);
