#pragma once
// Mapper of the scan register overlay: its switch, position, display number, the
// cameras that show it and the external interface it is attached through.

#include "Domain/Records/MediaParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ScanRegistersParamXml, ScanRegistersParam);

void registerScanRegisterXml(DomainRegistrar& registrar);
