/*
 * Maps the settings of a fisheye camera between records and XML, one table per record. Most tables
 * are flat sets of attributes; the region dewarp and video layout tables each add a list whose
 * items have a mapper of their own. No row carries a rule, so incomplete elements still read: a
 * "VideoRect" without "Width" gives a width of 0, which the record cannot tell from a width sent
 * as 0.
 */
#include "DomainXml/Analysis/FisheyeMountingDewarpingLayoutPresetsXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(FisheyeMountParamXml, "FisheyeMountParam", QF_BASE_DOMAIN,
                  QF_FIELD(FisheyeMountType, "FisheyeMountType"))

QF_DOMAIN_XML_MAP(FisheyeDewarpModeParamXml, "FisheyeDewarpModeParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(FisheyeVideoMode, "FisheyeVideoMode"),
                  QF_FIELD(DewarpMode, "DewarpMode"))

QF_DOMAIN_XML_MAP(RegionDewarpXml, "RegionDewarp", QF_BASE_DOMAIN,
                  QF_FIELD(RegionID, "RegionID"),
                  QF_FIELD(ZoomInFlag, "ZoomInFlag"))

QF_DOMAIN_XML_MAP(FisheyeRegionDewarpXml, "FisheyeRegionDewarp", QF_BASE_DOMAIN,
                  QF_FIELD(DewarpMode, "DewarpMode"),
                  QF_LIST(RegionDewarpList, "RegionDewarpList", RegionDewarpXml))

QF_DOMAIN_XML_MAP(VideoRectXml, "VideoRect", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(StartX, "StartX"),
                  QF_FIELD(StartY, "StartY"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"))

QF_DOMAIN_XML_MAP(FisheyeVideoLayoutXml, "FisheyeVideoLayout", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(VideoRectList, "VideoRectList", VideoRectXml))

// A "PresetName" longer than 33 characters is refused by the setter: the name stays.
QF_DOMAIN_XML_MAP(FisheyePTZPresetXml, "FisheyePTZPreset", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(DewarpMode, "DewarpMode"),
                  QF_FIELD(PtzId, "PtzId"),
                  QF_FIELD(PresetId, "PresetId"),
                  QF_FIELD(PresetName, "PresetName"))
// clang-format on

void registerFisheyeMountingDewarpingLayoutPresetsXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, FisheyeMountParam);
    QF_REGISTER_MAPPER(registrar, FisheyeDewarpModeParam);
    // The item mappers get entries too, although the list rows name them directly, so a single
    // region can also travel as an element of its own.
    QF_REGISTER_MAPPER(registrar, RegionDewarp);
    QF_REGISTER_MAPPER(registrar, FisheyeRegionDewarp);
    QF_REGISTER_MAPPER(registrar, VideoRect);
    // The layout ties its rectangles to one camera: "CameraId" stands on the layout, and the
    // rectangles carry only their own "Id".
    QF_REGISTER_MAPPER(registrar, FisheyeVideoLayout);
    QF_REGISTER_MAPPER(registrar, FisheyePTZPreset);
}
