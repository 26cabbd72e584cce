#pragma once
// The keys of every text the user interface shows, in the order of the translation files.
// Each is looked up in the current language when it is shown; the translation files carry
// all of them (four are defined and never looked up: TK_IntelligenceAnalyse,
// TK_ExportFileFailed, TK_ImportFileFailed, TK_GetAppointedIPFailed).

constexpr const char TK_StartSearch[] = "TK_StartSearch";
constexpr const char TK_StopSearch[] = "TK_StopSearch";
constexpr const char TK_Import[] = "TK_Import";
constexpr const char TK_Export[] = "TK_Export";
constexpr const char TK_Add[] = "TK_Add";
constexpr const char TK_AutoSearch[] = "TK_AutoSearch";
constexpr const char TK_UserName[] = "TK_UserName";
constexpr const char TK_Password[] = "TK_Password";
constexpr const char TK_DeviceType[] = "TK_DeviceType";
constexpr const char TK_ManualAdd[] = "TK_ManualAdd";
constexpr const char TK_AppointedDeviceAdd[] = "TK_AppointedDeviceAdd";
constexpr const char TK_ImportAndExport[] = "TK_ImportAndExport";
constexpr const char TK_ForceImport[] = "TK_ForceImport";
constexpr const char TK_DevicePort[] = "TK_DevicePort";
constexpr const char TK_DeviceIP[] = "TK_DeviceIP";
constexpr const char TK_AddDevice[] = "TK_AddDevice";
constexpr const char TK_OK[] = "TK_OK";
constexpr const char TK_Cancel[] = "TK_Cancel";
constexpr const char TK_DeviceList[] = "TK_DeviceList";
constexpr const char TK_ConfigList[] = "TK_ConfigList";
constexpr const char TK_Number[] = "TK_Number";
constexpr const char TK_DeviceID[] = "TK_DeviceID";
constexpr const char TK_ProductModel[] = "TK_ProductModel";
constexpr const char TK_State[] = "TK_State";
constexpr const char TK_Configure[] = "TK_Configure";
constexpr const char TK_DeviceParameter[] = "TK_DeviceParameter";
constexpr const char TK_DeviceName[] = "TK_DeviceName";
constexpr const char TK_DeviceTime[] = "TK_DeviceTime";
constexpr const char TK_TimeZone[] = "TK_TimeZone";
constexpr const char TK_OSD[] = "TK_OSD";
constexpr const char TK_NTP[] = "TK_NTP";
constexpr const char TK_Language[] = "TK_Language";
constexpr const char TK_PTZ[] = "TK_PTZ";
constexpr const char TK_PTZKeyboard[] = "TK_PTZKeyboard";
constexpr const char TK_DeviceSecurity[] = "TK_DeviceSecurity";
constexpr const char TK_RS485[] = "TK_RS485";
constexpr const char TK_RS232[] = "TK_RS232";
constexpr const char TK_NVRTimeReboot[] = "TK_NVRTimeReboot";
constexpr const char TK_CHANNEL[] = "TK_CHANNEL";
constexpr const char TK_ShareLiveVideoLayout[] = "TK_ShareLiveVideoLayout";
constexpr const char TK_ToneArm[] = "TK_ToneArm";
constexpr const char TK_NetworkParameter[] = "TK_NetworkParameter";
constexpr const char TK_MTU[] = "TK_MTU";
constexpr const char TK_DDNS[] = "TK_DDNS";
constexpr const char TK_CMSRegisterInfo[] = "TK_CMSRegisterInfo";
constexpr const char TK_RecordParameter[] = "TK_RecordParameter";
constexpr const char TK_DiskParameter[] = "TK_DiskParameter";
constexpr const char TK_RecordPolicy[] = "TK_RecordPolicy";
constexpr const char TK_VideoParam[] = "TK_VideoParam";
constexpr const char TK_Camera[] = "TK_Camera";
constexpr const char TK_Microphone[] = "TK_Microphone";
constexpr const char TK_BaseStream[] = "TK_BaseStream";
constexpr const char TK_SVCStream[] = "TK_SVCStream";
constexpr const char TK_ROI[] = "TK_ROI";
constexpr const char TK_PrivacyMasking[] = "TK_PrivacyMasking";
constexpr const char TK_IntelligenceAnalyse[] = "TK_IntelligenceAnalyse";
constexpr const char TK_Sensor[] = "TK_Sensor";
constexpr const char TK_ConfigAlarmParam[] = "TK_ConfigAlarmParam";
constexpr const char TK_IOAlarm[] = "TK_IOAlarm";
constexpr const char TK_MotionAlarm[] = "TK_MotionAlarm";
constexpr const char TK_DiskAlarm[] = "TK_DiskAlarm";
constexpr const char TK_NetworkAlarm[] = "TK_NetworkAlarm";
constexpr const char TK_IOAlarmLinkage[] = "TK_IOAlarmLinkage";
constexpr const char TK_SMTP[] = "TK_SMTP";
constexpr const char TK_VideoOutFlag[] = "TK_VideoOutFlag";
constexpr const char TK_SelectAll[] = "TK_SelectAll";
constexpr const char TK_SelectNotAll[] = "TK_SelectNotAll";
constexpr const char TK_Delete[] = "TK_Delete";
constexpr const char TK_ClearAll[] = "TK_ClearAll";
constexpr const char TK_Usable[] = "TK_Usable";
constexpr const char TK_Unusable[] = "TK_Unusable";
constexpr const char TK_Wait[] = "TK_Wait";
constexpr const char TK_Work[] = "TK_Work";
constexpr const char TK_Succeed[] = "TK_Succeed";
constexpr const char TK_Failed[] = "TK_Failed";
constexpr const char TK_Complete[] = "TK_Complete";
constexpr const char TK_SearchDeviceFailed[] = "TK_SearchDeviceFailed";
constexpr const char TK_PleaseTryLater[] = "TK_PleaseTryLater";
constexpr const char TK_SelectDevice[] = "TK_SelectDevice";
constexpr const char TK_SelectConfigure[] = "TK_SelectConfigure";
constexpr const char TK_UpdateStateFailed[] = "TK_UpdateStateFailed";
constexpr const char TK_ExportFileFailed[] = "TK_ExportFileFailed";
constexpr const char TK_ImportFileFailed[] = "TK_ImportFileFailed";
constexpr const char TK_SelectImportFile[] = "TK_SelectImportFile";
constexpr const char TK_UpdateSoftwareConfigFileFailed[] = "TK_UpdateSoftwareConfigFileFailed";
constexpr const char TK_ClearAllDeviceList[] = "TK_ClearAllDeviceList";
constexpr const char TK_SelectDirectory[] = "TK_SelectDirectory";
constexpr const char TK_CreateLanguageMenuFailed[] = "TK_CreateLanguageMenuFailed";
constexpr const char TK_GetAppointedIPFailed[] = "TK_GetAppointedIPFailed";
constexpr const char TK_ControlPortInvalid[] = "TK_ControlPortInvalid";
constexpr const char TK_AddDeviceFailed[] = "TK_AddDeviceFailed";
constexpr const char TK_NoteDeviceExist[] = "TK_NoteDeviceExist";
constexpr const char TK_AddDeviceSuccess[] = "TK_AddDeviceSuccess";
constexpr const char TK_NoteInputUserName[] = "TK_NoteInputUserName";
constexpr const char TK_NoteInputPassword[] = "TK_NoteInputPassword";
constexpr const char TK_NoteInputIP[] = "TK_NoteInputIP";
constexpr const char TK_UPNP[] = "TK_UPNP";
constexpr const char TK_IPFilter[] = "TK_IPFilter";
constexpr const char TK_VoiceDenoise[] = "TK_VoiceDenoise";
constexpr const char TK_AlterIp[] = "TK_AlterIp";
constexpr const char TK_LAN[] = "TK_LAN";
constexpr const char TK_DHCP[] = "TK_DHCP";
constexpr const char TK_SubnetMask[] = "TK_SubnetMask";
constexpr const char TK_DefaultGateway[] = "TK_DefaultGateway";
constexpr const char TK_PreferredDNS[] = "TK_PreferredDNS";
constexpr const char TK_AlternateDNSServer[] = "TK_AlternateDNSServer";
constexpr const char TK_Apply[] = "TK_Apply";
constexpr const char TK_IPInvalid[] = "TK_IPInvalid";
constexpr const char TK_SubnetMaskInvalid[] = "TK_SubnetMaskInvalid";
constexpr const char TK_GatewayInvalid[] = "TK_GatewayInvalid";
constexpr const char TK_NotePreferredDNSInvalid[] = "TK_NotePreferredDNSInvalid";
constexpr const char TK_AlternateDNSInvalid[] = "TK_AlternateDNSInvalid";
constexpr const char TK_NoteGetParameterFail[] = "TK_NoteGetParameterFail";
constexpr const char TK_Restart[] = "TK_Restart";
constexpr const char TK_Restore[] = "TK_Restore";
constexpr const char TK_AlterIPFailed[] = "TK_AlterIPFailed";
constexpr const char TK_AlterIPOK[] = "TK_AlterIPOK";
constexpr const char TK_NoteSureRestart[] = "TK_NoteSureRestart";
constexpr const char TK_Confirm[] = "TK_Confirm";
constexpr const char TK_Restartfailed[] = "TK_Restartfailed";
constexpr const char TK_NoteWaitRestart[] = "TK_NoteWaitRestart";
constexpr const char TK_ReserveIPAddress[] = "TK_ReserveIPAddress";
constexpr const char TK_NoteSureRestore[] = "TK_NoteSureRestore";
constexpr const char TK_RestoreFail[] = "TK_RestoreFail";
constexpr const char TK_PleaseWait[] = "TK_PleaseWait";

