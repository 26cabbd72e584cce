#include "DomainXml/Display/RecorderDisplayAbilityXml.h"

#include "DomainXml/Device/CapabilityWorkingModeMCULanguageXml.h"
#include "DomainXml/Display/DecodingAbilityDisplayXml.h"
#include "DomainXml/Display/MonitorXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Network/NetworkCardXml.h"
#include "DomainXml/Records/VideoParamsXml.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"

using namespace domain_xml;

// The recorder reports what it misses on standard output and goes on: a line for each
// absent attribute, for each list child it cannot find or read and for each list it
// cannot write. The lines change neither the record nor the answer.
// clang-format off
QF_DOMAIN_XML_MAP(NVRDeviceAbilityXml, "NVRDeviceAbility", QF_BASE_DOMAIN,
                  QF_FIELD(MaxChannelNumber, "MaxChannelNumber", ReportProperty),
                  QF_FIELD(DiskNumber, "DiskNumber", ReportProperty),
                  QF_FIELD(MaxDispatchNumber, "MaxDispatchNumber", ReportProperty),
                  QF_FIELD(MaxDecodeAbility, "MaxDecodeAbility", ReportProperty),
                  QF_FIELD(MaxBitRate, "MaxBitRate", ReportProperty),
                  QF_FIELD(MaxPlaybackChannelNumber, "MaxPlaybackChannelNumber", ReportProperty),
                  QF_FIELD(AlarmInDeviceNumber, "AlarmInDeviceNumber", ReportProperty),
                  QF_FIELD(AlarmOutputDeviceNumber, "AlarmOutputDeviceNumber", ReportProperty),
                  QF_FIELD(InterPhoneFlag, "InterPhoneFlag", ReportProperty),
                  QF_LIST(MonitorAbilityList, "MonitorAbilityList", MonitorAbilityXml, ReportList | ReportWrite),
                  QF_CHILD(LayoutAbility, "LayoutAbility", LayoutAbilityXml),
                  QF_CHILD(DecodingAbility, "DecodingAbility", DecodingAbilityXml),
                  QF_LIST(FileSystemAbilityList, "FileSystemAbilityList", FileSystemAbilityXml,
                          ReportList | ReportWrite),
                  QF_CHILD(NetworkAbility, "NetworkAbility", NetworkAbilityXml),
                  QF_CHILD(WebAbility, "WebAbility", WebAbilityXml),
                  QF_FIELD(PlaybackSpeed, "PlaybackSpeed", ReportProperty),
                  QF_FIELD(RS232Number, "RS232Number", ReportProperty),
                  QF_FIELD(RS485Number, "RS485Number", ReportProperty))

QF_DOMAIN_XML_MAP(VideoOutAbilityXml, "VideoOutAbility", QF_BASE_DOMAIN,
                  QF_FIELD(VideoOutConfigurable, "VideoOutConfigurable"),
                  QF_FIELD(SupportVideoOut, "SupportVideoOut"))

// The sub-window numbers are plain numbers: items "SubWin" with the attribute "SubWin".
QF_DOMAIN_XML_MAP(SubWinDecodingAbilityXml, "SubWinDecodingAbility", QF_BASE_DOMAIN,
                  QF_CHILD(MaxVideoResolution, "MaxVideoResolution", VideoResolutionXml),
                  QF_VALUES(SubWinList, "SubWinList", "SubWin"))
// clang-format on

void registerRecorderDisplayAbilityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, NVRDeviceAbility);
    QF_REGISTER_MAPPER(registrar, VideoOutAbility);
    QF_REGISTER_MAPPER(registrar, SubWinDecodingAbility);
}
