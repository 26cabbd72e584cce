/*
 * Puts the 24-byte header codec behind the head-parser interface, where headers travel as
 * base-class pointers and are cast back to the concrete type before encoding.
 */
#include "communication/CommandHeadParser.h"

#include "communication/ByteBuffer.h"

bool SDKCommandHeadParser::createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out)
{
    const auto* sdkHead = dynamic_cast<const SDKCommandHeadInfo*>(&*head);
    // A freshly parsed header still has headType 0, so it is refused here until the caller sets 1.
    if (sdkHead == nullptr || sdkHead->headType != 1)
        return false;
    return encodeCommandHead(*sdkHead, out);
}

bool SDKCommandHeadParser::parseCommandHead(const uint8_t* bytes, int count, SafePointer<CommandHeadInfo>& out)
{
    auto* head = new SDKCommandHeadInfo();
    if (!decodeCommandHead(bytes, count, *head)) {
        // No SafePointer holds the object yet, so the failure path has to free it.
        delete head;
        return false;
    }
    out = SafePointer<CommandHeadInfo>(head);
    return true;
}

bool SDKCommandHeadParser::parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& out)
{
    return parseCommandHead(in.getReadPointer(), in.getLength(), out);
}

ICommandHeadParser* createCommandHeadParser(int kind)
{
    return kind == 1 ? new SDKCommandHeadParser() : nullptr;
}
