#pragma once
// Whole configurations for the configured device, made through the record mappers: the
// factory records of a camera or a recorder and a ready profile that gives every field of
// every item a distinct non-default value. Items whose records have no mapper are left out
// (itemsWithoutMapper names them).
//
//   device.loadConfiguration(emu::factoryRecords(device.config()), emu::readyProfile(device.config()));

#include "emulator/ConfiguredDevice.h"
#include "emulator/DeviceEmulator.h"

#include <string>
#include <utility>
#include <vector>

namespace emu {

// Every item of the device's kind at its record's defaults (a list item: an empty list; the
// device identifier and name: those of the config; the sensor texts: empty, scheme 0).
RecordSet factoryRecords(const DeviceEmulatorConfig& config);
// The same items with distinct non-default values (two items in every list); the PPPoE and
// DDNS credentials scrambled as the device keeps them, under the credential key in force.
RecordSet readyProfile(const DeviceEmulatorConfig& config);
// The items of the device's kind that neither set holds, for want of a mapper.
std::vector<std::string> itemsWithoutMapper(int deviceType);

// The element with its attributes set to the texts given (scrambled under the credential key in
// force, as a device keeps its PPPoE and DDNS credentials, when `scramble` is set).
std::string withAttributes(const std::string& element, const std::vector<std::pair<const char*, std::string>>& values,
                           bool scramble = false);

// The element texts of a held list ("...List") as the items it holds.
std::vector<std::string> listItems(const std::string& listElement);

} // namespace emu
