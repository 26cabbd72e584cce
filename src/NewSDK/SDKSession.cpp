/*
 * Carries out command exchanges with a device: a request is encoded and sent, then messages are
 * read from the same transport until one matches it. The public entry points that use the
 * transport take the session lock. The private send and read halves neither lock nor test
 * m_transfer, so they need the lock held and a transport attached. The device's result code comes
 * back as the return value, the other bodies through replies.
 */
#include "NewSDK/SDKSession.h"

#include "communication/ByteBuffer.h"
#include "communication/CommandParser.h"
#include "Domain/Commands/ResultBodies.h"
#include "NewSDK/CommandResponseTable.h"

#include <memory>

void SDKSession::setTransfer(const SafePointer<ITransfer>& transfer)
{
    // A null pointer leaves the present transport attached, so this call cannot detach one.
    if (transfer.isNull())
        return;
    VLMutexGuard guard(m_lock, "NewSDK\\SDKSession", 32);
    m_transfer = transfer;
}

void SDKSession::close()
{
    VLMutexGuard guard(m_lock, "NewSDK\\SDKSession", 38);
    registerTransferFactories();
    if (!m_transfer.isNull())
        m_transfer->close();
}

bool SDKSession::exclusivelyIfFree(const std::function<int()>& steps, int& result)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__, std::try_to_lock);
    // With try_to_lock the guard may exist without owning the lock, so this test has to come
    // before steps runs.
    if (!guard.ownsLock())
        return false;
    result = steps();
    return true;
}

int SDKSession::request(int32_t commandId, const DomainList& bodies, DomainList& replies)
{
    VLMutexGuard guard(m_lock, "NewSDK\\SDKSession", 102);
    if (m_transfer.isNull())
        return SDKResult::kNoSession;
    // One number goes to both halves, so the reply is matched against exactly what was sent.
    const uint16_t sequence = nextSequenceNumber();
    const int sent = sendCommand(commandId, sequence, bodies);
    if (sent != 0)
        return sent;
    return readReplies(commandId, sequence, replies);
}

int SDKSession::receiveReply(int32_t commandId, uint16_t sequence, DomainList& replies)
{
    VLMutexGuard guard(m_lock, "NewSDK\\SDKSession", 150);
    if (m_transfer.isNull())
        return SDKResult::kNoSession;
    return readReplies(commandId, sequence, replies);
}

int SDKSession::sendCommand(int32_t commandId, uint16_t sequence, const DomainList& bodies)
{
    auto* command = new SDKCommandParam();
    SafePointer<CommandParam> held(command);
    // The fields are filled through the raw pointer because held knows only the base type.
    command->head.protocol = 1;
    command->head.commandId = commandId;
    command->head.sessionId = m_remoteSessionId;
    command->head.sequence = sequence;
    command->setBodies(bodies);
    std::unique_ptr<ICommandProtocolParser> parser(createCommandProtocolParser(1));
    ByteBuffer message;
    if (!parser || !parser->createCommand(held, message))
        return SDKResult::kRequestEncodeFailed;
    return m_transfer->send(message, m_device.getConnectAddr(), kSendTimeoutMs);
}

int SDKSession::readReplies(int32_t commandId, uint16_t sequence, DomainList& replies)
{
    int skipped = 0;
    for (;;) {
        ByteBuffer message;
        InetAddr from;
        // Each reply has one time-out for its head and body together.
        const int received = m_transfer->receive(message, m_timeoutMs, from);
        if (received != 0)
            return received;
        // Counted before parsing, so a message that then fails to parse is included.
        ++m_repliesReceived;
        std::unique_ptr<ICommandProtocolParser> parser(createCommandProtocolParser(1));
        SafePointer<CommandParam> parsed;
        if (!parser || !parser->parseCommand(message, parsed))
            return SDKResult::kReplyParseFailed;
        message.release(); // the records hold what they need of it
        const auto& reply = static_cast<const SDKCommandParam&>(*parsed);
        // The session number is read afresh for each message, so a setRemoteSessionId during the
        // exchange changes what later replies must carry.
        const ReplyMatch match = matchReply(reply.head, commandId, m_remoteSessionId, sequence);
        // A command without a table row is noticed only here, after it was sent and one message
        // was read.
        if (match == ReplyMatch::UnknownRequest)
            return SDKResult::kNotInResponseTable;
        if (match == ReplyMatch::Answers) {
            // Stays the result if the reply has no EtResult, though its bodies are still appended;
            // with several, the last code counts.
            int result = SDKResult::kNoMatchingReply;
            for (const SafePointer<BaseDomain>& body : reply.bodies) {
                const auto* code = body->getDomainType() == EtResult::kDomainType ? dynamic_cast<const EtResult*>(body.get())
                                                                                 : nullptr;
                if (code != nullptr)
                    result = code->getCode();
                else
                    replies.push_back(body);
            }
            return result;
        }
        // With the limit of 3, skipped may reach 3; the fourth stray reply gives 4 > 3 and ends
        // the loop. At the default time-out that is up to 4 x 5000 ms of receiving.
        if (++skipped > m_mismatchLimit)
            return SDKResult::kNoMatchingReply;
    }
}

ReplyMatch matchReply(const SDKCommandHeadInfo& reply, int32_t requestCommand, int32_t sessionId, uint16_t sequence)
{
    int32_t response = 0;
    if (!CommandResponseTable::lookup(requestCommand, response))
        return ReplyMatch::UnknownRequest;
    // A late reply to an earlier request of the same command agrees in command and session number;
    // only the sequence number tells it apart.
    return reply.commandId == response && reply.sessionId == sessionId && reply.sequence == sequence ? ReplyMatch::Answers
                                                                                                   : ReplyMatch::Other;
}

bool findBody(int domainType, int elementType, const DomainList& bodies, SafePointer<BaseDomain>& out)
{
    for (const SafePointer<BaseDomain>& body : bodies) {
        if (body->getDomainType() != domainType)
            continue;
        // elementType matters only for list records; for other types the first body with the type
        // number is taken.
        if (domainType == kDomainListType) {
            const auto* list = dynamic_cast<const DomainContainer*>(body.get());
            if (list == nullptr || list->getElementType() != elementType)
                continue;
        }
        out = body;
        return true;
    }
    return false;
}
