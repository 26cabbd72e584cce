/*
 * Declares the records that describe accounts and their rights as plain data. A PrivilegeUser
 * refers to its group only by the text in GroupName, and the rights themselves are listed in
 * PrivilegeGroup, so the two have to be matched by name. SystemUserParam nests a whole SystemUser,
 * which must be defined before it.
 */
#pragma once
// A device's user accounts: an account, a privilege group, a user seen from a
// connection, a user name with its password, and a password change.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_PRIVILEGEUSER_FIELDS(F)    \
    F(std::string, UserName, "")      \
    F(std::string, Password, "")      \
    F(std::string, GroupName, "")     \
    F(bool, LockFlag, false)          \
    F(int32_t, LockTime, 0)           \
    F(bool, MultiLoginFlag, false)    \
    F(std::string, Desc, "")

class PrivilegeUser : public DomainRecord<228> {
public:
    QF_RECORD_FIELDS(PrivilegeUser, QF_PRIVILEGEUSER_FIELDS)
};

// PrivilegeList holds plain texts.
#define QF_PRIVILEGEGROUP_FIELDS(F)   \
    F(std::string, GroupName, "")     \
    F(std::string, Desc, "")          \
    F(std::vector<std::string>, PrivilegeList, )

class PrivilegeGroup : public DomainRecord<226> {
public:
    QF_RECORD_FIELDS(PrivilegeGroup, QF_PRIVILEGEGROUP_FIELDS)
};

// Unlike the other account records, this one also carries a source id, an IP text and a port; the
// port is a uint16_t, so it holds 0 to 65535.
#define QF_USER_FIELDS(F)            \
    F(std::string, SourceId, "")     \
    F(std::string, IP, "")           \
    F(uint16_t, Port, 0)             \
    F(std::string, UserName, "")     \
    F(std::string, Password, "")

class User : public DomainRecord<364> {
public:
    QF_RECORD_FIELDS(User, QF_USER_FIELDS)
};

#define QF_SYSTEMUSER_FIELDS(F)      \
    F(std::string, UserName, "")     \
    F(std::string, Password, "")

class SystemUser : public DomainRecord<348> {
public:
    QF_RECORD_FIELDS(SystemUser, QF_SYSTEMUSER_FIELDS)
};

#define QF_SYSTEMUSERPARAM_FIELDS(F) \
    F(SystemUser, SystemUser, )      \
    F(std::string, NewPassword, "")

// The nested SystemUser has its own Password, separate from NewPassword, so both values travel in
// one record.
class SystemUserParam : public DomainRecord<349> {
public:
    QF_RECORD_FIELDS(SystemUserParam, QF_SYSTEMUSERPARAM_FIELDS)
};
