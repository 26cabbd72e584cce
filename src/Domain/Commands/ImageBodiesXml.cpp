#include "Domain/Commands/ImageBodiesXml.h"
#include "DomainXml/Records/VideoParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtCameraIdXml, "EtCameraId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(EtVideoEncodeFormatXml, "EtVideoEncodeFormat", QF_BASE_DOMAIN,
                  QF_FIELD(VideoEncodeFormat, "VideoEncodeFormat"))

QF_DOMAIN_XML_MAP(EtConfigureVideoEncodeQualityReqXml, "EtConfigureVideoEncodeQualityReq", QF_BASE_DOMAIN,
                  QF_LIST(VideoEncodeQualityList, "VideoEncodeQualityList", VideoEncodeQualityXml),
                  QF_FIELD(ConsumerId, "ConsumerId"))

QF_DOMAIN_XML_MAP(EtModeIDXml, "EtModeID", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"))

QF_DOMAIN_XML_MAP(EtParametersXml, "EtParameters", QF_BASE_DOMAIN,
                  QF_FIELD(Parameters, "Parameters"),
                  QF_FIELD(ChannelId, "ChannelId"))

QF_DOMAIN_XML_MAP(EtParamModeXml, "EtParamMode", QF_BASE_DOMAIN,
                  QF_FIELD(ParamMode, "ParamMode"))

QF_DOMAIN_XML_MAP(EtSchemeXml, "EtScheme", QF_BASE_DOMAIN,
                  QF_FIELD(Scheme, "Scheme"))

QF_DOMAIN_XML_MAP(EtSensorTypeXml, "EtSensorType", QF_BASE_DOMAIN,
                  QF_FIELD(SensorType, "SensorType"))

QF_DOMAIN_XML_MAP(EtImageFormatXml, "EtImageFormat", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"))

QF_DOMAIN_XML_MAP(EtInfraredParamXml, "EtInfraredParam", QF_BASE_DOMAIN,
                  QF_FIELD(Mode, "Mode"),
                  QF_FIELD(Near, "Near"),
                  QF_FIELD(Middle, "Middle"),
                  QF_FIELD(Far, "Far"),
                  QF_FIELD(BrightnessMode, "BrightnessMode"))
// clang-format on
