#pragma once
// The abstract socket of the base library: one IPv4 or IPv6, stream or datagram socket.
//
// Result conventions shared by every implementation:
//   - setup operations answer bool;
//   - data operations answer a byte count (0 or more) or a code of SocketResult.h: kError
//     for an error, a refusal or a connection closed by the peer, kTimedOut for a time-out,
//     kWouldBlock when the call would block;
//   - waits answer 0 when the socket is ready.
// Time-outs are in milliseconds: a negative one waits without limit, 0 polls once.

#include <cstdint>
#include <memory>

#include "VLSocket/SocketHandle.h"
#include "VLSocket/SocketResult.h"

class InetAddr;
class NetSocket;
class SSLCtxManager;

class INetSocket {
public:
    virtual ~INetSocket() = default;

    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual SocketHandle getHandle() const = 0;
    // Adopts the handle; closes nothing.
    virtual void setHandle(SocketHandle handle) = 0;
    virtual InetAddr& getPeerAddress() = 0;

    virtual bool bind(const char* ip, uint16_t port) = 0;
    virtual bool bindAnyPort(const char* ip) = 0;
    virtual bool bindAddr(const InetAddr& addr) = 0;

    virtual int sendToChunked(const char* data, int length, const char* ip, uint16_t port,
                              int pieceSize) = 0;
    virtual int sendTo(const char* data, int length, const char* ip, uint16_t port) = 0;
    virtual int sendToAddrChunked(const char* data, int length, InetAddr addr, int pieceSize) = 0;
    virtual int sendToAddr(const char* data, int length, InetAddr addr) = 0;
    virtual int sendToAddrForward(const char* data, int length, InetAddr addr) = 0;

    virtual int waitReadable(int timeoutMs) = 0;
    virtual int waitWritable(int timeoutMs) = 0;

    virtual int recvFromAddrTimed(char* buffer, int size, InetAddr& from, int timeoutMs) = 0;
    virtual int recvFromAddr(char* buffer, int size, InetAddr& from) = 0;
    // The sender's numeric host goes into hostOut (hostOutSize bytes, terminating zero
    // included); a host that does not fit fails the call. NetSocket::kHostTextSize always fits.
    virtual int recvFrom(char* buffer, int size, char* hostOut, int hostOutSize,
                         uint16_t& portOut) = 0;

    virtual bool connectTimed(const char* ip, uint16_t port, int timeoutMs) = 0;
    virtual bool connect(const char* ip, uint16_t port) = 0;
    virtual bool connectAddrTimed(const InetAddr& addr, int timeoutMs) = 0;
    virtual bool connectAddr(const InetAddr& addr) = 0;

    virtual bool listen(int backlog) = 0;
    virtual int acceptInto(NetSocket& target, int timeoutMs) = 0;
    // On 0 the caller owns the new socket.
    virtual int accept(std::unique_ptr<NetSocket>& out, int timeoutMs) = 0;

    virtual int sendTimed(const char* data, int length, int timeoutMs) = 0;
    virtual int send(const char* data, int length) = 0;
    virtual int sendNonBlocking(const char* data, int length, bool all) = 0;
    virtual int recv(char* buffer, int size) = 0;
    virtual int recvTimed(char* buffer, int size, int timeoutMs, bool noWait) = 0;

    virtual bool getLocalAddress(InetAddr& out) = 0;
    virtual int sendAll(const char* data, int length) = 0;
    virtual int recvAll(char* buffer, int length) = 0;

    virtual bool setReceiveBufferSize(int size) = 0;
    virtual bool getReceiveBufferSize(int& size) = 0;
    virtual bool setSendBufferSize(int size) = 0;
    virtual bool getSendBufferSize(int& size) = 0;
    virtual bool reservedOptionA(int value) = 0;
    virtual bool reservedOptionB(int value) = 0;
    virtual bool setReuseAddress(bool on) = 0;
    virtual bool setBroadcast(bool on) = 0;
    virtual bool joinMulticastGroup(const InetAddr& group) = 0;
    virtual bool openMulticast(const InetAddr& group) = 0;
    virtual bool setNonBlocking(bool on) = 0;
    virtual bool setNoDelay() = 0;
    virtual bool checkConnected() = 0;
    virtual int getAddressType() const = 0;

    virtual SSLCtxManager& getSSLCtxManager() = 0;
    virtual void closeSSL() = 0;
    virtual bool startSSLClient() = 0;
    virtual bool startSSLServer(int timeoutMs) = 0;
};
