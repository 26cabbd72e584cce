#pragma once
// Session and user bodies: a user name, a security sub-command, the session number
// that a device gives at login, a password change and an operator type.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>

#define QF_ETUSERNAME_FIELDS(F) \
    F(std::string, Name, "")

class EtUserName : public DomainRecord<1006> {
public:
    QF_RECORD_FIELDS(EtUserName, QF_ETUSERNAME_FIELDS)
};

//   SubCommandID: 16 bits: written as 0..65535, read keeping the low 16 bits
#define QF_ETSECURITY_FIELDS(F)  \
    F(uint16_t, SubCommandID, 0) \
    F(int32_t, OperatorType, 0)

class EtSecurity : public DomainRecord<1021> {
public:
    QF_RECORD_FIELDS(EtSecurity, QF_ETSECURITY_FIELDS)
};

#define QF_ETSESSIONID_FIELDS(F) \
    F(int32_t, SessionId, 0)

class EtSessionId : public DomainRecord<1023> {
public:
    QF_RECORD_FIELDS(EtSessionId, QF_ETSESSIONID_FIELDS)
};

#define QF_ETCHANGEPASSWORDREQ_FIELDS(F) \
    F(std::string, OldPassword, "")      \
    F(std::string, NewPassword, "")

class EtChangePasswordReq : public DomainRecord<1063> {
public:
    QF_RECORD_FIELDS(EtChangePasswordReq, QF_ETCHANGEPASSWORDREQ_FIELDS)
};

#define QF_ETOPERATORTYPE_FIELDS(F) \
    F(int32_t, OperatorType, 0)

class EtOperatorType : public DomainRecord<1108> {
public:
    QF_RECORD_FIELDS(EtOperatorType, QF_ETOPERATORTYPE_FIELDS)
};
