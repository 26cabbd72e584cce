// The generic round trip over every network mapper.

#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Network/3GXml.h"
#include "DomainXml/Network/AccessProtocolXml.h"
#include "DomainXml/Network/BroadcastBonjourXml.h"
#include "DomainXml/Network/CMSRegistrationInfoXml.h"
#include "DomainXml/Network/CMSRegistrationParameterXml.h"
#include "DomainXml/Network/CWMPSIPPlatformXml.h"
#include "DomainXml/Network/DDNSXml.h"
#include "DomainXml/Network/DevicePortAccessCommunicationXml.h"
#include "DomainXml/Network/IPFilterXml.h"
#include "DomainXml/Network/MulticastHeartbeatFTPP2PXml.h"
#include "DomainXml/Network/NetworkCardXml.h"
#include "DomainXml/Network/PPPoEMTUUPnPXml.h"
#include "DomainXml/Network/RegistrationProtocolStreamServerXml.h"
#include "DomainXml/Network/WebServerViss3XXml.h"
#include "DomainXml/Network/WiFiXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

// The families are listed by hand, one registration function per network header included above. A
// new family is not covered until its function is added to this list.
TEST(NetworkRoundTripTest, EveryMapperReadsBackWhatItWrites)
{
    // The braced list deduces a single element type, so the registration functions must share one
    // signature or the loop will not compile. Each function goes to roundTripFamily, and the
    // differences that come back must be none. The address range mapper is then run by itself
    // under its element name, beside the families.
    for (auto family : {registerDDNSXml, registerPPPoEMTUUPnPXml, registerMulticastHeartbeatFTPP2PXml,
                        registerCMSRegistrationInfoXml, registerCMSRegistrationParameterXml,
                        registerRegistrationProtocolStreamServerXml, registerAccessProtocolXml,
                        registerDevicePortAccessCommunicationXml, registerWiFiXml, register3GXml,
                        registerWebServerViss3XXml, registerIPFilterXml, registerNetworkCardXml,
                        registerBroadcastBonjourXml, registerCWMPSIPPlatformXml})
        expectNoDifferences(roundTripFamily(family));
    // Only the filter nests the address range.
    expectNoDifferences(roundTripMapper<IpRangeInfoXml>("IpRangeInfo"));
}
