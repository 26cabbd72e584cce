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

#define QF_KITRULE_FIELDS(F) F(bool, IsGetDetail, false)

class KitRule : public DomainRecord<90012, KitBase> {
public:
    QF_RECORD_FIELDS(KitRule, QF_KITRULE_FIELDS)
};

QF_DECLARE_DOMAIN_XML(KitSampleXml, KitSample);
QF_DECLARE_DOMAIN_XML(KitStrictXml, KitStrict);
QF_DECLARE_DOMAIN_XML(KitBaseXml, KitBase);
QF_DECLARE_DOMAIN_XML(KitDerivedXml, KitDerived);
QF_DECLARE_DOMAIN_XML(KitRuleXml, KitRule);
