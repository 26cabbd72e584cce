/*
 * Describes plain data records by field lists: each entry gives a type, a name and a starting
 * value, and QF_RECORD_FIELDS expands the list inside a class derived from DomainRecord with a
 * number of its own. Some records nest others, either from this header or from the included ones.
 * A new field takes one more entry in the list, with a backslash on every line but the last.
 */
#pragma once
// A device's user-defined parameters, the modules of its privilege scheme, its
// security policy, its server parameters, its login sessions and the users whose
// logins failed.

#include "Domain/DomainRecord.h"
#include "Domain/Records/NetworkServiceRecords.h"
#include "Domain/Records/UserPrivilegeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

#define QF_USERDEFINEPARAMITEM_FIELDS(F) \
    F(std::string, ParamItemType, "")    \
    F(std::string, ParamItemValue, "")

class UserDefineParamItem : public DomainRecord<366> {
public:
    QF_RECORD_FIELDS(UserDefineParamItem, QF_USERDEFINEPARAMITEM_FIELDS)
};

// The empty third argument leaves the list to its default constructor, so a new record has no
// items. UserDefineParamItem must stay above this class because the expanded fields name it.
#define QF_USERDEFINEPARAM_FIELDS(F) \
    F(std::string, ParamType, "")    \
    F(std::vector<UserDefineParamItem>, ParamItemList, )

class UserDefineParam : public DomainRecord<365> {
public:
    QF_RECORD_FIELDS(UserDefineParam, QF_USERDEFINEPARAM_FIELDS)
};

// PrivilegeID is a text, not a number.
#define QF_PRIVILEGEMODULE_FIELDS(F) \
    F(std::string, ModuleName, "")   \
    F(std::string, PrivilegeID, "")

class PrivilegeModule : public DomainRecord<227> {
public:
    QF_RECORD_FIELDS(PrivilegeModule, QF_PRIVILEGEMODULE_FIELDS)
};

// A new policy asks for password level 1; everything else starts at 0 or off.
#define QF_SECURITYPARAM_FIELDS(F)            \
    F(int32_t, LoginMode, 0)                  \
    F(int32_t, WebMode, 0)                    \
    F(bool, CommunicationEncryptFlag, false)  \
    F(int32_t, AccountsLockTime, 0)           \
    F(int32_t, AccountsUnlockTime, 0)         \
    F(int32_t, MaxSeriesLoginErrorCount, 0)   \
    F(bool, AccountsLockEnableFlag, false)    \
    F(int32_t, PasswordVerifyMode, 0)         \
    F(int32_t, PasswordLeastLength, 0)        \
    F(int32_t, PasswordLevel, 1)

// Turning on AccountsLockEnableFlag in a new record changes none of the numbers beside it: the
// error count and both times stay at 0 until they are set.
class SecurityParam : public DomainRecord<311> {
public:
    QF_RECORD_FIELDS(SecurityParam, QF_SECURITYPARAM_FIELDS)
};

// The three ports are 16 bits wide, so a larger number assigned to one wraps: 70000 becomes 70000
// - 65536 = 4464.
#define QF_SERVERPARAMETER_FIELDS(F)     \
    F(std::string, DeviceId, "")         \
    F(std::string, DeviceName, "")       \
    F(int32_t, Version, 0)               \
    F(uint16_t, ClientBroadcastPort, 0)  \
    F(uint16_t, WebServicePort, 0)       \
    F(uint16_t, AlarmCenterPort, 0)      \
    F(int32_t, WorkingModeID, 0)         \
    F(int32_t, LanguageID, 0)            \
    F(bool, NTPStartFlag, false)         \
    F(DevicePort, DevicePort, )

class ServerParameter : public DomainRecord<314> {
public:
    QF_RECORD_FIELDS(ServerParameter, QF_SERVERPARAMETER_FIELDS)
};

// PrivilegesList holds plain texts.
#define QF_LOGINSESSION_FIELDS(F)                    \
    F(uint16_t, SessionId, 0)                        \
    F(std::vector<std::string>, PrivilegesList, )    \
    F(double, Time, 0.0)                             \
    F(PrivilegeUser, LoginUser, )

class LoginSession : public DomainRecord<170> {
public:
    QF_RECORD_FIELDS(LoginSession, QF_LOGINSESSION_FIELDS)
};

// LoginTime is a whole 32-bit number, whereas Time in LoginSession is a double; copying that one
// here drops its fraction.
#define QF_LOGINFAILEDUSER_FIELDS(F)  \
    F(std::string, UserName, "")      \
    F(int32_t, LoginFailedCount, 0)   \
    F(int32_t, LoginTime, 0)

class LoginFailedUser : public DomainRecord<167> {
public:
    QF_RECORD_FIELDS(LoginFailedUser, QF_LOGINFAILEDUSER_FIELDS)
};
