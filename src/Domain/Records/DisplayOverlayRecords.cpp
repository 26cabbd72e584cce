#include "Domain/Records/DisplayOverlayRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerDisplayOverlayRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, SubWinDecodingAbility);
}
