#pragma once
// XML mappers of the records in Domain/Records/AudioInfo.h.

#include "Domain/Records/AudioInfo.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AudioInfoXml, AudioInfo);
