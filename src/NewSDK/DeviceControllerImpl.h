#pragma once
// The command interface that every device controller owns and forwards its operations to.

#include "NewSDK/BaseController.h"

class DeviceControllerImpl : public BaseController {
public:
    DeviceControllerImpl() = default;
    ~DeviceControllerImpl() override;
};
