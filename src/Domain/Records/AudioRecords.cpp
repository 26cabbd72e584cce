/*
 * Registers the audio records that stand alone; AudioProcessParam and the two coder type parameter
 * records get no line, as they exist only inside others.
 */
#include "Domain/Records/AudioRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAudioRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AudioDecodeType);
    QF_REGISTER_RECORD(registrar, AudioEncodeType);
    QF_REGISTER_RECORD(registrar, AudioExAbility);
    QF_REGISTER_RECORD(registrar, AudioInType);
    QF_REGISTER_RECORD(registrar, AudioOutType);
    QF_REGISTER_RECORD(registrar, AudioProcessInfo);
    QF_REGISTER_RECORD(registrar, AudioProcessAbility);
}
