/*
 * Holds the out-of-line virtual destructors that the header only declares.
 */
#include "Domain/BaseDomain.h"

BaseDomain::~BaseDomain() = default;
DomainContainer::~DomainContainer() = default;
