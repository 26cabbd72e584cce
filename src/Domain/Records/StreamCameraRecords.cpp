/*
 * Makes the stream, camera and video standard records known to the registrar passed in, one line
 * per type. VideoCaptureParam has no line because it exists only nested in another record.
 */
#include "Domain/Records/StreamCameraRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerStreamCameraRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AVStreamParam);
    QF_REGISTER_RECORD(registrar, CameraDevice);
    QF_REGISTER_RECORD(registrar, CameraInfo);
    QF_REGISTER_RECORD(registrar, SVCStreamParam);
    QF_REGISTER_RECORD(registrar, VideoSystem);
    QF_REGISTER_RECORD(registrar, CameraSVCStreamParam);
    QF_REGISTER_RECORD(registrar, VideoSystemParam);
    QF_REGISTER_RECORD(registrar, ChannelStreamParam);
    QF_REGISTER_RECORD(registrar, StreamId);
}
