#include "DomainXml/Alarm/MotionDetectionXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(MotionDetectionXmlTest, AbilityConfigure)
{
    checkForms<MotionDetectionAbilityConfigureXml>(
        "MotionDetectionAbilityConfigure",
        "<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" MaxWidthCellNumber=\"0\" "
        "MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" DefaultWidthCellNumber=\"0\" DefaultHeightCellNumber=\"0\" />\n");
    MotionDetectionAbilityConfigure ability;
    ASSERT_TRUE((readText<MotionDetectionAbilityConfigureXml>("<A MaxHighCellNumber=\"18\"/>", ability)));
    EXPECT_EQ(ability.getMaxHeightCellNumber(), 0);  // "Height" is this record's spelling
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<MotionDetectionAbilityConfigureXml>("MotionDetectionAbilityConfigure");
}

TEST(MotionDetectionXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerMotionDetectionXml));
}
