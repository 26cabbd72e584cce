/*
 * Defines the plain data records exchanged for live video and data channels. Each record has a
 * field-list macro giving type, name and default per field, and a class that passes that list to
 * QF_RECORD_FIELDS, so the list is the one place where its fields are declared. The number given
 * to DomainRecord differs for each class here. The mappers in LiveVideoBodiesXml.cpp name the same
 * fields again, so a field added or renamed here must be changed there too.
 */
#pragma once
// Live video and data channel bodies: stream, key-frame and data channel requests,
// the stream URI exchange and the single values that qualify them.

#include "Domain/DomainRecord.h"
#include "Domain/InetAddr.h"

#include <cstdint>
#include <string>

#define QF_ETDATACHANNELREQ_FIELDS(F) \
    F(int32_t, ChannelID, 0)          \
    F(int32_t, LinkMode, 0)

class EtDataChannelReq : public DomainRecord<821> {
public:
    QF_RECORD_FIELDS(EtDataChannelReq, QF_ETDATACHANNELREQ_FIELDS)
};

#define QF_ETVIDEOSTREAMREQ_FIELDS(F) \
    F(int32_t, ChannelID, 0)          \
    F(int32_t, StreamID, 0)           \
    F(int32_t, StreamFormat, 0)       \
    F(int32_t, DataChannelId, 0)

class EtVideoStreamReq : public DomainRecord<823> {
public:
    QF_RECORD_FIELDS(EtVideoStreamReq, QF_ETVIDEOSTREAMREQ_FIELDS)
};

// Ids are spelled CameraId and StreamId here but StreamID in EtVideoStreamReq; the XML map repeats
// each spelling exactly.
#define QF_ETMAKEKEYFRAME_FIELDS(F) \
    F(int32_t, CameraId, 0)         \
    F(int32_t, StreamId, 0)         \
    F(int32_t, ConsumerId, 0)

class EtMakeKeyFrame : public DomainRecord<1002> {
public:
    QF_RECORD_FIELDS(EtMakeKeyFrame, QF_ETMAKEKEYFRAME_FIELDS)
};

// Attribute names end in a capital D here ("CameraID"), unlike EtMakeKeyFrame's.
#define QF_ETSTREAMURIREQ_FIELDS(F)     \
    F(InetAddr, InetAddr, )             \
    F(std::string, UserName, "")        \
    F(std::string, Password, "")        \
    F(int32_t, CameraID, 0)             \
    F(int32_t, StreamID, 0)             \
    F(int32_t, RtspTransferProtocol, 0)

class EtStreamURIReq : public DomainRecord<1027> {
public:
    QF_RECORD_FIELDS(EtStreamURIReq, QF_ETSTREAMURIREQ_FIELDS)
};

#define QF_ETSTREAMURIRESP_FIELDS(F) \
    F(std::string, StreamURI, "")

class EtStreamURIResp : public DomainRecord<1028> {
public:
    QF_RECORD_FIELDS(EtStreamURIResp, QF_ETSTREAMURIRESP_FIELDS)
};

// StreamAddr has an empty default argument because it is a nested record, not a number or text;
// its XML goes through InetAddrXml.
#define QF_ETVIDEOSTREAMRESPPARAM_FIELDS(F) \
    F(int32_t, ConsumerId, 0)               \
    F(InetAddr, StreamAddr, )

class EtVideoStreamRespParam : public DomainRecord<1048> {
public:
    QF_RECORD_FIELDS(EtVideoStreamRespParam, QF_ETVIDEOSTREAMRESPPARAM_FIELDS)
};

#define QF_ETCONSUMERID_FIELDS(F) \
    F(int32_t, Id, 0)

class EtConsumerId : public DomainRecord<1050> {
public:
    QF_RECORD_FIELDS(EtConsumerId, QF_ETCONSUMERID_FIELDS)
};

#define QF_ETHEADDATE_FIELDS(F)  \
    F(std::string, HeadDate, "")

class EtHeadDate : public DomainRecord<1051> {
public:
    QF_RECORD_FIELDS(EtHeadDate, QF_ETHEADDATE_FIELDS)
};

#define QF_ETDATACHANNELID_FIELDS(F) \
    F(int32_t, Id, 0)

// Same single Id field as EtConsumerId; only the class and its type number tell the two apart.
class EtDataChannelId : public DomainRecord<1053> {
public:
    QF_RECORD_FIELDS(EtDataChannelId, QF_ETDATACHANNELID_FIELDS)
};

#define QF_ETDATALENGTH_FIELDS(F) \
    F(int32_t, Length, 0)

class EtDataLength : public DomainRecord<1126> {
public:
    QF_RECORD_FIELDS(EtDataLength, QF_ETDATALENGTH_FIELDS)
};

// A 64-bit length of which only the low 32 bits travel.
//   DataLength: travels as its low 32 bits, read back sign-extended
#define QF_ETDATALENGTHEX_FIELDS(F) \
    F(int64_t, DataLength, 0)

// A length up to 2147483647 survives the trip. Beyond that the value changes: 3000000000 is read
// back as -1294967296, and 4294967297 as 1.
class EtDataLengthEx : public DomainRecord<1127> {
public:
    QF_RECORD_FIELDS(EtDataLengthEx, QF_ETDATALENGTHEX_FIELDS)
};

// The spelling ControllType is also the name used in the XML map, so changing that string changes
// the XML.
#define QF_ETVIDEOCONTROL_FIELDS(F) \
    F(int32_t, ControllType, 0)     \
    F(int32_t, ConsumerId, 0)       \
    F(int32_t, TransferMode, 0)

class EtVideoControl : public DomainRecord<1128> {
public:
    QF_RECORD_FIELDS(EtVideoControl, QF_ETVIDEOCONTROL_FIELDS)
};
