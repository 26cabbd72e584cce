#pragma once
// SSLCtxManager: the process-wide holder of the library's SSL state: one server context, one
// client context and, per peer address, the last session negotiated with that peer so that a
// later client connection to the same peer can resume it.
//
// Both contexts speak TLS 1.2 or newer with the library's default ciphers. The client context
// verifies the peer's certificate chain (against the configured trust file, or the system's
// trust store when none is set); the socket class also checks that the certificate names the
// peer's address. The server context loads its certificate and private key from PEM files; a
// context that cannot be made stays null and the matching SSL start of a socket then fails.
// Nothing is printed or thrown.

#include <cstddef>
#include <string>
#include <vector>

#include "Domain/InetAddr.h"
#include "Technic/VLMutex.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_session_st SSL_SESSION;

struct SSLSettings {
    std::string certificateFile = "/mnt/mtd/code/config_file/certs/servercert.pem";
    std::string privateKeyFile = "/mnt/mtd/code/config_file/certs/serverkey.pem";
    // Pass phrase of the private key; empty unless set.
    std::string keyPassPhrase;
    // PEM file of the certificates that the client trusts; empty: the system's trust store.
    std::string trustedCertificatesFile;
};

// One cache entry: a peer and the session last used with it (one counted reference held).
struct SSLPeerSession {
    InetAddr peer;
    SSL_SESSION* session = nullptr;
};

class SSLCtxManager {
public:
    // The process-wide manager; the first call sets it up with the settings given last to
    // setSettings (the defaults otherwise). Calls from other threads wait for that setup.
    static SSLCtxManager& instance();
    // Settings for the process-wide manager; they take effect only before its first use.
    static void setSettings(const SSLSettings& settings);

    // Sets up a manager of its own (the process uses instance()).
    explicit SSLCtxManager(const SSLSettings& settings = SSLSettings());
    ~SSLCtxManager();
    SSLCtxManager(const SSLCtxManager&) = delete;
    SSLCtxManager& operator=(const SSLCtxManager&) = delete;

    // Puts the cached session of the peer on the SSL object; nothing when there is none.
    void applyCachedSession(const InetAddr& peer, SSL* ssl);
    // After a successful client handshake: remembers the SSL object's session for the peer.
    void storeSession(SSL* ssl, const InetAddr& peer);
    // Remembers a session for the peer (the entry takes its own reference); a session equal to
    // the cached one (same protocol version and identifier) changes nothing.
    void storePeerSession(const InetAddr& peer, SSL_SESSION* session);

    SSL_CTX* getServerContext() const { return m_serverContext; }
    SSL_CTX* getClientContext() const { return m_clientContext; }
    bool isInitialising() const { return m_initialising; }
    VLMutex& getLock() { return m_lock; }
    // Waits for a setup under way in another thread.
    void waitForSetup();

    // The extra-data slot of an SSL object that points to its peer's InetAddr; a client
    // connection that fills it has every session ticket it receives cached for that peer.
    static int peerDataIndex();

    std::size_t getCachedSessionCount();
    // The cached session of the peer (no reference taken), or null.
    SSL_SESSION* getCachedSession(const InetAddr& peer);

    // The key pass-phrase callback: copies the pass phrase with its terminating zero into the
    // buffer and gives its length; gives 0 and writes nothing when it does not fit.
    static int passPhraseCallback(char* buffer, int size, int rwflag, void* userData);

private:
    void setUp();
    SSL_CTX* makeServerContext();
    SSL_CTX* makeClientContext();

    SSL_CTX* m_serverContext = nullptr;
    SSL_CTX* m_clientContext = nullptr;
    std::vector<SSLPeerSession> m_sessionCache;
    volatile bool m_initialising = false;
    VLMutex m_lock;
    SSLSettings m_settings;
};
