#include "DomainXml/Storage/SnapshotParameterXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(SnapshotParameterXmlTest, SnapShotConfig)
{
    checkForms<SnapShotConfigXml>("SnapShotConfig", "<SnapShotConfig SnapShotStreamId=\"0\" />\n");
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<SnapShotConfigXml>("SnapShotConfig");
}

TEST(SnapshotParameterXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerSnapshotParameterXml));
}
