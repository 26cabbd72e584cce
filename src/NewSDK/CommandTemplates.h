#pragma once
// The generic request procedure of every device command: the request records are copied into
// a list of shared bodies (packDomain), the session carries out the exchange, and the wanted
// record or list is copied out of the reply (extractDomain, extractDomainVector).
//
//   callCommand(session, 30005, channel)                      // no output
//   callCommand(session, 30005, output(name), channel)        // a record out
//   callCommand(session, 35024, output(list), channel, ...)   // a std::vector<T> out
//
// Results (SDKResult): 0; kNoSession without a session; the session's and the device's codes
// unchanged; kNoMatchingReply when the reply lacks the wanted record or list. On any failure the
// output keeps its content.

#include "NewSDK/SDKSession.h"

#include <vector>

template <class T>
void packDomain(const T& record, DomainList& list)
{
    list.push_back(SafePointer<BaseDomain>(new T(record)));
}

template <class T>
void packDomain(const std::vector<T>& records, DomainList& list)
{
    list.push_back(SafePointer<BaseDomain>(new DomainVectorContainer<T>(records)));
}

// The first single body whose type number is that of out; out is assigned from it.
template <class T>
bool extractDomain(const DomainList& replies, T& out)
{
    SafePointer<BaseDomain> found;
    if (!findBody(out.getDomainType(), 0, replies, found))
        return false;
    const T* typed = dynamic_cast<const T*>(found.get());
    if (typed == nullptr)
        return false;
    out = *typed;
    return true;
}

// The first list record of T's type number; out takes its whole vector.
template <class T>
bool extractDomainVector(const DomainList& replies, std::vector<T>& out)
{
    SafePointer<BaseDomain> found;
    if (!findBody(kDomainListType, T().getDomainType(), replies, found))
        return false;
    const auto* list = dynamic_cast<const DomainVectorContainer<T>*>(found.get());
    if (list == nullptr)
        return false;
    out = list->elements;
    return true;
}

template <class T>
struct CommandOutput {
    T& target;
};

// Marks the argument of callCommand that receives the reply's record or list.
template <class T>
CommandOutput<T> output(T& target)
{
    return CommandOutput<T>{target};
}

namespace command_detail {

inline void packAll(DomainList&) {}

template <class First, class... Rest>
void packAll(DomainList& list, const First& first, const Rest&... rest)
{
    packDomain(first, list);
    packAll(list, rest...);
}

template <class T>
bool extractInto(const DomainList& replies, T& out)
{
    return extractDomain(replies, out);
}

template <class T>
bool extractInto(const DomainList& replies, std::vector<T>& out)
{
    return extractDomainVector(replies, out);
}

template <class... In>
int exchange(SDKSession* session, int32_t commandId, DomainList& replies, const In&... inputs)
{
    DomainList bodies;
    packAll(bodies, inputs...);
    return session->request(commandId, bodies, replies);
}

} // namespace command_detail

template <class... In>
int callCommand(SDKSession* session, int32_t commandId, const In&... inputs)
{
    if (session == nullptr)
        return SDKResult::kNoSession;
    DomainList replies;
    return command_detail::exchange(session, commandId, replies, inputs...);
}

template <class T, class... In>
int callCommand(SDKSession* session, int32_t commandId, CommandOutput<T> out, const In&... inputs)
{
    if (session == nullptr)
        return SDKResult::kNoSession;
    DomainList replies;
    const int result = command_detail::exchange(session, commandId, replies, inputs...);
    if (result != 0)
        return result;
    return command_detail::extractInto(replies, out.target) ? 0 : SDKResult::kNoMatchingReply;
}
