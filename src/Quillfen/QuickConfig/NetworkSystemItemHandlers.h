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

// Declares a handler of one record under its root element: export reads it (the rule's -503
// or -506, the read's code, -234), import reads the payload (-8, -231) and writes it.
#define QF_SINGLE_RECORD_ITEM_HANDLER(Handler, Record, ItemId)                  \
    class Handler : public QuickConfigHandler {                                 \
    public:                                                                     \
        static constexpr uint16_t kItemId = ItemId;                             \
        int exportItem(ConfigItemRecord& record) override;                      \
        int importItem(const ConfigItemRecord& record) override;                \
                                                                                \
    private:                                                                    \
        static bool itemToXmlText(const Record& item, std::string& text);       \
        static bool itemFromXmlText(const std::string& text, Record& item);     \
    }

// Item 2, root "PPPOE", recorder else camera (32716 / 32718; the account texts are scrambled
// and unscrambled by the device layer: -663, -664).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigPPPOEHandler, PPPoEParam, 2);
// Item 3, root "DeviceTime", recorder else camera (30507 / 30509).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigDeviceTimeHandler, DeviceTime, 3);
// Item 4, root "MTU", camera only (32512 / 32514).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigMTUHandler, MTUParam, 4);
// Item 7, root "NTPParam", recorder else camera (32712 / 32714).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigNTPHandler, NTPParam, 7);
// Item 8, root "DDNSParam", recorder else camera (32701 / 32703; scrambled like PPPOE).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigDDNSHandler, DDNSParam, 8);
// Item 10, root "TimeZoneParam", recorder else camera (30515 / 30517).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigTimeZoneHandler, TimeZoneParam, 10);
// Item 13, root "DeviceSecurityParam", camera only (33506 / 33508).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigDeviceSecurityHandler, DeviceSecurityParam, 13);
// Item 15, root "CMSCameraRegister", recorder else camera (32012 / 32014, the write without a
// channel number).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigCMSRegisterInfoHandler, CMSRegisterInfoParam, 15);
// Item 38, root "UpnpServiceParam", recorder else camera (32732 / 32734).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigUPNPHandler, UpnpServiceParam, 38);
// Item 39, root "NetworkPrivilegeInfo", recorder else camera (32746 / 32748).
QF_SINGLE_RECORD_ITEM_HANDLER(QuickConfigIPFilterHandler, NetworkPrivilegeInfo, 39);

#undef QF_SINGLE_RECORD_ITEM_HANDLER

// Item 11: the payload is the device's name itself, not XML (30502 / 30520), recorder else
// camera. Import sends any text, the empty one included; there is no -231 and no -234.
class QuickConfigDeviceNameHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 11;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;
};

// Item 12: one element "SystemLanguage" whose attribute "SystemLanguage" holds the language
// number (30531 / 30533), recorder else camera. A payload without the attribute gives -231.
class QuickConfigSystemLanguageHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 12;
    int exportItem(ConfigItemRecord& record) override;
    int importItem(const ConfigItemRecord& record) override;

private:
    static bool itemToXmlText(int32_t language, std::string& text);
    static bool itemFromXmlText(const std::string& text, int32_t& language);
};
