/*
 * Turns command objects into single messages and back. On the way out a parser builds the body
 * first, because the header carries its length, and joinMessage then places both in one buffer. On
 * the way in splitMessage checks the header and the announced length before the body is touched,
 * and a new command object is handed over once parsing has succeeded. The two parsers differ in
 * the body alone: a list of records for protocol 1, a 32-bit word and raw bytes for protocol 3.
 */
#include "communication/CommandParser.h"

#include "communication/BigEndian.h"
#include "communication/ByteBuffer.h"
#include "Technic/DebugPrint.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <memory>

namespace {

// createCommand sends the sequence number already in the header and does not draw from this
// counter, so a caller has to put the number there first.
std::atomic<uint16_t> g_sequence{0};

// The header followed by the body in one buffer allocated at its final size.
bool joinMessage(SDKCommandHeadInfo head, uint16_t protocol, const ByteBuffer& body, ByteBuffer& out)
{
    // The header came by value, so the protocol and length set here do not show in the caller's
    // command object.
    head.protocol = protocol;
    head.bodyLength = static_cast<uint32_t>(body.getLength());
    ByteBuffer headBytes;
    if (!encodeCommandHead(head, headBytes))
        return false;
    // Added in 64 bits, since a body length near INT_MAX plus 24 would overflow an int.
    const long long total = static_cast<long long>(headBytes.getLength()) + body.getLength();
    if (total > INT_MAX || !out.allocate(static_cast<int>(total)))
        return false;
    return out.appendBuffer(headBytes) && (body.getLength() == 0 || out.appendBuffer(body));
}

// Decodes the header and checks that the message holds the whole body (in 64-bit arithmetic).
bool splitMessage(const ByteBuffer& message, SDKCommandHeadInfo& head)
{
    if (!decodeCommandHead(message.getReadPointer(), message.getLength(), head))
        return false;
    // Bytes beyond the body are tolerated: a body length of 10 needs 34 bytes, and a message of 40
    // passes too.
    return static_cast<long long>(message.getLength()) >=
           static_cast<long long>(SDKCommandHeadInfo::kHeadLength) + head.bodyLength;
}

} // namespace

// Invalid arguments and a failed allocation return before dataLength changes. The array may stay
// longer than the data: 10 bytes set after 100 overwrite the first 10 only, so readers must go by
// dataLength and not by the array's size.
void BinCommandParam::setData(const uint8_t* bytes, int n)
{
    if (n < 0 || (n > 0 && bytes == nullptr))
        return;
    if (static_cast<size_t>(n) > data.size()) {
        try {
            data.assign(static_cast<size_t>(n), 0);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    std::memset(data.data(), 0, static_cast<size_t>(n));
    if (n > 0)
        std::memcpy(data.data(), bytes, static_cast<size_t>(n));
    dataLength = n;
}

bool SDKCommandParser::createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out)
{
    // The cast also yields null for an empty pointer. The protocol tested is that of the command
    // object; the header's own field is overwritten in joinMessage.
    const auto* sdk = dynamic_cast<const SDKCommandParam*>(command.get());
    if (sdk == nullptr || sdk->getProtocol() != 1)
        return false;
    const SDKCommandHeadInfo head = sdk->head;
    std::unique_ptr<ICommandBodyParser> bodyParser(createCommandBodyParser(head.commandId));
    if (!bodyParser) {
        debugPrint(1, "SDKCommandParser::createCommand nCommandId = %d createBodyParser failed \n", head.commandId);
        return false;
    }
    ByteBuffer body;
    if (!bodyParser->createCommandBody(sdk->bodies, body)) {
        debugPrint(1, "SDKCommandParser::createCommand  nCommandId = %d createCommandBody failed \n", head.commandId);
        return false;
    }
    return joinMessage(head, 1, body, out);
}

bool SDKCommandParser::parseCommand(const ByteBuffer& message, SafePointer<CommandParam>& out)
{
    SDKCommandHeadInfo head;
    if (!splitMessage(message, head))
        return false;
    // The body parser reads the body where it lies in the message, without a copy; it never
    // reads past the body's length.
    if (head.bodyLength > static_cast<uint32_t>(INT_MAX))
        return false;
    ByteBuffer body;
    // splitMessage has shown that this range lies within the message. The view borrows the
    // message's memory, so it must not outlive this call.
    body.refer(message.getReadPointer() + SDKCommandHeadInfo::kHeadLength, static_cast<int>(head.bodyLength));
    std::unique_ptr<ICommandBodyParser> bodyParser(createCommandBodyParser(head.commandId));
    if (!bodyParser) {
        debugPrint(1, "SDKCommandParser::parseCommand nCommandId = %d createBodyParser failed \n", head.commandId);
        return false;
    }
    DomainList records;
    if (!bodyParser->parseCommandBody(body, records)) {
        debugPrint(1, "SDKCommandParser::parseCommand  nCommandId = %d parseCommandBody failed \n", head.commandId);
        return false;
    }
    auto* command = new SDKCommandParam();
    command->head = head;
    // Swapping hands the parsed records over without copying the list.
    command->bodies.swap(records);
    out = SafePointer<CommandParam>(command);
    return true;
}

bool BinCommandParser::createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out)
{
    const auto* bin = dynamic_cast<const BinCommandParam*>(command.get());
    // The members are open to callers: a length beyond the array it counts is refused rather
    // than read past the array's end.
    if (bin == nullptr || bin->getProtocol() != 3 || bin->dataLength < 0 ||
        static_cast<size_t>(bin->dataLength) > bin->data.size() || bin->dataLength > INT_MAX - 4)
        return false;
    ByteBuffer body;
    // The sum cannot overflow: dataLength was limited to INT_MAX - 4 above.
    if (!body.allocate(bin->dataLength + 4))
        return false;
    uint8_t word[4];
    be::writeU32(word, bin->value);
    if (!body.append(word, 4) || (bin->dataLength > 0 && !body.append(bin->data.data(), bin->dataLength)))
        return false;
    return joinMessage(bin->head, 3, body, out);
}

bool BinCommandParser::parseCommand(const ByteBuffer& message, SafePointer<CommandParam>& out)
{
    SDKCommandHeadInfo head;
    // The leading word is mandatory, so a body shorter than 4 bytes is refused. A body of 4
    // carries the word alone, and one of 10 carries 6 data bytes.
    if (!splitMessage(message, head) || head.bodyLength < 4 || head.bodyLength > INT_MAX)
        return false;
    const uint8_t* body = message.getReadPointer() + SDKCommandHeadInfo::kHeadLength;
    auto* command = new BinCommandParam();
    command->setHead(head);
    command->value = be::readU32(body);
    if (head.bodyLength > 4)
        command->setData(body + 4, static_cast<int>(head.bodyLength - 4));
    out = SafePointer<CommandParam>(command);
    return true;
}

ICommandProtocolParser* createCommandProtocolParser(int kind)
{
    if (kind == 1)
        return new SDKCommandParser();
    if (kind == 3)
        return new BinCommandParser();
    return nullptr;
}

uint16_t nextSequenceNumber() { return g_sequence.fetch_add(1); }
