/*
 * Gives single bare values an XML element of their own, each with one attribute whose name differs
 * by record: Value, Bool, Type or Percent.
 */
#include "DomainXml/Recorder/ValueWrapperXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(VLIntergerXml, "VLInterger", QF_BASE_DOMAIN,
                  QF_FIELD(Value, "Value"))

QF_DOMAIN_XML_MAP(VLBoolXml, "VLBool", QF_BASE_DOMAIN,
                  QF_FIELD(Bool, "Bool"))

QF_DOMAIN_XML_MAP(QueryInfoTypeXml, "QueryInfoType", QF_BASE_DOMAIN,
                  QF_FIELD(Type, "Type"))

// No range check: a percentage above 100 or below 0 travels unchanged.
QF_DOMAIN_XML_MAP(PercentXml, "Percent", QF_BASE_DOMAIN,
                  QF_FIELD(Percent, "Percent"))
// clang-format on

void registerValueWrapperXml(DomainRegistrar& registrar)
{
    // The spelling "VLInterger" is also the element name, so correcting it would change the XML.
    QF_REGISTER_MAPPER(registrar, VLInterger);
    QF_REGISTER_MAPPER(registrar, VLBool);
    QF_REGISTER_MAPPER(registrar, QueryInfoType);
    QF_REGISTER_MAPPER(registrar, Percent);
}
