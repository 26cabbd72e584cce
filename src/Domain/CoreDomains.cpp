// Out-of-line parts of the core records.

#include "Domain/DeviceBaseInfo.h"
#include "Domain/DeviceInfoEx.h"
#include "Domain/DeviceSummaryInfo.h"
#include "Domain/HardwareCapability.h"
#include "Domain/HostNetwork.h"
#include "Domain/UserParam.h"

#include "Quillfen/IPTool.h"

InetAddr DeviceInfoEx::getConnectAddr() const
{
    InetAddr address;
    if (m_RouterMappingEnableFlag) {
        // The lookup fills the whole address record, so the port is set after it. With mapping on,
        // control port 9000 and device port 80, the result carries 9000.
        IPTool().getInetAddr(m_RouterAddr.c_str(), address);
        address.setPORT(m_RouterMappingControlPort);
    } else {
        IPTool().getInetAddr(m_DeviceAddr.getIP().c_str(), address);
        address.setPORT(m_DeviceAddr.getPORT());
    }
    // Set last, so that it replaces any version the lookup has stored, in both branches.
    address.setIPProtoVer(m_DeviceAddr.getIPProtoVer());
    return address;
}

bool DeviceSummaryInfo::operator==(const DeviceSummaryInfo& other) const
{
    // The field table generates no comparison, so a field added to it must also be added here by
    // hand. The chain stops at the first difference.
    return BaseDomain::operator==(other) && m_DeviceId == other.m_DeviceId && m_DeviceType == other.m_DeviceType &&
           m_DeviceName == other.m_DeviceName && m_DeviceIP == other.m_DeviceIP &&
           m_DevicePort == other.m_DevicePort && m_MACAddr == other.m_MACAddr &&
           m_ManufacturerName == other.m_ManufacturerName && m_ManufacturerId == other.m_ManufacturerId &&
           m_ProductModel == other.m_ProductModel && m_SN == other.m_SN && m_SoftWareInfo == other.m_SoftWareInfo &&
           m_HardWareInfo == other.m_HardWareInfo;
}
