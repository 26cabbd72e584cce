#pragma once
// Mappers of the storage policies: how long recordings are kept, how disk space is
// shared out per camera, where recordings are uploaded and how record files are written.

#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(SavePolicyXml, SavePolicy);
QF_DECLARE_DOMAIN_XML(SpacePolicyXml, SpacePolicy);
QF_DECLARE_DOMAIN_XML(UploadPolicyXml, UploadPolicy);
QF_DECLARE_DOMAIN_XML(WritePolicyXml, WritePolicy);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerStoragePolicyXml(DomainRegistrar& registrar);
