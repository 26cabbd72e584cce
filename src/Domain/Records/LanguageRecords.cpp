/*
 * Registers the language record and the list record that nests it.
 */
#include "Domain/Records/LanguageRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerLanguageRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, LanguageAbility);
    QF_REGISTER_RECORD(registrar, LanguageType);
}
