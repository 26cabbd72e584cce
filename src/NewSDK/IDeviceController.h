#pragma once
// What the rest of the tool holds of a device's controller: nothing but its lifetime.

class IDeviceController {
public:
    virtual ~IDeviceController() = default;
};
