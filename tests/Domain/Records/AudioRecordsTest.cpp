// Audio records: table rows; the two coder-kind classes with equal fields are told apart
// by their numbers.

#include "Domain/Records/AudioRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

using factory_rows::row;
using factory_rows::unlisted;

TEST(AudioRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AudioProcessInfo>(1889, "AudioProcessInfo"),
        row<AudioProcessAbility>(1911, "AudioProcessAbility"),
        row<AudioExAbility>(35, "AudioExAbility"),
        row<AudioInType>(37, "AudioInType"),
        row<AudioOutType>(38, "AudioOutType"),
        row<AudioEncodeType>(34, "AudioEncodeType"),
        row<AudioDecodeType>(32, "AudioDecodeType"),
    });
    factory_rows::expectUnlisted({
        unlisted<AudioProcessParam>(1890, "AudioProcessParam"),
        unlisted<AudioEncodeTypeParam>(1854, "AudioEncodeTypeParam"),
        unlisted<AudioDecodeTypeParam>(1853, "AudioDecodeTypeParam"),
    });
}
