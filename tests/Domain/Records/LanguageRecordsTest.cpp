// Language records: table rows.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/LanguageRecords.h"

using factory_rows::row;

// Checks that both language classes can be made by the factories, singly and as lists.
TEST(LanguageRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<LanguageType>(158, "LanguageType"),
        row<LanguageAbility>(157, "LanguageAbility"),
    });
}
