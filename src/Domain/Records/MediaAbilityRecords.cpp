#include "Domain/Records/MediaAbilityRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The four heads of the ability trees and the region-of-interest level; the other records
// of these trees exist only inside them.
void registerMediaAbilityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AVAbilityConfig);
    QF_REGISTER_RECORD(registrar, UserVideoConfig);
    QF_REGISTER_RECORD(registrar, VideoEncoderAbilityConfig);
    QF_REGISTER_RECORD(registrar, VideoResolutionAbilityConfig);
    QF_REGISTER_RECORD(registrar, ROILevelQP);
}
