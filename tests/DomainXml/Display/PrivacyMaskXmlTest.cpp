#include "DomainXml/Display/PrivacyMaskXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>


TEST(PrivacyMaskXmlTest, BlindAbilityConfigure)
{
    form_checks::checkForms<BlindAbilityConfigureXml>("BlindAbilityConfigure",
                                         "<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" "
                                         "BlindType=\"0\" />\n");
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<BlindAbilityConfigureXml>("BlindAbilityConfigure");
}

TEST(PrivacyMaskXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerPrivacyMaskXml));
}
