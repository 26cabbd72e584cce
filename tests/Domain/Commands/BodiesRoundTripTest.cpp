// The generic round trip over every command body and every parameter-record mapper
// that the bodies nest.

#include "Domain/Commands/CommandDomains.h"
#include "DomainXml/Records/ParameterRecordDomains.h"
#include "DomainXml/MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

TEST(BodiesRoundTripTest, CommandBodies)
{
    expectNoDifferences(roundTripFamily(registerCommandDomains));
}

TEST(BodiesRoundTripTest, ParameterRecords)
{
    expectNoDifferences(roundTripFamily(registerParameterRecordDomains));
}
