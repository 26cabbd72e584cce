#pragma once
// The transports that carry the device protocol's bytes: a stream transport over TCP that
// delivers whole commands (head and body, framed with an attached head parser), a datagram
// transport over UDP that delivers whole datagrams with their source, and the process-wide map
// of creators by kind (1 datagram, 2 stream). Every operation answers 0 or a code of
// TransferResult.h.

#include "communication/ByteSource.h"
#include "communication/CommandHeadParser.h"
#include "communication/TransferResult.h"
#include "Domain/InetAddr.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "VLSocket/NetSocket.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ByteBuffer;
class DeviceInfoEx;

class ITransfer {
public:
    virtual ~ITransfer() = default;
    virtual bool setHeadParser(const SafePointer<ICommandHeadParser>& parser) = 0;
    virtual int open() = 0;
    virtual int close() = 0;
    virtual int setReuseAddress(bool on) = 0;
    virtual int bindAnyPort(const std::string& localIp) = 0;
    virtual int bind(const InetAddr& local) = 0;
    virtual bool getLocalAddress(InetAddr& out) = 0;
    virtual void setSocket(NetSocket* socket) = 0;
    virtual NetSocket* getSocket() = 0;
    virtual int send(const ByteBuffer& data, const InetAddr& peer, int timeoutMs) = 0;
    virtual int sendNonBlocking(const ByteBuffer& data, const InetAddr& peer) = 0;
    virtual int receive(ByteBuffer& out, int timeoutMs, InetAddr& from) = 0;
    virtual int receiveUntimed(ByteBuffer& out) = 0;
    virtual int connect(const InetAddr& address, int timeoutMs) = 0;
    virtual int connectUntimed(const InetAddr& address) = 0;
    virtual int listen(int backlog) = 0;
    virtual int accept(ITransfer& target, int timeoutMs) = 0;
    virtual bool setBroadcast(bool on) = 0;
    virtual bool joinGroup(const InetAddr& group) = 0;
    virtual bool openMulticast(const InetAddr& group) = 0;
    virtual InetAddr getPeerAddress() = 0;
    virtual int getIPVersion() = 0;
    virtual bool setReceiveBufferSize(int bytes) = 0;
    virtual bool setSendBufferSize(int bytes) = 0;
    virtual void initSSL() = 0;
    virtual void closeSSL() = 0;
    virtual bool startSSLClient() = 0;
    virtual bool startSSLServer(int timeoutMs) = 0;
};

// Common part of the transports: owns one socket and forwards to it.
class BaseTransfer : public ITransfer {
public:
    explicit BaseTransfer(int ipVersion) : m_ipVersion(ipVersion) {}
    ~BaseTransfer() override;

    bool setHeadParser(const SafePointer<ICommandHeadParser>& parser) override;
    int close() override;
    int setReuseAddress(bool on) override;
    int bindAnyPort(const std::string& localIp) override;
    int bind(const InetAddr& local) override;
    bool getLocalAddress(InetAddr& out) override;
    void setSocket(NetSocket* socket) override;
    NetSocket* getSocket() override { return m_socket.get(); }
    int connect(const InetAddr& address, int timeoutMs) override;
    int connectUntimed(const InetAddr& address) override;
    bool setBroadcast(bool on) override;
    bool joinGroup(const InetAddr& group) override;
    bool openMulticast(const InetAddr& group) override;
    int getIPVersion() override;
    bool setReceiveBufferSize(int bytes) override;
    bool setSendBufferSize(int bytes) override;
    void initSSL() override {}
    void closeSSL() override {}
    bool startSSLClient() override { return false; }
    bool startSSLServer(int) override { return false; }

protected:
    // Makes and opens a socket of the transport's IP version and the given socket type.
    int openSocket(int socketType);

    std::unique_ptr<NetSocket> m_socket;
    int m_ipVersion;
};

class StreamTransfer : public BaseTransfer {
public:
    static constexpr int kHeadBufferSize = 1400;
    // The largest body accepted from the network; a larger announced length is refused before
    // anything is allocated. It leaves room for snapshot pictures.
    static constexpr uint32_t kMaxBodyLength = 32u * 1024u * 1024u;
    // The receive buffer first holds the head and at most this much body; it then grows with
    // the body bytes that arrive (at most doubling), so memory follows what has been received.
    static constexpr uint32_t kFirstBodyPiece = 64u * 1024u;

    explicit StreamTransfer(int ipVersion);
    ~StreamTransfer() override;

