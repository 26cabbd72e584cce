/*
 * Ties each mapper class to its record type; the matching .cpp then gives the mapper its element
 * name and fields.
 */
#pragma once
// XML mappers of the records in Domain/Commands/ImageBodies.h.

#include "Domain/Commands/ImageBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtCameraIdXml, EtCameraId);
QF_DECLARE_DOMAIN_XML(EtVideoEncodeFormatXml, EtVideoEncodeFormat);
QF_DECLARE_DOMAIN_XML(EtConfigureVideoEncodeQualityReqXml, EtConfigureVideoEncodeQualityReq);
QF_DECLARE_DOMAIN_XML(EtModeIDXml, EtModeID);
QF_DECLARE_DOMAIN_XML(EtParametersXml, EtParameters);
QF_DECLARE_DOMAIN_XML(EtParamModeXml, EtParamMode);
QF_DECLARE_DOMAIN_XML(EtSchemeXml, EtScheme);
QF_DECLARE_DOMAIN_XML(EtSensorTypeXml, EtSensorType);
QF_DECLARE_DOMAIN_XML(EtImageFormatXml, EtImageFormat);
QF_DECLARE_DOMAIN_XML(EtInfraredParamXml, EtInfraredParam);
