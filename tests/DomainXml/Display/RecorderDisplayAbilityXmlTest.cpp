#include "DomainXml/Display/RecorderDisplayAbilityXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(RecorderDisplayAbilityXmlTest, VideoOutAbility)
{
    checkForms<VideoOutAbilityXml>("VideoOutAbility",
                                   "<VideoOutAbility VideoOutConfigurable=\"false\" SupportVideoOut=\"false\" />\n");
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<VideoOutAbilityXml>("VideoOutAbility");
}

TEST(RecorderDisplayAbilityXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerRecorderDisplayAbilityXml));
}
