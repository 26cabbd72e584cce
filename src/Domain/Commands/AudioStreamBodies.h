/*
 * Defines five data records, each built from a field list macro that QF_RECORD_FIELDS takes inside
 * the class. An entry gives the type, member name and default. The mappers in
 * AudioStreamBodiesXml.cpp refer to the same member names, so a renamed field has to change in
 * both places.
 */
#pragma once
// Audio, intercom and analysis stream bodies.

#include "Domain/DomainRecord.h"
#include "Domain/InetAddr.h"
#include "Domain/Records/AudioInfo.h"

#include <cstdint>

#define QF_ETMICROPHONEREQ_FIELDS(F) \
    F(int32_t, CameraId, 0)          \
    F(int32_t, EncodeType, 0)        \
    F(int32_t, StreamFormat, 0)      \
    F(int32_t, DataChannelId, 0)

class EtMicrophoneReq : public DomainRecord<1004> {
public:
    QF_RECORD_FIELDS(EtMicrophoneReq, QF_ETMICROPHONEREQ_FIELDS)
};

#define QF_ETAUDIOSTREAMREQ_FIELDS(F) \
    F(int32_t, CameraId, 0)           \
    F(int32_t, StreamId, 0)           \
    F(int32_t, ConsumerId, 0)

class EtAudioStreamReq : public DomainRecord<1061> {
public:
    QF_RECORD_FIELDS(EtAudioStreamReq, QF_ETAUDIOSTREAMREQ_FIELDS)
};

// Repeats the three fields of EtAudioStreamReq and adds Type, yet stays unrelated to it by
// inheritance: the numbers are 1093 and 1061.
#define QF_ETINTELLIGENCEANALYSESTREAMREQ_FIELDS(F) \
    F(int32_t, CameraId, 0)                         \
    F(int32_t, StreamId, 0)                         \
    F(int32_t, ConsumerId, 0)                       \
    F(int32_t, Type, 0)

class EtIntelligenceAnalyseStreamReq : public DomainRecord<1093> {
public:
    QF_RECORD_FIELDS(EtIntelligenceAnalyseStreamReq, QF_ETINTELLIGENCEANALYSESTREAMREQ_FIELDS)
};

#define QF_ETINTERPHONEREQ_FIELDS(F) \
    F(int32_t, DecodeType, 0)        \
    F(int32_t, DataChannelId, 0)

class EtInterPhoneReq : public DomainRecord<1094> {
public:
    QF_RECORD_FIELDS(EtInterPhoneReq, QF_ETINTERPHONEREQ_FIELDS)
};

// The two nested records go through child mappers of their own, while the two Len fields are
// ordinary integers mapped beside them.
#define QF_ETINTERPHONERESP_FIELDS(F) \
    F(InetAddr, RTPAddr, )            \
    F(int32_t, RTPAddrLen, 0)         \
    F(AudioInfo, AudioInfo, )         \
    F(int32_t, AudioInfoLen, 0)

class EtInterPhoneResp : public DomainRecord<1095> {
public:
    QF_RECORD_FIELDS(EtInterPhoneResp, QF_ETINTERPHONERESP_FIELDS)
};
