// A device's reply, header and body (an XML text or one of the binary layouts, chosen by the
// command number), as the protocol parsers take it and as a session reads it off its connection.
// The session is given the request that the first reply answers (the command whose response
// number is the reply's, with the reply's session and sequence numbers), so that the reply's
// records reach the session's result; later replies in the bytes are read as the session reads
// replies that answer something else.
//
// QF_FUZZ_WRITE_SEEDS=<folder> makes the target write, for every registered record class with a
// mapper, a result reply (command 10000) whose body carries a default record of the class and
// the result, as the protocol parser encodes it, and stop.

#include "RegisteredClasses.h"

#include "communication/ByteBuffer.h"
#include "communication/CommandHead.h"
#include "communication/CommandHeadParser.h"
#include "communication/CommandParser.h"
#include "communication/Transfer.h"
#include "Domain/Commands/ResultBodies.h"
#include "emulator/PieceByteSource.h"
#include "NewSDK/CommandResponseTable.h"
#include "NewSDK/SDKSession.h"

#include <cstring>
#include <fstream>
#include <memory>

namespace {

// A request command that the reply answers; when no request has that response number, any
// request of the table (the reply then answers nothing).
int32_t requestAnsweredBy(const SDKCommandHeadInfo& reply)
{
    const CommandResponseTable::Row* rows = CommandResponseTable::rows();
    for (size_t i = 0; i < CommandResponseTable::rowCount(); ++i) {
        if (rows[i].response == reply.commandId) {
            int32_t response = 0;
            QF_FUZZ_CHECK(CommandResponseTable::lookup(rows[i].request, response));
            if (response == reply.commandId) {
                QF_FUZZ_CHECK(matchReply(reply, rows[i].request, reply.sessionId, reply.sequence) ==
                              ReplyMatch::Answers);
                return rows[i].request;
            }
        }
    }
    return rows[0].request;
}

void parseAsProtocolOne(const ByteBuffer& message)
{
    SDKCommandParser parser;
    SafePointer<CommandParam> parsed;
    if (!parser.parseCommand(message, parsed))
        return;
    QF_FUZZ_CHECK(!parsed.isNull() && parsed->getProtocol() == 1);
}

void parseAsProtocolThree(const ByteBuffer& message, const uint8_t* data)
{
    BinCommandParser parser;
    SafePointer<CommandParam> parsed;
    if (!parser.parseCommand(message, parsed))
        return;
    const auto& command = static_cast<const BinCommandParam&>(*parsed);
    const uint32_t bodyLength = command.getHead().getBodyLength();
    QF_FUZZ_CHECK(bodyLength >= 4 && static_cast<uint32_t>(command.getDataLength()) == bodyLength - 4);
    // Encoded again it gives the same body.
    ByteBuffer encoded;
    QF_FUZZ_CHECK(parser.createCommand(parsed, encoded));
    QF_FUZZ_CHECK(static_cast<uint32_t>(encoded.getLength()) == 24 + bodyLength);
    QF_FUZZ_CHECK(std::memcmp(encoded.getReadPointer() + 24, data + 24, bodyLength) == 0);
}

void readAsSession(const uint8_t* data, size_t size)
{
    SDKCommandHeadInfo head;
    if (!decodeCommandHead(data, fuzz::intSize(size), head))
        return;
    auto* stream = new StreamTransfer(1);
    SafePointer<ITransfer> transfer(stream);
    stream->setHeadParser(SafePointer<ICommandHeadParser>(new SDKCommandHeadParser()));
    stream->setByteSource(std::make_shared<emu::PieceByteSource>(fuzz::text(data, size)));

    SDKSession session;
    session.setTransfer(transfer);
    session.setTimeout(1000);
    session.setRemoteSessionId(head.sessionId);
    DomainList replies;
    session.receiveReply(requestAnsweredBy(head), head.sequence, replies);
    for (const SafePointer<BaseDomain>& record : replies)
        QF_FUZZ_CHECK(!record.isNull());
}

void writeSeeds(const std::string& folder)
{
    for (const DomainRegistry::Entry* entry : fuzz::registeredClasses()) {
        auto* command = new SDKCommandParam();
        SafePointer<CommandParam> held(command);
        command->head.commandId = 10000;
        command->head.sequence = 1;
        command->bodies.push_back(SafePointer<BaseDomain>(entry->makeRecord()));
        command->bodies.push_back(SafePointer<BaseDomain>(new EtResult()));
        SDKCommandParser parser;
        ByteBuffer message;
        if (parser.createCommand(held, message))
            std::ofstream(folder + "/" + entry->row->className, std::ios::binary)
                .write(reinterpret_cast<const char*>(message.getReadPointer()), message.getLength());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::writeSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ByteBuffer message;
    QF_FUZZ_CHECK(message.allocate(fuzz::intSize(size)) && message.append(data, fuzz::intSize(size)));
    parseAsProtocolOne(message);
    parseAsProtocolThree(message, data);
    readAsSession(data, size);
    return 0;
}
