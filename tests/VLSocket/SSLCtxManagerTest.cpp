/*
 * Checks how SSLCtxManager builds its server and client contexts from settings, how its pass
 * phrase callback respects the buffer size, and how it caches one session per peer address. The
 * context tests load the kit's certificate files through real settings and vary the pass phrase or
 * the paths. The cache test needs no handshake: it places hand-made sessions on an unconnected SSL
 * object, stores them under an address and compares the pointers that come back.
 */
#include <openssl/ssl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SocketTestKit.h"
#include "TestCertificate.h"
#include "VLSocket/SSLCtxManager.h"

using namespace sockettest;

namespace {

// Only the pass phrase varies between callers; the certificate and key paths stay valid, so a
// failed load can be put down to the phrase.
SSLSettings settingsWith(const std::string& passPhrase)
{
    const TestCertificate& files = testCertificate();
    SSLSettings settings;
    settings.certificateFile = files.certificateFile;
    settings.privateKeyFile = files.privateKeyFile;
    settings.keyPassPhrase = passPhrase;
    return settings;
}

// The caller owns the returned reference and must free it. Two calls with equal arguments give
// distinct objects with the same identifier, which lets a test tell a kept session from a replaced
// one by pointer.
SSL_SESSION* makeSession(unsigned char id, int version = TLS1_2_VERSION)
{
    SSL_SESSION* session = SSL_SESSION_new();
    const unsigned char bytes[4] = {id, 1, 2, 3};
    SSL_SESSION_set1_id(session, bytes, sizeof bytes);
    SSL_SESSION_set_protocol_version(session, version);
    return session;
}

} // namespace

TEST(SSLCtxManager, ServerContextNeedsTheCertificateKeyAndPassPhrase)
{
    struct Case {
        const char* what;
        SSLSettings settings;
        bool serverContext;
    };
    SSLSettings missing; // the default paths, which do not exist here
    SSLSettings swapped = settingsWith(testCertificate().passPhrase);
    // Both paths still name existing files, so this case fails on their contents, unlike the
    // missing files.
    std::swap(swapped.certificateFile, swapped.privateKeyFile);
    const Case cases[] = {
        {"files missing", missing, false},
        {"right pass phrase", settingsWith(testCertificate().passPhrase), true},
        {"wrong pass phrase", settingsWith("not the phrase"), false},
        {"no pass phrase", settingsWith(""), false},
        {"files swapped", swapped, false},
    };
    for (const Case& c : cases) {
        SSLCtxManager manager(c.settings);
        EXPECT_EQ(c.serverContext, manager.getServerContext() != nullptr) << c.what;
        // The client context must exist in every case, even when the server's cannot be built.
        EXPECT_NE(nullptr, manager.getClientContext()) << c.what;
        EXPECT_FALSE(manager.isInitialising());
    }
}

TEST(SSLCtxManager, ContextsRefuseProtocolsBelowTls12)
{
    SSLCtxManager manager(settingsWith(testCertificate().passPhrase));
    // Stops the test here, since the calls below would be given a null context.
    ASSERT_NE(nullptr, manager.getServerContext());
    EXPECT_EQ(TLS1_2_VERSION, SSL_CTX_get_min_proto_version(manager.getServerContext()));
    EXPECT_EQ(TLS1_2_VERSION, SSL_CTX_get_min_proto_version(manager.getClientContext()));
    EXPECT_EQ(SSL_VERIFY_PEER, SSL_CTX_get_verify_mode(manager.getClientContext()));
}

