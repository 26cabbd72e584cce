/*
 * Plain value records for opening and closing serial and PTZ channels, with no logic of their own.
 * Each field table is expanded twice by QF_RECORD_FIELDS, once into accessors and once into
 * members with their defaults, so a row added to a table changes both together. The template
 * argument is the type number, which every constructor writes, copies included.
 */
#pragma once
// Serial port and PTZ bodies.

#include "Domain/DomainRecord.h"
#include "Domain/Records/RS485Device.h"

#include <cstdint>
#include <string>

#define QF_ETPTZCHANNELREQ_FIELDS(F) \
    F(int32_t, CameraId, 0)          \
    F(int32_t, DataChannelId, 0)

class EtPTZChannelReq : public DomainRecord<1008> {
public:
    QF_RECORD_FIELDS(EtPTZChannelReq, QF_ETPTZCHANNELREQ_FIELDS)
};

// Both texts start empty and are handed out by const reference, so a caller that keeps one past
// the record's life must copy it.
#define QF_ETPTZOPERATION_FIELDS(F)  \
    F(int32_t, CameraId, 0)          \
    F(std::string, PTZOperation, "") \
    F(std::string, Name, "")

class EtPTZOperation : public DomainRecord<1009> {
public:
    QF_RECORD_FIELDS(EtPTZOperation, QF_ETPTZOPERATION_FIELDS)
};

#define QF_ETRS485CHANNELCLOSE_FIELDS(F) \
    F(int32_t, ComId, 0)                 \
    F(int32_t, ConsumerId, 0)

class EtRS485ChannelClose : public DomainRecord<1018> {
public:
    QF_RECORD_FIELDS(EtRS485ChannelClose, QF_ETRS485CHANNELCLOSE_FIELDS)
};

// The type and the field share a name without clashing, because the member becomes m_RS485Device.
// The empty default builds the nested record with its own defaults.
#define QF_ETRS485CHANNELREQ_FIELDS(F) \
    F(RS485Device, RS485Device, )      \
    F(int32_t, DataChannelId, 0)

class EtRS485ChannelReq : public DomainRecord<1019> {
public:
    QF_RECORD_FIELDS(EtRS485ChannelReq, QF_ETRS485CHANNELREQ_FIELDS)
};

// DataLen is a plain number here: the record holds no data bytes to measure it against.
#define QF_ETRS485DATA_FIELDS(F) \
    F(int32_t, DataLen, 0)       \
    F(int32_t, Type, 0)

class EtRS485Data : public DomainRecord<1020> {
public:
    QF_RECORD_FIELDS(EtRS485Data, QF_ETRS485DATA_FIELDS)
};

#define QF_ETCOMCLOSEREQ_FIELDS(F) \
    F(int32_t, ComId, 0)           \
    F(int32_t, ComType, 0)

class EtCOMCloseReq : public DomainRecord<1064> {
public:
    QF_RECORD_FIELDS(EtCOMCloseReq, QF_ETCOMCLOSEREQ_FIELDS)
};

#define QF_ETCOMMUNICATIONMODE_FIELDS(F) \
    F(int32_t, Mode, 0)

class EtCommunicationMode : public DomainRecord<1065> {
public:
    QF_RECORD_FIELDS(EtCommunicationMode, QF_ETCOMMUNICATIONMODE_FIELDS)
};

//   OpenMode: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ETCOMOPENREQ_FIELDS(F) \
    F(int32_t, ComId, 0)          \
    F(int32_t, ComType, 0)        \
    F(uint8_t, OpenMode, 0)

class EtCOMOpenReq : public DomainRecord<1066> {
public:
    QF_RECORD_FIELDS(EtCOMOpenReq, QF_ETCOMOPENREQ_FIELDS)
};

#define QF_ETCOMID_FIELDS(F) \
    F(int32_t, ComId, 0)

class EtComId : public DomainRecord<1099> {
public:
    QF_RECORD_FIELDS(EtComId, QF_ETCOMID_FIELDS)
};
