/*
 * Maps the small records that identify a device, its channels and its cameras, and enters each of
 * their mappers in the registrar. Nearly all are flat; DeviceInfo alone nests a record, its
 * address, through InetAddrXml from the core mappers. Several record names come back as plain
 * fields of other records, where the element holds the value directly and the mapper of the same
 * name plays no part.
 */
#include "DomainXml/Device/DeviceIdentityXml.h"

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(DeviceTypeXml, "DeviceType", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceTypeId, "DeviceTypeId"),
                  QF_FIELD(DeviceTypeName, "DeviceTypeName"))

QF_DOMAIN_XML_MAP(PeerscanParamXml, "PeerscanParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceIPBegin, "DeviceIPBegin"),
                  QF_FIELD(DeviceIPEnd, "DeviceIPEnd"),
                  QF_FIELD(SearchDevicePort, "SearchDevicePort"))

QF_DOMAIN_XML_MAP(DeviceProductInfoXml, "DeviceProductInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(DeviceBarCode, "DeviceBarCode"))

QF_DOMAIN_XML_MAP(DeviceNameXml, "DeviceName", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"))

// The address child comes first; a missing one keeps the record's address.
QF_DOMAIN_XML_MAP(DeviceInfoXml, "DeviceInfo", QF_BASE_DOMAIN,
                  QF_CHILD(DeviceAddr, "DeviceAddr", InetAddrXml),
                  QF_FIELD(UserID, "UserID"),
                  QF_FIELD(Password, "Password"),
                  QF_FIELD(DeviceID, "DeviceID"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(DeviceType, "DeviceType"))

// "Id" is a text here, a number in the identifier records below.
QF_DOMAIN_XML_MAP(DeviceIdXml, "DeviceId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(DeviceConfigureInfoXml, "DeviceConfigureInfo", QF_BASE_DOMAIN,
                  QF_FIELD(PrimaryCommandID, "PrimaryCommandID"),
                  QF_FIELD(SubCommandID, "SubCommandID"))

QF_DOMAIN_XML_MAP(ChannelIdXml, "ChannelId", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"))

QF_DOMAIN_XML_MAP(CameraInfoXml, "CameraInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"))

QF_DOMAIN_XML_MAP(CameraDeviceXml, "CameraDevice", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(CameraName, "CameraName"),
                  QF_FIELD(CameraModel, "CameraModel"))
// clang-format on

void registerDeviceIdentityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DeviceType);
    QF_REGISTER_MAPPER(registrar, PeerscanParam);
    QF_REGISTER_MAPPER(registrar, DeviceProductInfo);
    // As a record, the name sits in a "Name" child of "DeviceName"; in DeviceInfo the element
    // "DeviceName" holds the value itself.
    QF_REGISTER_MAPPER(registrar, DeviceName);
    // "DeviceName" and "DeviceType" are plain fields here, so changes to DeviceNameXml or
    // DeviceTypeXml do not reach this record. Its identifier is spelled "DeviceID", not "DeviceId"
    // as in CameraInfo, and XML names are case-sensitive.
    QF_REGISTER_MAPPER(registrar, DeviceInfo);
    QF_REGISTER_MAPPER(registrar, DeviceId);
    QF_REGISTER_MAPPER(registrar, DeviceConfigureInfo);
    // Here the channel number is in an "Id" child; CameraDevice has a field "ChannelId" that
    // carries its value without that inner element.
    QF_REGISTER_MAPPER(registrar, ChannelId);
    QF_REGISTER_MAPPER(registrar, CameraInfo);
    QF_REGISTER_MAPPER(registrar, CameraDevice);
}
