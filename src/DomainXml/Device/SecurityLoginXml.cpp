/*
 * Maps the login and password policy, the communication settings, the server parameters and the
 * login records, and enters all six mappers in the registrar. Three of the records nest another:
 * DeviceSecurityParam wraps CommunicationSecurityParam, ServerParameter takes its ports from
 * DevicePortXml, and LoginSession takes its user from PrivilegeUserXml. A change to one of those
 * nested forms also changes the record around it.
 */
#include "DomainXml/Device/SecurityLoginXml.h"

#include "DomainXml/Device/UserPrivilegeXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Network/DevicePortAccessCommunicationXml.h"

// A missing "PasswordLevel" reads as 0, not as the record's default 1.
// clang-format off
QF_DOMAIN_XML_MAP(SecurityParamXml, "SecurityParam", QF_BASE_DOMAIN,
                  QF_FIELD(LoginMode, "LoginMode"),
                  QF_FIELD(WebMode, "WebMode"),
                  QF_FIELD(CommunicationEncryptFlag, "CommunicationEncryptFlag"),
                  QF_FIELD(AccountsLockTime, "AccountsLockTime"),
                  QF_FIELD(AccountsUnlockTime, "AccountsUnlockTime"),
                  QF_FIELD(MaxSeriesLoginErrorCount, "MaxSeriesLoginErrorCount"),
                  QF_FIELD(AccountsLockEnableFlag, "AccountsLockEnableFlag"),
                  QF_FIELD(PasswordVerifyMode, "PasswordVerifyMode"),
                  QF_FIELD(PasswordLeastLength, "PasswordLeastLength"),
                  QF_FIELD(PasswordLevel, "PasswordLevel"))

QF_DOMAIN_XML_MAP(CommunicationSecurityParamXml, "CommunicationSecurityParam", QF_BASE_DOMAIN,
                  QF_FIELD(WebMode, "WebMode"),
                  QF_FIELD(CommunicationEncryptFlag, "CommunicationEncryptFlag"))

// A missing child keeps the nested record: the "DeviceSecurity" backup item relies on it.
QF_DOMAIN_XML_MAP(DeviceSecurityParamXml, "DeviceSecurityParam", QF_BASE_DOMAIN,
                  QF_CHILD(CommunicationSecurityParam, "CommunicationSecurityParam", CommunicationSecurityParamXml))

QF_DOMAIN_XML_MAP(ServerParameterXml, "ServerParameter", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(Version, "Version"),
                  QF_FIELD(ClientBroadcastPort, "ClientBroadcastPort"),
                  QF_FIELD(WebServicePort, "WebServicePort"),
                  QF_FIELD(AlarmCenterPort, "AlarmCenterPort"),
                  QF_FIELD(WorkingModeID, "WorkingModeID"),
                  QF_FIELD(LanguageID, "LanguageID"),
                  QF_FIELD(NTPStartFlag, "NTPStartFlag"),
                  QF_CHILD(DevicePort, "DevicePort", DevicePortXml))

// The logged-in user has the form of "PrivilegeUser" under the name "LoginUser".
QF_DOMAIN_XML_MAP(LoginSessionXml, "LoginSession", QF_BASE_DOMAIN,
                  QF_FIELD(SessionId, "SessionId"),
                  QF_VALUES(PrivilegesList, "PrivilegesList", "Privileges"),
                  QF_FIELD(Time, "Time"),
                  QF_CHILD(LoginUser, "LoginUser", PrivilegeUserXml))

QF_DOMAIN_XML_MAP(LoginFailedUserXml, "LoginFailedUser", QF_BASE_DOMAIN,
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(LoginFailedCount, "LoginFailedCount"),
                  QF_FIELD(LoginTime, "LoginTime"))
// clang-format on

void registerSecurityLoginXml(DomainRegistrar& registrar)
{
    // The record's default password level does not survive a read that lacks the element: a sender
    // that means level 1 has to write "PasswordLevel" with 1, since leaving it out gives 0.
    QF_REGISTER_MAPPER(registrar, SecurityParam);
    // "WebMode" and "CommunicationEncryptFlag" also stand directly in SecurityParam. The two maps
    // are separate, so a renamed element has to be changed in both.
    QF_REGISTER_MAPPER(registrar, CommunicationSecurityParam);
    QF_REGISTER_MAPPER(registrar, DeviceSecurityParam);
    // "WebServicePort", "AlarmCenterPort" and "ClientBroadcastPort" are fields of this record,
    // while the ports in "DevicePort" sit one level deeper in a child that may be missing without
    // changing the record's ports.
    QF_REGISTER_MAPPER(registrar, ServerParameter);
    // Each privilege is a bare "Privileges" value in "PrivilegesList", so three privileges give
    // three elements. The session's "Time" is a plain field, not a nested time record.
    QF_REGISTER_MAPPER(registrar, LoginSession);
    // "LoginTime" is a plain field here, unlike "LogTime" in LogInfo, which is a nested
    // TimeStruct.
    QF_REGISTER_MAPPER(registrar, LoginFailedUser);
}
