#pragma once
// A camera's audio processing (per module, per processing type) and its audio abilities:
// intercom, inputs, outputs and the encoding and decoding types offered.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// One processing type of a module; exists only inside AudioProcessInfo (no factory
// entry, no list record).
#define QF_AUDIOPROCESSPARAM_FIELDS(F) \
    F(int32_t, ProcessType, 0)         \
    F(bool, Enable, false)

class AudioProcessParam : public DomainRecord<1890> {
public:
    QF_RECORD_FIELDS(AudioProcessParam, QF_AUDIOPROCESSPARAM_FIELDS)
};

#define QF_AUDIOPROCESSINFO_FIELDS(F) \
    F(int32_t, ModuleId, 0)           \
    F(bool, EnableFlag, false)        \
    F(std::vector<AudioProcessParam>, ProcessParamList, )

class AudioProcessInfo : public DomainRecord<1889> {
public:
    QF_RECORD_FIELDS(AudioProcessInfo, QF_AUDIOPROCESSINFO_FIELDS)
};

#define QF_AUDIOPROCESSABILITY_FIELDS(F) \
    F(bool, SupportFlag, false)

class AudioProcessAbility : public DomainRecord<1911> {
public:
    QF_RECORD_FIELDS(AudioProcessAbility, QF_AUDIOPROCESSABILITY_FIELDS)
};

#define QF_AUDIOINTYPE_FIELDS(F)        \
    F(int32_t, AudioInTypeId, 0)        \
    F(std::string, AudioInTypeName, "")

class AudioInType : public DomainRecord<37> {
public:
    QF_RECORD_FIELDS(AudioInType, QF_AUDIOINTYPE_FIELDS)
};

#define QF_AUDIOOUTTYPE_FIELDS(F)        \
    F(int32_t, AudioOutTypeId, 0)        \
    F(std::string, AudioOutTypeName, "")

class AudioOutType : public DomainRecord<38> {
public:
    QF_RECORD_FIELDS(AudioOutType, QF_AUDIOOUTTYPE_FIELDS)
};

#define QF_AUDIOENCODETYPE_FIELDS(F)        \
    F(int32_t, AudioEncodeTypeId, 0)        \
    F(int32_t, AudioEncodeTypeMode, 0)      \
    F(std::string, AudioEncodeTypeName, "")

class AudioEncodeType : public DomainRecord<34> {
public:
    QF_RECORD_FIELDS(AudioEncodeType, QF_AUDIOENCODETYPE_FIELDS)
};

#define QF_AUDIODECODETYPE_FIELDS(F)        \
    F(int32_t, AudioDecodeTypeId, 0)        \
    F(int32_t, AudioDecodeTypeMode, 0)      \
    F(std::string, AudioDecodeTypeName, "")

class AudioDecodeType : public DomainRecord<32> {
public:
    QF_RECORD_FIELDS(AudioDecodeType, QF_AUDIODECODETYPE_FIELDS)
};

#define QF_AUDIOEXABILITY_FIELDS(F)                           \
    F(bool, InterPhoneFlag, false)                            \
    F(bool, AudioInFlag, false)                               \
    F(std::vector<AudioInType>, AudioInTypeList, )            \
    F(bool, AudioOutFlag, false)                              \
    F(std::vector<AudioOutType>, AudioOutTypeList, )          \
    F(std::vector<AudioEncodeType>, AudioEncodeTypeList, )    \
    F(std::vector<AudioDecodeType>, AudioDecodeTypeList, )

class AudioExAbility : public DomainRecord<35> {
public:
    QF_RECORD_FIELDS(AudioExAbility, QF_AUDIOEXABILITY_FIELDS)
};

// The coder kinds inside a camera's audio and video abilities: two classes with the
// same fields, told apart by their numbers. Both exist only inside that ability record
// (no factory entry, no list record).
#define QF_AUDIOCODERTYPEPARAM_FIELDS(F) \
    F(int32_t, Id, 0)                    \
    F(int32_t, Type, 0)                  \
    F(int32_t, Mode, 0)                  \
    F(std::string, Description, "")

class AudioEncodeTypeParam : public DomainRecord<1854> {
public:
    QF_RECORD_FIELDS(AudioEncodeTypeParam, QF_AUDIOCODERTYPEPARAM_FIELDS)
};

class AudioDecodeTypeParam : public DomainRecord<1853> {
public:
    QF_RECORD_FIELDS(AudioDecodeTypeParam, QF_AUDIOCODERTYPEPARAM_FIELDS)
};
