/*
 * Defines ten data records, each from a field list macro handed to QF_RECORD_FIELDS within the
 * class. Six of them hold a single integer but remain separate classes, so each has a DomainRecord
 * number of its own, such as 1026 for EtCameraId and 1075 for EtModeID.
 */
#pragma once
// Image and image-sensor bodies.

#include "Domain/DomainRecord.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_ETCAMERAID_FIELDS(F) \
    F(int32_t, Id, 0)

class EtCameraId : public DomainRecord<1026> {
public:
    QF_RECORD_FIELDS(EtCameraId, QF_ETCAMERAID_FIELDS)
};

// The field repeats the record's name without Et; the prefix keeps the member name distinct from
// the class name.
#define QF_ETVIDEOENCODEFORMAT_FIELDS(F) \
    F(int32_t, VideoEncodeFormat, 0)

class EtVideoEncodeFormat : public DomainRecord<1046> {
public:
    QF_RECORD_FIELDS(EtVideoEncodeFormat, QF_ETVIDEOENCODEFORMAT_FIELDS)
};

// The comma before the closing bracket has to stay: it passes an empty third argument to F, and
// the vector starts out empty. One ConsumerId applies to the whole list.
#define QF_ETCONFIGUREVIDEOENCODEQUALITYREQ_FIELDS(F)            \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList, ) \
    F(int32_t, ConsumerId, 0)

class EtConfigureVideoEncodeQualityReq : public DomainRecord<1071> {
public:
    QF_RECORD_FIELDS(EtConfigureVideoEncodeQualityReq, QF_ETCONFIGUREVIDEOENCODEQUALITYREQ_FIELDS)
};

// Spelled ID here but Id in EtCameraId; member names are case-sensitive, so the two cannot be
// swapped in a mapper.
#define QF_ETMODEID_FIELDS(F) \
    F(int32_t, ID, 0)

class EtModeID : public DomainRecord<1075> {
public:
    QF_RECORD_FIELDS(EtModeID, QF_ETMODEID_FIELDS)
};

// Its element "Parameters" stands inside the body's root element of the same name.
#define QF_ETPARAMETERS_FIELDS(F)  \
    F(std::string, Parameters, "") \
    F(int32_t, ChannelId, 0)

class EtParameters : public DomainRecord<1100> {
public:
    QF_RECORD_FIELDS(EtParameters, QF_ETPARAMETERS_FIELDS)
};

#define QF_ETPARAMMODE_FIELDS(F) \
    F(int32_t, ParamMode, 0)

class EtParamMode : public DomainRecord<1101> {
public:
    QF_RECORD_FIELDS(EtParamMode, QF_ETPARAMMODE_FIELDS)
};

#define QF_ETSCHEME_FIELDS(F) \
    F(int32_t, Scheme, 0)

class EtScheme : public DomainRecord<1102> {
public:
    QF_RECORD_FIELDS(EtScheme, QF_ETSCHEME_FIELDS)
};

#define QF_ETSENSORTYPE_FIELDS(F) \
    F(int32_t, SensorType, 0)

class EtSensorType : public DomainRecord<1103> {
public:
    QF_RECORD_FIELDS(EtSensorType, QF_ETSENSORTYPE_FIELDS)
};

// Shares the element name "ImageFormat" with the parameter record, which the record
// factory makes from that name: this record is only ever written.
#define QF_ETIMAGEFORMAT_FIELDS(F) \
    F(int32_t, CameraId, 0)        \
    F(int32_t, ImageFormatId, 0)

class EtImageFormat : public DomainRecord<1107> {
public:
    QF_RECORD_FIELDS(EtImageFormat, QF_ETIMAGEFORMAT_FIELDS)
};

// A field added after BrightnessMode needs a backslash at the end of the BrightnessMode line,
// otherwise the macro ends there and the new entry falls outside it.
#define QF_ETINFRAREDPARAM_FIELDS(F) \
    F(int32_t, Mode, 0)              \
    F(int32_t, Near, 0)              \
    F(int32_t, Middle, 0)            \
    F(int32_t, Far, 0)               \
    F(int32_t, BrightnessMode, 0)

class EtInfraredParam : public DomainRecord<1123> {
public:
    QF_RECORD_FIELDS(EtInfraredParam, QF_ETINFRAREDPARAM_FIELDS)
};
