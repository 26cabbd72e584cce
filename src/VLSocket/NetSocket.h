#pragma once
// NetSocket: the socket class of the base library over BSD sockets (see INetSocket.h for the
// result and time-out conventions).
//
// A stream socket that meets a failed system call records the call's error code and from then
// on refuses most operations without touching the system (they answer false or SocketResult::kError), until a
// successful open() clears the code. Datagram sockets never record a failure. Nothing here
// prints, logs or throws. Sends never raise SIGPIPE: a peer that resets the connection gives
// an error result.
//
// On top of a connected socket SSL can run as a client or a server with the contexts of the
// SSL context manager. While SSL runs the socket is non-blocking and every read and write,
// recv and sendNonBlocking included, goes through SSL. The client handshake resumes the
// session cached for the peer address and checks that the peer's certificate names that
// address.

#include <sys/socket.h>

#include <functional>
#include <string>

#include "Domain/InetAddr.h"
#include "VLSocket/INetSocket.h"

typedef struct ssl_st SSL;

class NetSocket : public INetSocket {
public:
    // Address types.
    static constexpr int kIPv4 = 1;
    static constexpr int kIPv6 = 2;
    // Socket types.
    static constexpr int kStream = 1;
    static constexpr int kDatagram = 2;
    // Room for any numeric host text of this system, terminating zero included.
    static constexpr int kHostTextSize = 1025;

    // Opens nothing. Address type 2 is IPv6, any other value IPv4.
    NetSocket(int addressType, int socketType);
    ~NetSocket() override;
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    bool open() override;
    bool close() override;
    SocketHandle getHandle() const override { return m_handle; }
    void setHandle(SocketHandle handle) override { m_handle = handle; }
    InetAddr& getPeerAddress() override { return m_peerAddress; }

    bool bind(const char* ip, uint16_t port) override;
    bool bindAnyPort(const char* ip) override;
    bool bindAddr(const InetAddr& addr) override;

    int sendToChunked(const char* data, int length, const char* ip, uint16_t port,
                      int pieceSize) override;
    int sendTo(const char* data, int length, const char* ip, uint16_t port) override;
    int sendToAddrChunked(const char* data, int length, InetAddr addr, int pieceSize) override;
    int sendToAddr(const char* data, int length, InetAddr addr) override;
    int sendToAddrForward(const char* data, int length, InetAddr addr) override;

    int waitReadable(int timeoutMs) override;
    int waitWritable(int timeoutMs) override;

    int recvFromAddrTimed(char* buffer, int size, InetAddr& from, int timeoutMs) override;
    int recvFromAddr(char* buffer, int size, InetAddr& from) override;
    int recvFrom(char* buffer, int size, char* hostOut, int hostOutSize,
                 uint16_t& portOut) override;

    bool connectTimed(const char* ip, uint16_t port, int timeoutMs) override;
    bool connect(const char* ip, uint16_t port) override;
    bool connectAddrTimed(const InetAddr& addr, int timeoutMs) override;
    bool connectAddr(const InetAddr& addr) override;

    bool listen(int backlog) override;
    int acceptInto(NetSocket& target, int timeoutMs) override;
    int accept(std::unique_ptr<NetSocket>& out, int timeoutMs) override;

    int sendTimed(const char* data, int length, int timeoutMs) override;
    int send(const char* data, int length) override;
    int sendNonBlocking(const char* data, int length, bool all) override;
    int recv(char* buffer, int size) override;
    int recvTimed(char* buffer, int size, int timeoutMs, bool noWait) override;

    bool getLocalAddress(InetAddr& out) override;
    int sendAll(const char* data, int length) override;
    int recvAll(char* buffer, int length) override;

    bool setReceiveBufferSize(int size) override;
    bool getReceiveBufferSize(int& size) override;
    bool setSendBufferSize(int size) override;
    bool getSendBufferSize(int& size) override;
    bool reservedOptionA(int value) override;
    bool reservedOptionB(int value) override;
    bool setReuseAddress(bool on) override;
    bool setBroadcast(bool on) override;
    bool joinMulticastGroup(const InetAddr& group) override;
    bool openMulticast(const InetAddr& group) override;
    bool setNonBlocking(bool on) override;
    bool setNoDelay() override;
    bool checkConnected() override;
    int getAddressType() const override { return m_addressType; }

    SSLCtxManager& getSSLCtxManager() override;
    void closeSSL() override;
    bool startSSLClient() override;
    bool startSSLServer(int timeoutMs) override;

    // Switches on keep-alive: the first probe after 3,000 ms idle, then one every 3,000 ms.
    bool enableKeepAlive();

    // 0, or the error code of the last recorded failure (stream sockets only).
    int getFailureCode() const { return m_failureCode; }
    int getSocketType() const { return m_socketType; }
    // The send-buffer size as last read; -1 when unknown or for a datagram socket.
    int getKnownSendBufferSize() const { return m_sendBufferSize; }
    bool isSSLRunning() const { return m_sslRunning != 0; }
    // The SSL connection while SSL runs, else null.
    SSL* getSSLConnection() const { return m_ssl; }

    // SSL read and write loops: tries every 100 ms while the library wants to read or write;
    // at most 1,024 bytes per call.
    int sslReadRetry(int timeoutMs, char* buffer, int size);
    int sslWriteRetry(int timeoutMs, const char* data, int length);
    int sslWriteAll(int length, const char* data, int timeoutMs);

private:
    // Records the thread's last error for a stream socket (see the class comment).
    void reportSocketError();
    void reportSocketError(int code);
    bool refused() const { return m_failureCode != 0; }
    int systemSocketType() const;
    // Looks the address up and runs bind or connect on its first result; a failed call is
    // recorded, a failed look-up is not.
    bool callOnAddress(const char* ip, uint16_t port, int flags,
                       int (*call)(int, const sockaddr*, socklen_t));
    // Datagrams of at most pieceSize bytes until the whole length is sent (only the first with
    // onePiece); the total, or SocketResult::kError.
    int sendToPieces(const char* data, int length, const char* ip, uint16_t port, int pieceSize,
                     bool onePiece);
    bool startTimedConnect(const char* ip, uint16_t port, int timeoutMs);
    // One send, through SSL while it runs; wouldBlock tells a full buffer from an error.
    int sendOnce(const char* data, int length, bool& wouldBlock);
    int waitFor(short events, int timeoutMs);
    int recvFromHost(char* buffer, int size, std::string& host, uint16_t& port);
    int acceptHandle(int timeoutMs, SocketHandle& handle, std::string& host, uint16_t& port);
    void adoptAccepted(NetSocket& target, SocketHandle handle, const std::string& host,
                       uint16_t port) const;
    bool setIntOption(int level, int name, int value, bool record);
    bool getIntOption(int level, int name, int& value, bool record);
    void dropSSL(bool shutdown);
    // An SSL object on the manager's server or client context, attached to this socket.
    SSL* newSSLConnection(bool server);
    void runSSL(SSL* ssl);
    // Runs one SSL transfer until it moves data (its count), fails (SocketResult::kError) or every
    // try found the library waiting for the socket (0); 100 ms between tries.
    int sslRetry(int timeoutMs, const std::function<int(SSL*)>& transfer);

    SocketHandle m_handle = kInvalidSocketHandle;
    InetAddr m_peerAddress;
    int m_addressType;
    int m_family;
    int m_socketType;
    int m_failureCode = 0;
    int m_sslRunning = 0;
    SSL* m_ssl = nullptr;
    int m_sendBufferSize = -1;
    int m_sendTimeoutMs = 0;
};
