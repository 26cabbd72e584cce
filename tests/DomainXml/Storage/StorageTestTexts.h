#pragma once
// Default elements that several records of the recording and storage mappers nest.

#include "DomainXml/MapperTestKit.h"

#include <string>

namespace storage_test {

inline std::string tabs(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '\t');
}

// The common query info of zeros as the child "QueryInfo".
inline std::string zeroQueryInfo(int depth = 1)
{
    return tabs(depth) +
           "<QueryInfo RecordMode=\"0\" DeviceId=\"\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" "
           "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n" +
           mapper_kit::zeroTime("BeginTime", depth + 1) + mapper_kit::zeroTime("EndTime", depth + 1) + tabs(depth) +
           "</QueryInfo>\n";
}

// A record directory of zeros as the child "RecordDirInfo".
inline std::string zeroRecordDirInfo(int depth = 1)
{
    return tabs(depth) +
           "<RecordDirInfo DiskID=\"0\" DiskType=\"0\" DiskName=\"\" GroupId=\"0\" UsableSpace=\"0\" "
           "FreeSpace=\"0\" Attribute=\"0\" EnableFlag=\"false\" AlarmThreshold=\"0\" Status=\"0\" "
           "FileSystemFormat=\"0\" Path=\"\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" />\n";
}

// The snapshot part of a record policy, of zeros, as the child "SnapshotParameter".
inline std::string zeroSnapshotParameter(int depth = 1)
{
    return tabs(depth) + "<SnapshotParameter Duration=\"0\" Quality=\"0\" Interval=\"0\" ShootTimes=\"0\">\n" +
           tabs(depth + 1) + "<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n" +
           tabs(depth) + "</SnapshotParameter>\n";
}

} // namespace storage_test
