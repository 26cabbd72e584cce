#include "Domain/Records/SerialAudioChannelRecords.h"

#include "DomainXml/DomainRegistrar.h"

// RS485Device is registered with its mapper among the records the command bodies nest.
void registerSerialAudioChannelRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, ExternInterface);
    QF_REGISTER_RECORD(registrar, LoudhailerParam);
    QF_REGISTER_RECORD(registrar, RS232Param);
    QF_REGISTER_RECORD(registrar, ToneArmParam);
    QF_REGISTER_RECORD(registrar, ChannelAccessParam);
}
