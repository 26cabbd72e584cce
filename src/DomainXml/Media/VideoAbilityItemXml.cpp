/*
 * Maps small video records that larger ability and configuration records hold, and registers each
 * as a record of its own too. Two of them nest further: a base stream lists its encoders and a
 * blind type lists its colours, through mappers that other files define.
 */
#include "DomainXml/Media/VideoAbilityItemXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"
#include "DomainXml/Media/VideoEncoderAbilityXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(VideoSystemParamXml, "VideoSystemParam", QF_BASE_DOMAIN,
                  QF_FIELD(VideoSystemId, "VideoSystemId"),
                  QF_FIELD(Frequency, "Frequency"))

QF_DOMAIN_XML_MAP(BaseStreamXml, "BaseStream", QF_BASE_DOMAIN,
                  QF_FIELD(StreamID, "StreamID"),
                  QF_LIST(VideoEncoderParamList, "VideoEncoderParamList", VideoEncoderParamXml))

QF_DOMAIN_XML_MAP(ROILevelQPXml, "ROILevelQP", QF_BASE_DOMAIN,
                  QF_FIELD(Level, "Level"),
                  QF_FIELD(QP, "QP"))

QF_DOMAIN_XML_MAP(OSDTypeXml, "OSDType", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(Name, "Name"))

// A missing "BlindType" reads as 0, not as the -1 of a new record.
QF_DOMAIN_XML_MAP(BlindTypeAbilityXml, "BlindTypeAbility", QF_BASE_DOMAIN,
                  QF_FIELD(BlindType, "BlindType"),
                  QF_LIST(RGBColorList, "RGBColorList", RGBColorXml))
// clang-format on

void registerVideoAbilityItemXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoSystemParam);
    // VideoEncoderParam has no entry of its own; it is reached through this list.
    QF_REGISTER_MAPPER(registrar, BaseStream);
    QF_REGISTER_MAPPER(registrar, ROILevelQP);
    QF_REGISTER_MAPPER(registrar, OSDType);
    // The colours' own entry is made by registerSensorAbilityRGBColourXml.
    QF_REGISTER_MAPPER(registrar, BlindTypeAbility);
}
