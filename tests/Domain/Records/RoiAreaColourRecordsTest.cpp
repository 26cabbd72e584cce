// Region of interest, area and colour records: table rows and the rectangle nested in a
// region.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/RoiAreaColourRecords.h"

using factory_rows::row;

// Passes four record types to the row check, then assigns a region holding a rectangle and checks
// that the values arrive while both records report their own type numbers.
TEST(RoiAreaColourRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<ROIInfoParam>(295, "ROIInfoParam"),
        row<CameraROIInfoParam>(421, "CameraROIInfoParam"),
        row<AreaParam>(29, "AreaParam"),
        row<ColorParam>(79, "ColorParam"),
    });
}

TEST(RoiAreaColourRecords, AssignmentCopiesTheRectangleNotTheNumbers)
{
    AreaParam rectangle;
    // Only two members are set, to different values, so a copy that mixed them up would not match.
    rectangle.setTopX(1);
    rectangle.setHeight(4);
    ROIInfoParam source;
    source.setAreaParam(rectangle);
    ROIInfoParam target;
    target = source;
    EXPECT_EQ(target.getDomainType(), 295);
    EXPECT_EQ(target.getAreaParam().getDomainType(), 29);
    EXPECT_EQ(target.getAreaParam().getTopX(), 1);
    EXPECT_EQ(target.getAreaParam().getHeight(), 4);
}
