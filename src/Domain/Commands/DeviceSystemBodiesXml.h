/*
 * Pairs each mapper with its record; the element names and the order of the fields stand in
 * DeviceSystemBodiesXml.cpp.
 */
#pragma once
// XML mappers of the records in Domain/Commands/DeviceSystemBodies.h.

#include "Domain/Commands/DeviceSystemBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtConfigureDeviceTimeReqXml, EtConfigureDeviceTimeReq);
QF_DECLARE_DOMAIN_XML(EtHoldTypeListXml, EtHoldTypeList);
QF_DECLARE_DOMAIN_XML(EtDiskFormatExReqXml, EtDiskFormatExReq);
QF_DECLARE_DOMAIN_XML(EtDiskLoadReqXml, EtDiskLoadReq);
QF_DECLARE_DOMAIN_XML(EtLongDeviceTimeXml, EtLongDeviceTime);
QF_DECLARE_DOMAIN_XML(EtTimeZoneXml, EtTimeZone);
QF_DECLARE_DOMAIN_XML(EtDeviceNodeInfoXml, EtDeviceNodeInfo);
// Its list entries are mapped by EtDeviceNodeInfoXml, so a change to that mapper also changes this
// body.
QF_DECLARE_DOMAIN_XML(EtDeviceNodeFileXml, EtDeviceNodeFile);
QF_DECLARE_DOMAIN_XML(EtModuleInfoXml, EtModuleInfo);
