// A backup file of any bytes, read record by record as import reads it: every record the
// reader accepts lies within the bytes, writes back to the same bytes' meaning, and the walk
// ends at the first record it refuses. Nothing is read outside the bytes (the sanitizers see
// to that) and nothing is allocated beyond what the bytes decode to.

#include "FuzzCheck.h"

#include "Quillfen/Engine/BackupFile.h"
#include "Technic/Base64.h"

#include <cstring>
#include <vector>

namespace {

void checkRecord(const uint8_t* data, int size, const ConfigItemRecord& record, int taken)
{
    QF_FUZZ_CHECK(taken >= kRecordHeaderSize && taken <= size);
    QF_FUZZ_CHECK(record.kind == '1' || record.kind == '2' || record.kind == '3');
    QF_FUZZ_CHECK(record.itemId <= kMaxRecordItemNumber);
    QF_FUZZ_CHECK(record.payload.find('\0') == std::string::npos);
    // A record without payload, or one longer than the file reader takes, is not written again.
    if ((data[0] & kRecordFlagNoPayload) || taken > kRecordBufferSize)
        return;
    // What the reader took writes back to a record that reads the same.
    // One buffer for the whole run: a fresh megabyte per record would make the run crawl.
    static std::vector<uint8_t> again(kRecordBufferSize, 0);
    const int written = serializeConfigItemRecord(record, again.data(), kRecordBufferSize);
    QF_FUZZ_CHECK(written >= kRecordHeaderSize);
    ConfigItemRecord back;
    back.payload = "untouched";
    const int read = parseConfigItemRecord(again.data(), written, back);
    QF_FUZZ_CHECK(read == written);
    QF_FUZZ_CHECK(back.kind == record.kind && back.itemId == record.itemId);
    if (!record.payload.empty())
        QF_FUZZ_CHECK(back.payload == record.payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int total = fuzz::intSize(size);
    int offset = 0;
    while (offset < total) {
        ConfigItemRecord record;
        record.payload = "before";
        const int taken = parseConfigItemRecord(data + offset, total - offset, record);
        if (taken < 0) {
            QF_FUZZ_CHECK(taken == BackupResult::kBadArgument || taken == kBase64BadInput);
            break;
        }
        checkRecord(data + offset, total - offset, record, taken);
        offset += taken;
    }
    return 0;
}
