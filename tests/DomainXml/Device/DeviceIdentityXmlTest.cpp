#include "DomainXml/Device/DeviceIdentityXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>


TEST(DeviceIdentityXmlTest, CameraInfo)
{
    form_checks::checkForms<CameraInfoXml>("CameraInfo", "<CameraInfo DeviceId=\"\" CameraId=\"0\" />\n");
    CameraInfo camera;
    camera.setCameraId(-3);
    EXPECT_EQ((form_checks::written<CameraInfoXml>(camera, "CameraInfo")), "<CameraInfo DeviceId=\"\" CameraId=\"-3\" />\n");
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<CameraInfoXml>("CameraInfo");
}

TEST(DeviceIdentityXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerDeviceIdentityXml));
}
