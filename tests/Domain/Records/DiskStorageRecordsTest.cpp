// Disk and storage records: table rows, with the file system code a new disk holds.

#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

using factory_rows::row;

// Hands one row for each disk and storage class to the shared factory check, which makes the
// record and its list by name and compares their numbers with the table. The disk parameter row
// adds a look at its starting values.
TEST(DiskStorageRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<DiskParam>(5076, "DiskParam",
                       [](const DiskParam& r) {
                           // Only the format code starts away from zero, so a record whose fields
                           // are merely zeroed fails here.
                           return r.getFileSystemFormat() == 8 && r.getDiskId() == 0 && r.getGoupId() == 0 &&
                                  r.getUseableSpace() == 0 && !r.getEnableFlag();
                       }),
        row<DiskId>(5080, "DiskId"),
        row<DiskReport>(5077, "DiskReport"),
        row<DiskAbility>(5086, "DiskAbility"),
        row<FileSystemAbility>(133, "FileSystemAbility"),
        row<FileSystem>(132, "FileSystem"),
        row<DiskAttributeEx>(125, "DiskAttributeEx"),
        row<DiskSummaryInfo>(5085, "DiskSummaryInfo"),
        row<RecordDirInfo>(271, "RecordDirInfo", [](const RecordDirInfo& r) { return r.getFileSystemFormat() == 0; }),
    });
}