// All keys, in order.
constexpr const char* const kUiTextKeys[] = {
    TK_StartSearch, TK_StopSearch, TK_Import, TK_Export,
    TK_Add, TK_AutoSearch, TK_UserName, TK_Password,
    TK_DeviceType, TK_ManualAdd, TK_AppointedDeviceAdd, TK_ImportAndExport,
    TK_ForceImport, TK_DevicePort, TK_DeviceIP, TK_AddDevice,
    TK_OK, TK_Cancel, TK_DeviceList, TK_ConfigList,
    TK_Number, TK_DeviceID, TK_ProductModel, TK_State,
    TK_Configure, TK_DeviceParameter, TK_DeviceName, TK_DeviceTime,
    TK_TimeZone, TK_OSD, TK_NTP, TK_Language,
    TK_PTZ, TK_PTZKeyboard, TK_DeviceSecurity, TK_RS485,
    TK_RS232, TK_NVRTimeReboot, TK_CHANNEL, TK_ShareLiveVideoLayout,
    TK_ToneArm, TK_NetworkParameter, TK_MTU, TK_DDNS,
    TK_CMSRegisterInfo, TK_RecordParameter, TK_DiskParameter, TK_RecordPolicy,
    TK_VideoParam, TK_Camera, TK_Microphone, TK_BaseStream,
    TK_SVCStream, TK_ROI, TK_PrivacyMasking, TK_IntelligenceAnalyse,
    TK_Sensor, TK_ConfigAlarmParam, TK_IOAlarm, TK_MotionAlarm,
    TK_DiskAlarm, TK_NetworkAlarm, TK_IOAlarmLinkage, TK_SMTP,
    TK_VideoOutFlag, TK_SelectAll, TK_SelectNotAll, TK_Delete,
    TK_ClearAll, TK_Usable, TK_Unusable, TK_Wait,
    TK_Work, TK_Succeed, TK_Failed, TK_Complete,
    TK_SearchDeviceFailed, TK_PleaseTryLater, TK_SelectDevice, TK_SelectConfigure,
    TK_UpdateStateFailed, TK_ExportFileFailed, TK_ImportFileFailed, TK_SelectImportFile,
    TK_UpdateSoftwareConfigFileFailed, TK_ClearAllDeviceList, TK_SelectDirectory, TK_CreateLanguageMenuFailed,
    TK_GetAppointedIPFailed, TK_ControlPortInvalid, TK_AddDeviceFailed, TK_NoteDeviceExist,
    TK_AddDeviceSuccess, TK_NoteInputUserName, TK_NoteInputPassword, TK_NoteInputIP,
    TK_UPNP, TK_IPFilter, TK_VoiceDenoise, TK_AlterIp,
    TK_LAN, TK_DHCP, TK_SubnetMask, TK_DefaultGateway,
    TK_PreferredDNS, TK_AlternateDNSServer, TK_Apply, TK_IPInvalid,
    TK_SubnetMaskInvalid, TK_GatewayInvalid, TK_NotePreferredDNSInvalid, TK_AlternateDNSInvalid,
    TK_NoteGetParameterFail, TK_Restart, TK_Restore, TK_AlterIPFailed,
    TK_AlterIPOK, TK_NoteSureRestart, TK_Confirm, TK_Restartfailed,
    TK_NoteWaitRestart, TK_ReserveIPAddress, TK_NoteSureRestore, TK_RestoreFail,
    TK_PleaseWait,
};

// Texts the tool shows beyond the list above (the translation files carry them after it).
// No valid credential key is set: no login can work (names the setting and its file).
constexpr const char TK_NoCredentialKey[] = "TK_NoCredentialKey";
