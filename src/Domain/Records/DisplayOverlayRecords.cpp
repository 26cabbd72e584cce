/*
 * Enters the records for overlays, privacy masks, display output, decoding, virtual channels and
 * cycle groups in the registrar, outer records and nested items alike.
 */
#include "Domain/Records/DisplayOverlayRecords.h"

#include "DomainXml/DomainRegistrar.h"

// OSDInfo, BlindAreaParam, PTZPointParam and ExternInterface are used as field types by these
// records but have no line in this function.
void registerDisplayOverlayRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DeviceOSDInfo);
    QF_REGISTER_RECORD(registrar, OSDPrintTime);
    QF_REGISTER_RECORD(registrar, VideoOSDInfo);
    QF_REGISTER_RECORD(registrar, VideoOSDFont);
    QF_REGISTER_RECORD(registrar, CashRegistersParam);
    QF_REGISTER_RECORD(registrar, BlindAbilityConfigure);
    QF_REGISTER_RECORD(registrar, BlindAreaInfo);
    QF_REGISTER_RECORD(registrar, MosaicParam);
    QF_REGISTER_RECORD(registrar, BitrateType);
    QF_REGISTER_RECORD(registrar, DisplayParam);
    QF_REGISTER_RECORD(registrar, VideoOutAbility);
    QF_REGISTER_RECORD(registrar, VideoDisplayConfigure);
    QF_REGISTER_RECORD(registrar, VideoDisplayDeviceInfo);
    QF_REGISTER_RECORD(registrar, MonitorType);
    QF_REGISTER_RECORD(registrar, WindowModeInfo);
    QF_REGISTER_RECORD(registrar, DecoderRequestInfo);
    // DisplayOverlayRecords.h does not declare this class itself; it is available here through the
    // header of the same name included there.
    QF_REGISTER_RECORD(registrar, SubWinDecodingAbility);
    QF_REGISTER_RECORD(registrar, VirtualChannelInfo);
    QF_REGISTER_RECORD(registrar, VideoDeviceAccessParam);
    QF_REGISTER_RECORD(registrar, CycleGroup);
    QF_REGISTER_RECORD(registrar, CyclePictureParam);
    QF_REGISTER_RECORD(registrar, CycleCameraGroupRelation);
}
