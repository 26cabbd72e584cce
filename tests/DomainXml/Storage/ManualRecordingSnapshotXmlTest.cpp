/*
 * Checks how manual recording and snapshot records are written to XML and read back. Default texts
 * are compared first, and then records with preset values are read over, because the child records
 * differ: a policy keeps its recording when the child is absent, while a snapshot child that is
 * present replaces the old parameter entirely.
 */
#include "DomainXml/Storage/ManualRecordingSnapshotXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroSnapshotParameter;

TEST(ManualRecordingSnapshotXmlTest, DefaultElements)
{
    // The two time elements lie inside RecordInfo, which is itself a child of the policy, so they
    // are requested at depth 2.
    expectDefaults({
        {"ManualRecord", "<ManualRecord ChannelId=\"0\" ControlType=\"0\" Status=\"0\" Duration=\"0\" />\n"},
        {"ManualRecordParameter", "<ManualRecordParameter CameraId=\"0\" StreamId=\"0\" RecordDuration=\"0\" />\n"},
        {"ManualRecordPolicy",
         "<ManualRecordPolicy Locked=\"false\" PreTime=\"0\" DelayTime=\"0\">\n"
         "\t<RecordInfo DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"0\" RecordEndTime=\"0\" "
         "LockFile=\"false\" Alarm=\"false\">\n" +
             zeroTime("RecordBeginTimeStruct", 2) + zeroTime("RecordEndTimeStruct", 2) +
             "\t</RecordInfo>\n</ManualRecordPolicy>\n"},
        {"ManualRecordStatus", "<ManualRecordStatus CameraId=\"0\" RecordStatus=\"0\" />\n"},
        {"ManualSnapshotParameter",
         "<ManualSnapshotParameter CameraId=\"0\">\n" + zeroSnapshotParameter() + "</ManualSnapshotParameter>\n"},
        {"RemoteSnapshotParam", "<RemoteSnapshotParam CameraID=\"0\" Quality=\"0\" PhotoFormat=\"0\" />\n"},
    });
}

TEST(ManualRecordingSnapshotXmlTest, PolicyKeepsItsRecordingWithoutTheChild)
{
    // Channel 6 marks the old recording. The text sets only attributes, so finding 6 afterwards
    // shows that the absent child left the recording alone.
    ManualRecordPolicy start;
    RecordInfo info;
    info.setChannelId(6);
    start.setRecordInfo(info);
    const ManualRecordPolicy p =
        readFrom<ManualRecordPolicyXml>("<P Locked=\"TRUE\" PreTime=\"5\" DelayTime=\"10\" />", start);
    EXPECT_EQ(p.getRecordInfo().getChannelId(), 6);
    EXPECT_TRUE(p.getLocked());
    EXPECT_EQ(p.getPreTime(), 5);
    EXPECT_EQ(p.getDelayTime(), 10);
    // The number 1 is not accepted as true, although "TRUE" in upper case is.
    EXPECT_FALSE(readFrom<ManualRecordPolicyXml>("<P Locked=\"1\" />").getLocked());
}

TEST(ManualRecordingSnapshotXmlTest, SnapshotChildReplacesTheWholeParameter)
{
    // Fills the quality and a nested resolution. The text then brings an empty SnapshotParameter,
    // and 80, 720 and "720p" must all disappear. If the child were read into the old parameter,
    // the resolution it does not mention could survive.
    ManualSnapshotParameter start;
    SnapshotParameter parameter;
    parameter.setQuality(80);
    VideoResolution size;
    size.setVideoHeight(720);
    size.setResolutionName("720p");
    parameter.setVideoResolution(size);
    start.setSnapshotParameter(parameter);
    const ManualSnapshotParameter m = readFrom<ManualSnapshotParameterXml>("<M><SnapshotParameter /></M>", start);
    EXPECT_EQ(m.getSnapshotParameter().getQuality(), 0);
    EXPECT_EQ(m.getSnapshotParameter().getVideoResolution().getVideoHeight(), 0);
    EXPECT_EQ(m.getSnapshotParameter().getVideoResolution().getResolutionName(), "");
}

TEST(ManualRecordingSnapshotXmlTest, RemoteSnapshotCameraNameHasACapitalD)
{
    // The manual records above spell this attribute CameraId, but the remote snapshot uses
    // CameraID. Names are matched by case, so the 4 under the other spelling is ignored and the
    // field reads 0.
    EXPECT_EQ(readFrom<RemoteSnapshotParamXml>("<R CameraId=\"4\" />").getCameraID(), 0);
    EXPECT_EQ(readFrom<RemoteSnapshotParamXml>("<R CameraID=\"4\" />").getCameraID(), 4);
}