    bool setHeadParser(const SafePointer<ICommandHeadParser>& parser) override;
    // Reads from this source instead of the socket; the transport then needs no socket to
    // receive (sends still go to the socket). close() lets go of the source; an empty pointer
    // goes back to the socket.
    void setByteSource(std::shared_ptr<IByteSource> source);
    int open() override;
    int close() override;
    int send(const ByteBuffer& data, const InetAddr& peer, int timeoutMs) override;
    int sendNonBlocking(const ByteBuffer& data, const InetAddr& peer) override;
    // One whole command: the head followed by its body, all within one time-out (a negative
    // time-out waits without limit): each read waits only for what is left of it, so a peer
    // that trickles its bytes cannot stretch the wait. A time-out while the head is still
    // incomplete keeps the head bytes for the next receive. Once the head is in, any failure
    // (an undecodable head, a body that cannot be held, a failed or timed-out body read) closes
    // the transport, since the connection can no longer be read in step.
    int receive(ByteBuffer& out, int timeoutMs, InetAddr& from) override;
    int receiveUntimed(ByteBuffer& out) override;
    int listen(int backlog) override;
    int accept(ITransfer& target, int timeoutMs) override;
    InetAddr getPeerAddress() override;
    void initSSL() override;
    void closeSSL() override;
    bool startSSLClient() override;
    bool startSSLServer(int timeoutMs) override;

private:
    class ReadClock;

    IByteSource* byteSource();
    int readSome(uint8_t* into, int count, ReadClock& clock);
    int readHead(ReadClock& clock);
    int readBody(ByteBuffer& out, int headLength, uint32_t bodyLength, ReadClock& clock);
    int receiveCommand(ByteBuffer& out, ReadClock& clock);
    void resetHead();

    bool m_headComplete = false;
    uint8_t m_headBuffer[kHeadBufferSize];
    uint32_t m_headReceived = 0;
    SafePointer<ICommandHeadParser> m_headParser;
    SafePointer<CommandHeadInfo> m_head;
    std::shared_ptr<IByteSource> m_source;
    std::unique_ptr<IByteSource> m_socketSource;
};

class DatagramTransfer : public BaseTransfer {
public:
    static constexpr int kDatagramSize = 5600;

    explicit DatagramTransfer(int ipVersion) : BaseTransfer(ipVersion) {}

    int open() override;
    int send(const ByteBuffer& data, const InetAddr& peer, int timeoutMs) override;
    int sendNonBlocking(const ByteBuffer&, const InetAddr&) override { return 0; }
    int receive(ByteBuffer& out, int timeoutMs, InetAddr& from) override;
    int receiveUntimed(ByteBuffer&) override { return 0; }
    int connect(const InetAddr& address, int timeoutMs) override;
    int listen(int) override { return 0; }
    int accept(ITransfer&, int) override { return 0; }
    bool setBroadcast(bool on) override;
    bool joinGroup(const InetAddr& group) override;
    bool openMulticast(const InetAddr& group) override;
    InetAddr getPeerAddress() override { return m_peer; }

private:
    InetAddr m_peer;
};

class TransferCreator {
public:
    virtual ~TransferCreator() = default;
    // A new transport owned by the caller, or null.
    virtual ITransfer* create(int ipVersion) = 0;
};

class TransferFactoryMap {
public:
    static constexpr int kDatagram = 1;
    static constexpr int kStream = 2;

    static TransferFactoryMap& instance();
    // Sets the kind's creator (an earlier one is replaced, not deleted).
    void registerFactory(int kind, TransferCreator* creator);
    // Deletes the kind's creator and forgets the kind.
    void unregisterFactory(int kind);
    TransferCreator* getFactory(int kind);

private:
    TransferFactoryMap() = default;
    std::map<int, TransferCreator*> m_creators;
    VLMutex m_lock;
};

// Registers the datagram (1) and stream (2) creators once per process.
void registerTransferFactories();
// The registrars' accessors: the first call makes and registers the creator.
TransferCreator* datagramTransferCreator();
TransferCreator* streamTransferCreator();

// Makes a transport of the kind for the device's IP version, opens it and connects it to the
// device's connect address within the time-out. On failure the transport is destroyed and the
// code returned; on success the caller owns the transport.
int openTransfer(const DeviceInfoEx& device, int kind, ITransfer*& out, int timeoutMs);
int openTransfer(const DeviceInfoEx& device, int kind, SafePointer<ITransfer>& out, int timeoutMs);
