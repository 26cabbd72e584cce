#pragma once
// Playback and file bodies: opening and seeking a file and the answers about it.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

#define QF_ETTIMESTMAP_FIELDS(F) \
    F(int32_t, TimeStmap, 0)

class EtTimeStmap : public DomainRecord<1011> {
public:
    QF_RECORD_FIELDS(EtTimeStmap, QF_ETTIMESTMAP_FIELDS)
};

#define QF_ETBEGINTIME_FIELDS(F) \
    F(int32_t, BeginTime, 0)

class EtBeginTime : public DomainRecord<1012> {
public:
    QF_RECORD_FIELDS(EtBeginTime, QF_ETBEGINTIME_FIELDS)
};

#define QF_ETFILENAME_FIELDS(F)  \
    F(std::string, FileName, "")

class EtFileName : public DomainRecord<1082> {
public:
    QF_RECORD_FIELDS(EtFileName, QF_ETFILENAME_FIELDS)
};

#define QF_ETFILEFORMATTYPE_FIELDS(F) \
    F(int32_t, Type, 0)

class EtFileFormatType : public DomainRecord<1083> {
public:
    QF_RECORD_FIELDS(EtFileFormatType, QF_ETFILEFORMATTYPE_FIELDS)
};

// A 64-bit position of which only the low 32 bits travel.
//   Position: travels as its low 32 bits, read back sign-extended
#define QF_ETFILEPOSITION_FIELDS(F) \
    F(int64_t, Position, 0)

class EtFilePosition : public DomainRecord<1084> {
public:
    QF_RECORD_FIELDS(EtFilePosition, QF_ETFILEPOSITION_FIELDS)
};

#define QF_ETFILELENGTH_FIELDS(F) \
    F(int32_t, Length, 0)

class EtFileLength : public DomainRecord<1085> {
public:
    QF_RECORD_FIELDS(EtFileLength, QF_ETFILELENGTH_FIELDS)
};

//   FileOpenMode: one byte: written as 0..255, read keeping the low 8 bits
//   FileType: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ETFILEOPENREQ_FIELDS(F) \
    F(std::string, FileName, "")   \
    F(int32_t, BeginTime, 0)       \
    F(int32_t, EndTime, 0)         \
    F(uint8_t, FileOpenMode, 0)    \
    F(uint8_t, FileType, 0)

class EtFileOpenReq : public DomainRecord<1086> {
public:
    QF_RECORD_FIELDS(EtFileOpenReq, QF_ETFILEOPENREQ_FIELDS)
};

#define QF_ETFILEPLAYEDPOSRESP_FIELDS(F) \
    F(int32_t, PlayedFrames, 0)          \
    F(int32_t, PlayedPercent, 0)         \
    F(int32_t, PlayedTime, 0)

class EtFilePlayedPosResp : public DomainRecord<1087> {
public:
    QF_RECORD_FIELDS(EtFilePlayedPosResp, QF_ETFILEPLAYEDPOSRESP_FIELDS)
};

//   SeekMode: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ETFILESEEKREQ_FIELDS(F) \
    F(int32_t, Offset, 0)          \
    F(uint8_t, SeekMode, 0)

class EtFileSeekReq : public DomainRecord<1088> {
public:
    QF_RECORD_FIELDS(EtFileSeekReq, QF_ETFILESEEKREQ_FIELDS)
};

//   SeekMode: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ETFILESEEKTIMEREQ_FIELDS(F) \
    F(int32_t, TimeOffset, 0)          \
    F(uint8_t, SeekMode, 0)

class EtFileSeekTimeReq : public DomainRecord<1089> {
public:
    QF_RECORD_FIELDS(EtFileSeekTimeReq, QF_ETFILESEEKTIMEREQ_FIELDS)
};

// The two halves of the file's time length, high half first; joining them is the caller's business.
#define QF_ETFILETIMELENGTHRESP_FIELDS(F) \
    F(int32_t, TimeLengthHigh32, 0)       \
    F(int32_t, TimeLengthLow32, 0)

class EtFileTimeLengthResp : public DomainRecord<1090> {
public:
    QF_RECORD_FIELDS(EtFileTimeLengthResp, QF_ETFILETIMELENGTHRESP_FIELDS)
};

#define QF_ETTOTALFRAMES_FIELDS(F) \
    F(int32_t, Frames, 0)

class EtTotalFrames : public DomainRecord<1091> {
public:
    QF_RECORD_FIELDS(EtTotalFrames, QF_ETTOTALFRAMES_FIELDS)
};
