#include "Domain/Records/PtzSerialDeviceRecords.h"

#include "DomainXml/DomainRegistrar.h"

#include <cstring>

bool PTZOperationInfo::setAlarmIOState(const uint8_t* values, int count)
{
    if (values == nullptr || count > kAlarmIOStateCount)
        return false;
    if (count > 0)
        std::memcpy(m_AlarmIOState, values, static_cast<std::size_t>(count));
    return true;
}

bool PTZOperationInfo::getAlarmIOState(uint8_t* buffer, int capacity) const
{
    if (buffer == nullptr || capacity < kAlarmIOStateCount)
        return false;
    std::memcpy(buffer, m_AlarmIOState, sizeof m_AlarmIOState);
    return true;
}

// The hardware-tree members have no row.
void registerPtzSerialDeviceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PTZPointParam);
    QF_REGISTER_RECORD(registrar, PTZOperationInfo);
    QF_REGISTER_RECORD(registrar, PTZPreset);
    QF_REGISTER_RECORD(registrar, PTZScan);
    QF_REGISTER_RECORD(registrar, PTZTourPoint);
    QF_REGISTER_RECORD(registrar, PTZTour);
    QF_REGISTER_RECORD(registrar, PTZTourNode);
    QF_REGISTER_RECORD(registrar, PTZTraceCmdItem);
    QF_REGISTER_RECORD(registrar, PTZTrack);
    QF_REGISTER_RECORD(registrar, PTZSpeed);
    QF_REGISTER_RECORD(registrar, PTZNorth);
    QF_REGISTER_RECORD(registrar, PTZKeeper);
    QF_REGISTER_RECORD(registrar, UserDefinedPTZ);
    QF_REGISTER_RECORD(registrar, ZMAParam);
    QF_REGISTER_RECORD(registrar, PTZAbility);
    QF_REGISTER_RECORD(registrar, PTCheckParam);
    QF_REGISTER_RECORD(registrar, TemperatureCheckParam);
    QF_REGISTER_RECORD(registrar, UARTParam);
    QF_REGISTER_RECORD(registrar, MCUSelfCheckParam);
    QF_REGISTER_RECORD(registrar, RS232DeviceInfo);
    QF_REGISTER_RECORD(registrar, RS485DeviceInfo);
    QF_REGISTER_RECORD(registrar, RS485Info);
}