TEST(SSLCtxManager, PassPhraseIsHandedOverOnlyWhenItFits)
{
    struct Case {
        std::string phrase;
        int size;
        int expected;
    };
    // The terminator must fit too: "secret" needs 7 bytes, so size 7 returns 6 and size 6 returns
    // 0. An empty phrase also returns 0, as its length.
    const Case cases[] = {{"secret", 7, 6}, {"secret", 64, 6}, {"secret", 6, 0}, {"secret", 3, 0},
                          {"", 1, 0}};
    for (const Case& c : cases) {
        char buffer[64];
        // The filler shows whether a refused call wrote anything, and whether an accepted one
        // added the terminator.
        std::memset(buffer, '#', sizeof buffer);
        // The callback takes its user data as a non-const pointer, so the const case is copied.
        std::string phrase = c.phrase;
        EXPECT_EQ(c.expected, SSLCtxManager::passPhraseCallback(buffer, c.size, 0, &phrase))
            << c.phrase << " in " << c.size;
        if (c.expected > 0) {
            EXPECT_STREQ(c.phrase.c_str(), buffer);
        } else if (!c.phrase.empty()) {
            EXPECT_EQ('#', buffer[0]); // nothing written
        }
    }
}

TEST(SSLCtxManager, SessionCacheKeepsOneSessionPerPeer)
{
    SSLCtxManager manager;
    ASSERT_NE(nullptr, manager.getClientContext());
    const InetAddr peer = makeAddr("127.0.0.1", 5000, 1);
    const InetAddr otherPort = makeAddr("127.0.0.1", 5001, 1);
    SSL* ssl = SSL_new(manager.getClientContext());
    SSL_SESSION* first = makeSession(1);
    SSL_SESSION* sameAsFirst = makeSession(1);
    SSL_SESSION* second = makeSession(2);
    SSL_SESSION* firstUnderTls13 = makeSession(1, TLS1_3_VERSION);

    // SSL_set_session takes its own reference, so the test keeps the one it frees at the end.
    SSL_set_session(ssl, first);
    manager.storeSession(ssl, peer);
    manager.storeSession(ssl, makeAddr("127.0.0.1", 5000, 1)); // an equal address
    EXPECT_EQ(1u, manager.getCachedSessionCount());
    manager.storeSession(ssl, otherPort);
    EXPECT_EQ(2u, manager.getCachedSessionCount());

    // The same protocol version and identifier count as the cached session: nothing changes.
    SSL_set_session(ssl, sameAsFirst);
    manager.storeSession(ssl, peer);
    EXPECT_EQ(first, manager.getCachedSession(peer));
    // Another identifier or another version replaces it.
    SSL_set_session(ssl, second);
    manager.storeSession(ssl, peer);
    EXPECT_EQ(second, manager.getCachedSession(peer));
    SSL_set_session(ssl, firstUnderTls13);
    manager.storeSession(ssl, peer);
    EXPECT_EQ(firstUnderTls13, manager.getCachedSession(peer));
    // Replacing the session of one port leaves the other port's entry alone.
    EXPECT_EQ(first, manager.getCachedSession(otherPort));
    EXPECT_EQ(2u, manager.getCachedSessionCount());

    // A new connection to a known peer gets its session; an unknown peer gets none.
    SSL* resumed = SSL_new(manager.getClientContext());
    manager.applyCachedSession(otherPort, resumed);
    EXPECT_EQ(first, SSL_get_session(resumed));
    SSL* fresh = SSL_new(manager.getClientContext());
    // Same host and port as the cached peer; the differing third argument alone makes it unknown.
    manager.applyCachedSession(makeAddr("127.0.0.1", 5000, 2), fresh);
    EXPECT_EQ(nullptr, SSL_get_session(fresh));

    // A null connection is ignored by both calls, and the count stays at 2.
    manager.storeSession(nullptr, peer);
    manager.applyCachedSession(peer, nullptr);
    EXPECT_EQ(2u, manager.getCachedSessionCount());

    SSL_free(fresh);
    SSL_free(resumed);
    SSL_free(ssl);
    // Held until now so that no address could be reused while pointers were being compared.
    for (SSL_SESSION* session : {first, sameAsFirst, second, firstUnderTls13})
        SSL_SESSION_free(session);
}
