#pragma once
// The configuration item handler: it exports one configuration item from a device into a
// backup record and imports it back. The engine makes one handler per item run, gives it the
// device's controllers, calls one of the two operations once and releases it.

#include "Quillfen/Engine/ConfigItemRecord.h"

class IQuickConfigHandler {
public:
    virtual ~IQuickConfigHandler() {}
    // Fills the record (kind, item number, payload): 0, or a result code and a record of no use.
    virtual int exportItem(ConfigItemRecord& record) = 0;
    // Sets the item on the device from the record: 0 when the device accepted it, else a code.
    virtual int importItem(const ConfigItemRecord& record) = 0;
};
