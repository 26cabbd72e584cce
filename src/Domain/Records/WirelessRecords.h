/*
 * Groups the wireless data into small records that share no state: settings, addresses, state and
 * ability are separate classes, so a change to one leaves the others as they were. Each class gets
 * its fields by expanding the list macro above it. Only the 3G policies are nested: I3GPolicyParam
 * holds a message policy and a time policy, and the time policy holds a schedule from the included
 * header.
 */
#pragma once
// A device's Wi-Fi connection (settings, addresses, state, hotspots in reach, ability) and
// its 3G connection (ability, state, and the policies by which it connects).

#include "Domain/DomainRecord.h"
#include "Domain/Records/ScheduleRecords.h"

#include <cstdint>
#include <string>

// The static address fields are kept whatever UseDynamicIPFlag says.
#define QF_WIFIPARAM_FIELDS(F)        \
    F(bool, EnableFlag, false)        \
    F(std::string, SSID, "")          \
    F(std::string, Password, "")      \
    F(bool, UseDynamicIPFlag, false)  \
    F(std::string, StaticIP, "")      \
    F(std::string, SubnetMask, "")    \
    F(std::string, Gateway, "")       \
    F(std::string, DNS, "")

class WifiParam : public DomainRecord<398> {
public:
    QF_RECORD_FIELDS(WifiParam, QF_WIFIPARAM_FIELDS)
};

// Unlike WifiParam, this list has no flag telling static from dynamic addresses, and it has two
// DNS fields where WifiParam has one, so the two records cannot be copied field for field.
#define QF_WIFINETWORKPARAM_FIELDS(F) \
    F(std::string, IP, "")            \
    F(std::string, SubnetMask, "")    \
    F(std::string, Gateway, "")       \
    F(std::string, PrimaryDNS, "")    \
    F(std::string, SpareDNS, "")

class WifiNetworkParam : public DomainRecord<397> {
public:
    QF_RECORD_FIELDS(WifiNetworkParam, QF_WIFINETWORKPARAM_FIELDS)
};

#define QF_WIFISTATEPARAM_FIELDS(F) \
    F(int32_t, ConnectState, 0)     \
    F(int32_t, SignalQuality, 0)

class WifiStateParam : public DomainRecord<399> {
public:
    QF_RECORD_FIELDS(WifiStateParam, QF_WIFISTATEPARAM_FIELDS)
};

// SignalQuality starts at 0, so a value of 0 does not by itself tell a filled record from a new
// one.
#define QF_WIFIHOTSPOTPARAM_FIELDS(F)   \
    F(std::string, SSID, "")            \
    F(std::string, EncryptionType, "")  \
    F(int32_t, SignalQuality, 0)

class WifiHotspotParam : public DomainRecord<396> {
public:
    QF_RECORD_FIELDS(WifiHotspotParam, QF_WIFIHOTSPOTPARAM_FIELDS)
};

#define QF_WIFIABILITYPARAM_FIELDS(F)  \
    F(bool, SupportFlag, false)        \
    F(std::string, WifiDeviceName, "")

class WifiAbilityParam : public DomainRecord<395> {
public:
    QF_RECORD_FIELDS(WifiAbilityParam, QF_WIFIABILITYPARAM_FIELDS)
};

#define QF_I3GABILITYPARAM_FIELDS(F) \
    F(bool, SupportFlag, false)      \
    F(std::string, GDeviceName, "")

class I3GAbilityParam : public DomainRecord<137> {
public:
    QF_RECORD_FIELDS(I3GAbilityParam, QF_I3GABILITYPARAM_FIELDS)
};

#define QF_I3GSTATEPARAM_FIELDS(F)  \
    F(int32_t, ConnectState, 0)     \
    F(std::string, Operator, "")    \
    F(std::string, NetType, "")     \
    F(int32_t, SignalQuality, 0)    \
    F(int32_t, SIMState, 0)

class I3GStateParam : public DomainRecord<141> {
public:
    QF_RECORD_FIELDS(I3GStateParam, QF_I3GSTATEPARAM_FIELDS)
};

// Connecting and disconnecting each have their own phone number and message text. The numbers are
// texts, which keeps a leading zero or plus sign.
#define QF_I3GMESSAGECONNECTPOLICYPARAM_FIELDS(F)  \
    F(bool, EnableFlag, false)                     \
    F(std::string, ConnectMessagePhoneNO, "")      \
    F(std::string, ConnectMessageContent, "")      \
    F(std::string, DisconnectMessagePhoneNO, "")   \
    F(std::string, DisconnectMessageContent, "")

class I3GMessageConnectPolicyParam : public DomainRecord<138> {
public:
    QF_RECORD_FIELDS(I3GMessageConnectPolicyParam, QF_I3GMESSAGECONNECTPOLICYPARAM_FIELDS)
};

// The schedule is a whole nested record, default-constructed with this one; its type comes from
// ScheduleRecords.h.
#define QF_I3GTIMECONNECTPOLICYPARAM_FIELDS(F) \
    F(bool, EnableFlag, false)                 \
    F(int32_t, OnlineMode, 0)                  \
    F(ScheduleTimeParam, ScheduleTimeParam, )

class I3GTimeConnectPolicyParam : public DomainRecord<142> {
public:
    QF_RECORD_FIELDS(I3GTimeConnectPolicyParam, QF_I3GTIMECONNECTPOLICYPARAM_FIELDS)
};

// There are three separate EnableFlag values: one here and one in each nested policy. All start
// false, and setting the outer one to true leaves the two inner ones false. Both nested classes
// must be defined above this one, since the expanded fields hold them by value.
#define QF_I3GPOLICYPARAM_FIELDS(F)                                  \
    F(bool, EnableFlag, false)                                       \
    F(I3GMessageConnectPolicyParam, I3GMessageConnectPolicyParam, )  \
    F(I3GTimeConnectPolicyParam, I3GTimeConnectPolicyParam, )

class I3GPolicyParam : public DomainRecord<140> {
public:
    QF_RECORD_FIELDS(I3GPolicyParam, QF_I3GPOLICYPARAM_FIELDS)
};
