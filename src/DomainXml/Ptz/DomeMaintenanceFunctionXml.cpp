/*
 * Maps the maintenance records of a PTZ dome to XML and registers their mappers. Four of the
 * records are flat; the self-check record is built from three child records, of which only the
 * temperature check is mapped here. The other two children use mappers from the PTZ control and
 * serial port code, which register them in their own functions.
 */
#include "DomainXml/Ptz/DomeMaintenanceFunctionXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Ptz/SerialPortXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(BrushParamXml, "BrushParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(LightParamXml, "LightParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(ZMAParamXml, "ZMAParam", QF_BASE_DOMAIN,
                  QF_FIELD(Zoom, "Zoom"),
                  QF_FIELD(Magnify, "Magnify"),
                  QF_FIELD(PanAngle, "PanAngle"),
                  QF_FIELD(TiltAngle, "TiltAngle"))

QF_DOMAIN_XML_MAP(TemperatureCheckParamXml, "TemperatureCheckParam", QF_BASE_DOMAIN,
                  QF_FIELD(LowestTemperature, "LowestTemperature"),
                  QF_FIELD(PTMoveSpeedValue, "PTMoveSpeedValue"),
                  QF_FIELD(PTMoveTime, "PTMoveTime"),
                  QF_FIELD(PTMoveTryTimes, "PTMoveTryTimes"))

// Each member is replaced only by a child that is there and reads.
QF_DOMAIN_XML_MAP(MCUSelfCheckParamXml, "MCUSelfCheckParam", QF_BASE_DOMAIN,
                  QF_CHILD(PTCheckParam, "PTCheckParam", PTCheckParamXml),
                  QF_CHILD(TemperatureCheckParam, "TemperatureCheckParam", TemperatureCheckParamXml),
                  QF_CHILD(UARTParam, "UARTParam", UARTParamXml))
// clang-format on

void registerDomeMaintenanceFunctionXml(DomainRegistrar& registrar)
{
    // This mapper and the LightParam one also serve as children of PTZAbilityParam, so a change to
    // either table changes that element too.
    QF_REGISTER_MAPPER(registrar, BrushParam);
    QF_REGISTER_MAPPER(registrar, LightParam);
    QF_REGISTER_MAPPER(registrar, ZMAParam);
    QF_REGISTER_MAPPER(registrar, TemperatureCheckParam);
    // Reading into a record that was filled before can mix old and new values: if only "UARTParam"
    // is present, the two check members keep what they held.
    QF_REGISTER_MAPPER(registrar, MCUSelfCheckParam);
}
