/*
 * Translates between record lists and the binary layouts. To create a body, a parser picks the
 * first record of each class it needs, copies the fields into a layout struct and lets the layout
 * writer fill the buffer. To parse one, the layout reader checks the body first and new records
 * are built from the struct. They join the caller's list only after every check has passed, the
 * data record before any result record, so a refused body leaves the list as it was.
 */
#include "communication/BinaryBodyParsers.h"

#include "communication/BinaryBodyLayouts.h"
#include "communication/ByteBuffer.h"
#include "Domain/Commands/ResultBodies.h"
#include "Domain/Commands/SerialPtzBodies.h"

#include <utility>

namespace {

// The first record of the class in the list (copied); false when there is none.
template <class T>
bool firstOf(const DomainList& records, T& out)
{
    // A default-made T supplies the type number to look for, so T needs a default constructor that
    // sets it.
    const int type = T().getDomainType();
    for (const SafePointer<BaseDomain>& r : records) {
        if (!r.isNull() && r->getDomainType() == type) {
            // The number alone does not prove the class, so the cast confirms it; a record that
            // has the number but not the class is passed over and the search goes on.
            if (const auto* typed = dynamic_cast<const T*>(r.get())) {
                out = *typed;
                return true;
            }
        }
    }
    return false;
}

// Carries the layout's code word back as a record of its own; the serial port layout has no such
// word and does without it.
SafePointer<BaseDomain> resultRecord(int32_t code)
{
    auto* result = new EtResult();
    result->setCode(code);
    return SafePointer<BaseDomain>(result);
}

} // namespace

bool PTZOperationBodyParser::createCommandBody(const DomainList& records, ByteBuffer& out)
{
    EtPTZOperation op;
    if (!firstOf(records, op))
        return false;
    PtzOperationLayout layout;
    // The result is optional here, unlike in the file and snapshot parsers: without one the code
    // goes out as 0.
    EtResult result;
    if (firstOf(records, result))
        layout.code = result.getCode();
    layout.cameraId = op.getCameraId();
    layout.operation = op.getPTZOperation();
    layout.name = op.getName();
    return writePtzOperationLayout(layout, out);
}

bool PTZOperationBodyParser::parseCommandBody(const ByteBuffer& body, DomainList& out)
{
    PtzOperationLayout layout;
    if (!readPtzOperationLayout(body.getReadPointer(), static_cast<uint32_t>(body.getLength()), layout))
        return false;
    auto* op = new EtPTZOperation();
    op->setCameraId(layout.cameraId);
    op->setPTZOperation(layout.operation);
    op->setName(layout.name);
    out.push_back(SafePointer<BaseDomain>(op));
    out.push_back(resultRecord(layout.code));
    return true;
}

bool FileReadDataCommandBodyParser::createCommandBody(const DomainList& records, ByteBuffer& out)
{
    EtFileDataPack pack;
    EtResult result;
    // Both records are required, but the pack may be empty: it is then written with N = 0 as a
    // 9-byte body.
    if (!firstOf(records, pack) || !firstOf(records, result))
        return false;
    FileReadDataLayout layout;
    layout.flag = pack.getFlag();
    layout.code = result.getCode();
    const DataBuffer& data = pack.getData();
    if (data.getLength() > 0)
        layout.data.assign(data.getData(), data.getData() + data.getLength());
    return writeFileReadDataLayout(layout, out);
}

bool FileReadDataCommandBodyParser::parseCommandBody(const ByteBuffer& body, DomainList& out)
{
    FileReadDataLayout layout;
    if (!readFileReadDataLayout(body.getReadPointer(), static_cast<uint32_t>(body.getLength()), layout))
        return false;
    auto* pack = new EtFileDataPack();
    // Owns the pack from here on, so the early return below does not leak it.
    SafePointer<BaseDomain> held(pack);
    pack->setFlag(layout.flag);
    // An empty block skips adopt(), so a reply without data still yields a pack with its flag. The
    // vector is moved from and must not be read afterwards.
    if (!layout.data.empty() && !pack->getData().adopt(std::move(layout.data)))
        return false;
    out.push_back(held);
    out.push_back(resultRecord(layout.code));
    return true;
}

bool RemoteSnapshotRespBodyParser::createCommandBody(const DomainList& records, ByteBuffer& out)
{
    // The DataBuffer is itself the record in the list; no other record wraps the picture.
    DataBuffer picture;
    EtResult result;
    // A picture without bytes is refused here, before its pointers are used to fill the layout.
    if (!firstOf(records, picture) || !firstOf(records, result) || picture.getLength() < 1)
        return false;
    SnapshotLayout layout;
    layout.code = result.getCode();
    layout.picture.assign(picture.getData(), picture.getData() + picture.getLength());
    return writeSnapshotLayout(layout, out);
}

bool RemoteSnapshotRespBodyParser::parseCommandBody(const ByteBuffer& body, DomainList& out)
{
    SnapshotLayout layout;
    if (!readSnapshotLayout(body.getReadPointer(), static_cast<uint32_t>(body.getLength()), layout))
        return false;
    auto* picture = new DataBuffer();
    SafePointer<BaseDomain> held(picture);
    if (!picture->adopt(std::move(layout.picture)))
        return false;
    out.push_back(held);
    out.push_back(resultRecord(layout.code));
    return true;
}

// Only the write record is looked for: a result in the list is ignored, since the layout has no
// place for its code.
bool COMWriteDataCommandBodyParser::createCommandBody(const DomainList& records, ByteBuffer& out)
{
    EtCOMWriteData write;
    if (!firstOf(records, write) || write.getData().getLength() < 1)
        return false;
    ComWriteLayout layout;
    layout.data.assign(write.getData().getData(), write.getData().getData() + write.getData().getLength());
    layout.value1 = write.getValue1();
    layout.value2 = write.getValue2();
    return writeComWriteLayout(layout, out);
}

// Yields a single record. As with the snapshot, the reader has already refused a body with N = 0,
// so adopt() is given at least one byte.
bool COMWriteDataCommandBodyParser::parseCommandBody(const ByteBuffer& body, DomainList& out)
{
    ComWriteLayout layout;
    if (!readComWriteLayout(body.getReadPointer(), static_cast<uint32_t>(body.getLength()), layout))
        return false;
    auto* write = new EtCOMWriteData();
    SafePointer<BaseDomain> held(write);
    if (!write->getData().adopt(std::move(layout.data)))
        return false;
    write->setValue1(layout.value1);
    write->setValue2(layout.value2);
    out.push_back(held);
    return true;
}
