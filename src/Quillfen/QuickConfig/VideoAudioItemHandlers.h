#pragma once
// The camera's video, image and audio items: 9 AVStream, 23 CameraDevice, 24 Loudhailer,
// 25 SVCStream, 26 ROI, 27 BlindArea, 28 VideoOutSwitch, 30 OSD, 33 ToneArm and 37 VoiceDenoise.
// All are read and written through the camera controller only (kNotSupported on a recorder,
// kNoController without any controller); BlindArea also asks the hardware capability, the recorder
// first.

#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <cstddef>
#include <vector>

class AVStreamParam;
class AudioProcessInfo;
class BlindAreaParam;
class CameraDevice;
class CameraROIInfoParam;
class CameraSVCStreamParam;
class EtVideoOutSwitchFlag;
class LoudhailerParam;
class OSDUserParam;
class ToneArmParam;

// The items that follow the frame's patterns as they stand: one read, one write.
// getAVStreamParams (35008) / setAVStreamParams (35010), root "AVStreamParam".
QF_ITEM_HANDLER(QuickConfigAVStreamHandler, 9);
// getCameraDevices (41263) / setCameraDevices (41261), root "CameraDevice".
QF_ITEM_HANDLER(QuickConfigCameraDeviceHandler, 23);
// getLoudhailerParams (35040) / setLoudhailerParams (35042), root "Loudhailer".
QF_ITEM_HANDLER(QuickConfigLoudhailerHandler, 24);
// getVideoOutSwitch (35024) / setVideoOutSwitch (35026), root "VideoOutSwitch".
QF_ITEM_HANDLER(QuickConfigVideoOutSwitchHandler, 28);
// getOSDUserParams (35022) / setOSDUserParams (35021), root "OSD".
QF_ITEM_HANDLER(QuickConfigOSDHandler, 30);
// getToneArmParams (35037) / setToneArmParams (35039), root "ToneArmParam".
QF_ITEM_HANDLER(QuickConfigToneArmHandler, 33);
// getAudioProcessInfo (35055) / setAudioProcessInfo (35057), root "AudioProcessInfo".
QF_ITEM_HANDLER(QuickConfigAudioProcessHandler, 37);

// Export: getSVCStreamParams (35004), root "CameraSVCStreamParam". Import: one
// setSVCStreamParams (35006) per stream record of every camera record, with the camera's
// ChannelID and the stream's SVCStreamID; the first failure ends the import. A payload of more
// stream records than kMaxItemListEntries, all camera records together, is refused with
// kPayloadUnreadable before anything is sent.
QF_ITEM_HANDLER(QuickConfigSVCStreamHandler, 25, std::vector<CameraSVCStreamParam>);

class QuickConfigROIHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 26;
    // getROIInfoParams (35011), root "ROIParam".
    int exportItem(ConfigItemRecord& record) override;
    // One setROIInfoParams (35013) per region entry of every camera record, each carrying the
    // camera's whole entry list under the entry's StreamID; the first failure ends the import.
    // A payload of more than kMaxRegionsPerCamera entries, all its camera records together, is
    // refused with kPayloadUnreadable before anything is sent: the requests grow with the
    // entries, and the bytes sent with the square of a record's entries.
    int importItem(const ConfigItemRecord& record) override;
    // The most region entries the camera records of one payload may hold together: the payload
    // is one camera's, and a camera keeps a few regions per stream of each of its few channels
    // (each a rectangle with a level, numbered by IndexID), far below this. The writes of the
    // largest payload allowed send at most 256 requests and about 11 MB.
    static constexpr size_t kMaxRegionsPerCamera = 256;

private:
    static bool itemToXmlText(const std::vector<CameraROIInfoParam>& cameras, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<CameraROIInfoParam>& cameras);
};

class QuickConfigBlindAreaHandler : public QuickConfigHandler {
public:
    static constexpr uint16_t kItemId = 27;
    // The capability (30003, recorder first): its code when the read fails, kNotSupported for a
    // ChannelNum below 1; then getBlindAreaParams (35046, operator type 5), root "BlindAreaParam".
    int exportItem(ConfigItemRecord& record) override;
    // The payload first, then the same capability check, then setBlindAreaParams (35046,
    // operator type 8).
    int importItem(const ConfigItemRecord& record) override;

private:
    // 0 when the device reports a channel; the read's code or kNotSupported otherwise.
    int checkChannels() const;
    static bool itemToXmlText(const std::vector<BlindAreaParam>& areas, std::string& text);
    static bool itemFromXmlText(const std::string& text, std::vector<BlindAreaParam>& areas);
};
