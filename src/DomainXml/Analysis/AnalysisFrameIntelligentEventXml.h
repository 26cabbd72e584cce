#pragma once
// The event part that the analysis rules share with the alarm sources, written as the
// child "IntelligentEvent" of a rule's element: the source, the on/off flag, the alarm
// interval (required), the arming schedule and the four lists of actions (each required,
// failing without a line when missing).
//
// The mappers of the analysis rules read strictly: a missing required attribute prints
// "<Mapper>::parseDomainXmlNode get <Key> failed \n" and fails at once, a missing
// required child fails without a line; what was read before stays stored. A rule's
// reader does not look at what the event part's reader answered.

#include "Domain/Records/AnalysisEventRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

// Rules of the rows that recur in the analysis mappers.
namespace analysis_xml {
// A child or list that the reader requires (false without a line when it is missing or
// its reader fails) and whose writer's failure fails the element.
constexpr uint32_t kRequiredChild = domain_xml::Required | domain_xml::Quiet | domain_xml::StrictWrite;
// A child read only when present and taken only when its reader succeeds.
constexpr uint32_t kOptionalChild = domain_xml::StrictWrite;
} // namespace analysis_xml

// Rows that the rule, region and ability tables share, in the order the elements have them.

// A rule's own attribute and its region list, after the event part.
#define QF_ANALYSIS_RULE_ROWS(ListName, RegionMapper)                 \
    QF_FIELD(IsGetDetail, "IsGetDetail", ::domain_xml::Required),     \
        QF_LIST(ListName, #ListName, RegionMapper, ::analysis_xml::kRequiredChild)

// The target filters of a region, each required.
#define QF_ANALYSIS_TARGET_FILTER_ROWS                                               \
    QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", ::domain_xml::Required),    \
        QF_FIELD(TargetType, "TargetType", ::domain_xml::Required),                  \
        QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", ::domain_xml::Required), \
        QF_FIELD(MinTargetSize, "MinTargetSize", ::domain_xml::Required),            \
        QF_FIELD(MaxTargetSize, "MaxTargetSize", ::domain_xml::Required)

// An ability's library and switch ("enable" read, "Enable" named in the line), then its
// region capability and the detail switch.
#define QF_ANALYSIS_ABILITY_HEAD_ROWS                                    \
    QF_FIELD(LibId, "LibId", ::domain_xml::Required),                    \
        QF_FIELD_AS(enable, "enable", "Enable", ::domain_xml::Required)
#define QF_ANALYSIS_REGION_DETAIL_ROWS QF_REGION_CAPABILITY(), QF_SWITCH(DetailGet, "DetailGet")

// The capabilities of the target filters.
#define QF_ANALYSIS_TARGET_RANGE_ROWS                              \
    QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),      \
        QF_INT_RANGE(TargetType, "TargetType"),                    \
        QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),  \
        QF_INT_RANGE(MinTargetSize, "MinTargetSize"),              \
        QF_INT_RANGE(MaxTargetSize, "MaxTargetSize")

// Element forms only: its virtual pair refuses every record, and the factory has no
// entry for it.
QF_DECLARE_DOMAIN_XML_ELEMENT(IntelligentEventXml, IntelligentEvent);

// Registers nothing: the event part travels only inside the rules.
void registerAnalysisFrameIntelligentEventXml(DomainRegistrar& registrar);
