#pragma once
// The network and system items: one device-wide setting each. Ten of them carry one record
// under their own root element, written and read by the record's mapper; DeviceName carries
// the bare name and SystemLanguage one element with the language number.
//
// Every write and read goes to the device as a whole (channel -1). A successful import of
// DeviceSecurity or CMSRegisterInfo makes the engine restart the device; the handlers send
// nothing after their write.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

class CMSRegisterInfoParam;
class DDNSParam;
class DeviceSecurityParam;
class DeviceTime;
class MTUParam;
class NetworkPrivilegeInfo;
class NTPParam;
class PPPoEParam;
class TimeZoneParam;
class UpnpServiceParam;

// Each handler of one record under its root element: export reads it (the rule's kNoController or
// kNotSupported, the read's code, kTextNotMade), import reads the payload (kWrongItem,
// kPayloadUnreadable) and writes it.
// Item 2, root "PPPOE", recorder else camera (32716 / 32718; the account texts are scrambled
// and unscrambled by the device layer: SDKResult::kScrambleFailed, kUnscrambleFailed).
QF_ITEM_HANDLER(QuickConfigPPPOEHandler, 2);
// Item 3, root "DeviceTime", recorder else camera (30507 / 30509).
QF_ITEM_HANDLER(QuickConfigDeviceTimeHandler, 3);
// Item 4, root "MTU", camera only (32512 / 32514).
QF_ITEM_HANDLER(QuickConfigMTUHandler, 4);
// Item 7, root "NTPParam", recorder else camera (32712 / 32714).
QF_ITEM_HANDLER(QuickConfigNTPHandler, 7);
// Item 8, root "DDNSParam", recorder else camera (32701 / 32703; scrambled like PPPOE).
QF_ITEM_HANDLER(QuickConfigDDNSHandler, 8);
// Item 10, root "TimeZoneParam", recorder else camera (30515 / 30517).
QF_ITEM_HANDLER(QuickConfigTimeZoneHandler, 10);
// Item 13, root "DeviceSecurityParam", camera only (33506 / 33508).
QF_ITEM_HANDLER(QuickConfigDeviceSecurityHandler, 13);
// Item 15, root "CMSCameraRegister", recorder else camera (32012 / 32014, the write without a
// channel number).
QF_ITEM_HANDLER(QuickConfigCMSRegisterInfoHandler, 15);
// Item 38, root "UpnpServiceParam", recorder else camera (32732 / 32734).
QF_ITEM_HANDLER(QuickConfigUPNPHandler, 38);
// Item 39, root "NetworkPrivilegeInfo", recorder else camera (32746 / 32748).
QF_ITEM_HANDLER(QuickConfigIPFilterHandler, 39);

// Item 11: the payload is the device's name itself, not XML (30502 / 30520), recorder else
// camera. Import sends any text, the empty one included; there is no kPayloadUnreadable and no
// kTextNotMade.
QF_ITEM_HANDLER(QuickConfigDeviceNameHandler, 11);

// Item 12: one element "SystemLanguage" whose attribute "SystemLanguage" holds the language
// number (30531 / 30533), recorder else camera. A payload without the attribute gives
// kPayloadUnreadable.
QF_ITEM_HANDLER(QuickConfigSystemLanguageHandler, 12, int32_t);
