/*
 * Maps PTZ tours and tracks to XML and registers their mappers. Each is an outer record with a
 * list: a tour holds points, a track holds command items recorded after its start position. A tour
 * node is a separate flat record that names its channel and tour itself instead of being nested in
 * one.
 */
#include "DomainXml/Ptz/PTZTourTrackXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(PTZTourXml, "PTZTour", QF_BASE_DOMAIN,
                  QF_FIELD(TourId, "TourId"),
                  QF_FIELD(TourName, "TourName"),
                  QF_LIST(PTZTourPointV2List, "PTZTourPointV2List", PTZTourPointXml))

QF_DOMAIN_XML_MAP(PTZTourPointXml, "PTZTourPoint", QF_BASE_DOMAIN,
                  QF_FIELD(PresetId, "PresetId"),
                  QF_FIELD(SpeedValue, "SpeedValue"),
                  QF_FIELD(StopTime, "StopTime"))

QF_DOMAIN_XML_MAP(PTZTourNodeXml, "PTZTourNode", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(TourId, "TourId"),
                  QF_FIELD(PresetId, "PresetId"),
                  QF_FIELD(WaitTime, "WaitTime"),
                  QF_FIELD(Speed, "Speed"))

QF_DOMAIN_XML_MAP(PTZTrackXml, "PTZTrack", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(Name, "Name"),
                  QF_FIELD(StartPanPos, "StartPanPos"),
                  QF_FIELD(StartTiltPos, "StartTiltPos"),
                  QF_FIELD(StartZoomPos, "StartZoomPos"),
                  QF_LIST(CmdItemList, "CmdItemList", PTZTraceCmdItemXml))

QF_DOMAIN_XML_MAP(PTZTraceCmdItemXml, "PTZTraceCmdItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTStatus, "PTStatus"),
                  QF_FIELD(IntervalTime, "IntervalTime"),
                  QF_FIELD(CmdID, "CmdID"),
                  QF_FIELD(PanSpeed, "PanSpeed"),
                  QF_FIELD(TiltSpeed, "TiltSpeed"),
                  QF_FIELD(ZoomSpeed, "ZoomSpeed"),
                  QF_FIELD(PanSteps, "PanSteps"),
                  QF_FIELD(TiltSteps, "TiltSteps"),
                  QF_FIELD(ZoomPos, "ZoomPos"))
// clang-format on

void registerPTZTourTrackXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PTZTour);
    // The items sit in a list named "PTZTourPointV2List", although the mapper's own element name
    // is "PTZTourPoint". Both names are part of the XML form.
    QF_REGISTER_MAPPER(registrar, PTZTourPoint);
    // Differs from a tour point in its names as well: it has WaitTime and Speed where the point
    // has StopTime and SpeedValue.
    QF_REGISTER_MAPPER(registrar, PTZTourNode);
    QF_REGISTER_MAPPER(registrar, PTZTrack);
    // The items carry no index of their own, so their order in CmdItemList is the only record of
    // their sequence.
    QF_REGISTER_MAPPER(registrar, PTZTraceCmdItem);
}
