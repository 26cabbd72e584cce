#pragma once
// The smallest records: one number, text or flag that travels as a record of its own
// (a channel, a network interface, a language, a time-out, a device name, ...), and a
// named set of name/value attributes.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

// ChannelId, NetId and LanguageId: one number each, under the same field name.
#define QF_NUMBERID_FIELDS(F) \
    F(int32_t, Id, 0)

class ChannelId : public DomainRecord<806> {
public:
    QF_RECORD_FIELDS(ChannelId, QF_NUMBERID_FIELDS)
};

class NetId : public DomainRecord<807> {
public:
    QF_RECORD_FIELDS(NetId, QF_NUMBERID_FIELDS)
};

class LanguageId : public DomainRecord<1072> {
public:
    QF_RECORD_FIELDS(LanguageId, QF_NUMBERID_FIELDS)
};

// TimeOut and VLInterger: one number each, under the same field name.
#define QF_NUMBERVALUE_FIELDS(F) \
    F(int32_t, Value, 0)

class TimeOut : public DomainRecord<1131> {
public:
    QF_RECORD_FIELDS(TimeOut, QF_NUMBERVALUE_FIELDS)
};

class VLInterger : public DomainRecord<5035> {
public:
    QF_RECORD_FIELDS(VLInterger, QF_NUMBERVALUE_FIELDS)

    // Made with the value it holds; the factories and the list record make it with 0.
    explicit VLInterger(int32_t value = 0) { m_Value = value; }
};

#define QF_DEVICENAME_FIELDS(F) \
    F(std::string, Name, "")

class DeviceName : public DomainRecord<817> {
public:
    QF_RECORD_FIELDS(DeviceName, QF_DEVICENAME_FIELDS)
};

// The identifier is a text, unlike the numbers of ChannelId and NetId.
#define QF_DEVICEID_FIELDS(F) \
    F(std::string, Id, "")

class DeviceId : public DomainRecord<1069> {
public:
    QF_RECORD_FIELDS(DeviceId, QF_DEVICEID_FIELDS)
};

#define QF_VLSTRING_FIELDS(F) \
    F(std::string, String, "")

class VLString : public DomainRecord<332> {
public:
    QF_RECORD_FIELDS(VLString, QF_VLSTRING_FIELDS)
};

#define QF_VLBOOL_FIELDS(F) \
    F(bool, Bool, false)

class VLBool : public DomainRecord<5034> {
public:
    QF_RECORD_FIELDS(VLBool, QF_VLBOOL_FIELDS)
};

// A named set of attributes, ordered by attribute name (byte order), each name once; the
// setter and the assignment replace the whole set. Exists only inside the recorder's
// alarm action record (no factory entry, no list record).
#define QF_VLATTRIBUTELIST_FIELDS(F)            \
    F(std::string, AttributeSequenceName, "")   \
    F(DomainTextMap, AttributeSequence, )

class VLAttributeList : public DomainRecord<5002> {
public:
    QF_RECORD_FIELDS(VLAttributeList, QF_VLATTRIBUTELIST_FIELDS)
};
