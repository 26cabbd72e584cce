#include "Quillfen/Engine/RemoteDeviceController.h"

using QuickConfigResult::kNoController;
using QuickConfigResult::kNotSupported;

int RemoteDeviceController::setChannelAccessParams(const std::vector<ChannelAccessParam>& channels)
{
    if (nvrController)
        return nvrController->setChannelAccessParams(channels);
    return ipcController ? kNotSupported : kNoController;
}

int RemoteDeviceController::setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts)
{
    if (nvrController)
        return nvrController->setLiveVideoLayouts(layouts);
    return ipcController ? kNotSupported : kNoController;
}
