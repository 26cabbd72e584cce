#pragma once
// System command and text file bodies. Each carries one or two opaque texts; the tool
// only carries them and never runs a command or opens a file that they name.

#include "Domain/DomainRecord.h"

#include <string>

// A command for the device to carry out; only carried, never run here.
#define QF_ETSYSTEMREQ_FIELDS(F)      \
    F(std::string, SystemCommand, "")

class EtSystemReq : public DomainRecord<1031> {
public:
    QF_RECORD_FIELDS(EtSystemReq, QF_ETSYSTEMREQ_FIELDS)
};

#define QF_ETSYSTEMRESP_FIELDS(F) \
    F(std::string, Response, "")

class EtSystemResp : public DomainRecord<1032> {
public:
    QF_RECORD_FIELDS(EtSystemResp, QF_ETSYSTEMRESP_FIELDS)
};

#define QF_ETTEXTFILEDATA_FIELDS(F) \
    F(std::string, FileData, "")

class EtTextFileData : public DomainRecord<1033> {
public:
    QF_RECORD_FIELDS(EtTextFileData, QF_ETTEXTFILEDATA_FIELDS)
};

// The name of a file on the device; only carried, never opened here.
#define QF_ETTEXTFILEREADREQ_FIELDS(F) \
    F(std::string, FileName, "")

class EtTextFileReadReq : public DomainRecord<1034> {
public:
    QF_RECORD_FIELDS(EtTextFileReadReq, QF_ETTEXTFILEREADREQ_FIELDS)
};

// A file on the device and its content; only carried, never written here.
#define QF_ETTEXTFILEWRITEREQ_FIELDS(F) \
    F(std::string, FileName, "")        \
    F(std::string, FileData, "")

class EtTextFileWriteReq : public DomainRecord<1035> {
public:
    QF_RECORD_FIELDS(EtTextFileWriteReq, QF_ETTEXTFILEWRITEREQ_FIELDS)
};

#define QF_ETDEVICECONFIGURXMLSTRING_FIELDS(F) \
    F(std::string, XmlString, "")

class EtDeviceConfigurXmlString : public DomainRecord<1078> {
public:
    QF_RECORD_FIELDS(EtDeviceConfigurXmlString, QF_ETDEVICECONFIGURXMLSTRING_FIELDS)
};
