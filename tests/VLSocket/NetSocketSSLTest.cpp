/*
 * Runs both ends of an SSL connection over loopback in one process: a server thread accepts, does
 * its handshake and sends "hello", while the test thread is the client and answers "ok". The
 * server side leaves its outcome in a ServerRun, which the tests read only after joining the
 * thread, so its fields need no lock. One test certificate, set for the whole suite before the
 * first handshake, serves both as the server's own and as the one the client trusts. The tests
 * then cover session reuse, a peer the certificate does not name, a reset peer and handshakes that
 * cannot finish.
 */
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "SocketTestKit.h"
#include "TestCertificate.h"
#include "VLSocket/NetSocket.h"
#include "VLSocket/SSLCtxManager.h"

using namespace sockettest;

namespace {

// One server connection: accept, server handshake, send "hello", read the client's reply.
struct ServerRun {
    bool handshake = false;
    std::string reply;
};

// The thread holds listener and run by reference, so both must outlive the join. If the accept or
// the handshake fails, the thread ends early and leaves handshake false and reply empty.
std::thread serveOnce(NetSocket& listener, ServerRun& run)
{
    return std::thread([&listener, &run] {
        std::unique_ptr<NetSocket> connection;
        if (listener.accept(connection, 5000) != 0)
            return;
        run.handshake = connection->startSSLServer(5000);
        if (!run.handshake)
            return;
        connection->sendTimed("hello", 5, 1000);
        char buffer[16];
        const int count = connection->recvTimed(buffer, sizeof buffer, 3000, false);
        if (count > 0)
            run.reply.assign(buffer, static_cast<size_t>(count));
    });
}

// A server thread on a loopback listener and a plain client connected to it.
struct Connection {
    ServerRun run;
    std::thread server;
    NetSocket client;

    Connection(NetSocket& listener, int addressType) : client(addressType, NetSocket::kStream)
    {
        // Started in the constructor's body, when run and client already exist. The accept waits
        // up to 5000 ms, so it does not matter that the client connects only afterwards.
        server = serveOnce(listener, run);
        EXPECT_TRUE(client.open());
        EXPECT_TRUE(client.connectTimed(loopback(addressType), boundPort(listener), 2000));
    }
    ~Connection()
    {
        // Closing the client first lets a server still waiting for the peer see the connection
        // end, so the join need not sit out its time limit.
        client.close();
        waitForServer();
    }
    void waitForServer()
    {
        // A thread may be joined only once. The check lets a test wait for the server itself and
        // the destructor call this again.
        if (server.joinable())
            server.join();
    }
};

} // namespace

class NetSocketSSL : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const TestCertificate& files = testCertificate();
        SSLSettings settings;
        settings.certificateFile = files.certificateFile;
        settings.privateKeyFile = files.privateKeyFile;
        settings.keyPassPhrase = files.passPhrase;
        // The certificate is its own trust anchor here, so the client can verify the server
        // without any other authority.
        settings.trustedCertificatesFile = files.certificateFile;
        SSLCtxManager::setSettings(settings);
    }

    // Connects to the listener and runs one exchange; answers whether the session was resumed.
    static bool exchange(NetSocket& listener)
    {
        Connection connection(listener, NetSocket::kIPv4);
        NetSocket& client = connection.client;
        bool resumed = false;
        EXPECT_TRUE(client.startSSLClient());
        if (client.isSSLRunning()) {
            resumed = SSL_session_reused(client.getSSLConnection()) == 1;
            // While SSL runs the socket is expected to be non-blocking, though recvTimed and
            // sendTimed still wait; after closeSSL it must be blocking again.
            EXPECT_TRUE(isNonBlocking(client.getHandle()));
            char buffer[16];
            const int count = client.recvTimed(buffer, sizeof buffer, 3000, false);
            EXPECT_EQ("hello", std::string(buffer, count > 0 ? static_cast<size_t>(count) : 0));
            EXPECT_EQ(2, client.sendTimed("ok", 2, 1000));
        }
        // The join comes before run is read: the server thread may still be writing reply until
        // then.
        connection.waitForServer();
        EXPECT_TRUE(connection.run.handshake);
        EXPECT_EQ("ok", connection.run.reply);
        client.closeSSL();
        EXPECT_FALSE(client.isSSLRunning());
        EXPECT_FALSE(isNonBlocking(client.getHandle()));
        return resumed;
    }
};

TEST_F(NetSocketSSL, HandshakeOverLoopbackAndSessionReuse)
{
    SSLCtxManager& manager = SSLCtxManager::instance();
    // The manager is shared by the whole process and may already hold sessions of other tests, so
    // only the growth of the count is compared.
    const size_t cachedBefore = manager.getCachedSessionCount();
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    // Nothing is cached for this listener's port yet, so the first exchange needs a full
    // handshake. The second resumes that session, and the two together add one cache entry.
    EXPECT_FALSE(exchange(*listener));
    EXPECT_TRUE(exchange(*listener)); // the cached session is resumed
    EXPECT_EQ(cachedBefore + 1, manager.getCachedSessionCount());

    // The same address on another port is another peer.
    auto otherListener = listeningSocket(NetSocket::kIPv4, 4);
    EXPECT_FALSE(exchange(*otherListener));
    EXPECT_EQ(cachedBefore + 2, manager.getCachedSessionCount());
}

TEST_F(NetSocketSSL, StartingTwiceChangesNothing)
{
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    Connection connection(*listener, NetSocket::kIPv4);
    NetSocket& client = connection.client;
    ASSERT_TRUE(client.startSSLClient());
    SSL* running = client.getSSLConnection();
    // The second start must succeed and keep the same SSL object; a new one would lose the state
    // of the running session.
    EXPECT_TRUE(client.startSSLClient());
    EXPECT_EQ(running, client.getSSLConnection());

    // Under SSL every read and write goes through it.
    char buffer[16];
    int count = -3;
    // The answer -3 means nothing to read yet. Starting count at -3 enters the loop, and 300 tries
    // with 10 ms pauses allow the server about 3 seconds.
    for (int i = 0; i < 300 && count == -3; ++i) {
        count = client.recv(buffer, sizeof buffer);
        if (count == -3)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ("hello", std::string(buffer, count > 0 ? static_cast<size_t>(count) : 0));
    EXPECT_EQ(2, client.sendNonBlocking("ok", 2, true));
    connection.waitForServer();
    EXPECT_EQ("ok", connection.run.reply);
    client.close();
    EXPECT_FALSE(client.isSSLRunning());
}

TEST_F(NetSocketSSL, ClientRefusesACertificateThatDoesNotNameThePeer)
{
    // The certificate names 127.0.0.1 only; the peer here is ::1.
    auto listener = listeningSocket(NetSocket::kIPv6, 4);
    Connection connection(*listener, NetSocket::kIPv6);
    NetSocket& client = connection.client;
    EXPECT_FALSE(client.startSSLClient());
    EXPECT_FALSE(client.isSSLRunning());
    EXPECT_EQ(nullptr, client.getSSLConnection());
    // The server may still be in its handshake; closing the client ends that before the join below
    // waits for it.
    client.close();
    connection.waitForServer();
    EXPECT_FALSE(connection.run.handshake);
}

TEST_F(NetSocketSSL, PeerThatResetsAnSSLConnectionDoesNotKillTheProcess)
{
    // The library writes to the socket itself; a write to a reset peer must give an error
    // result, not SIGPIPE.
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    std::thread server([&listener] {
        std::unique_ptr<NetSocket> connection;
        if (listener->accept(connection, 5000) != 0 || !connection->startSSLServer(5000))
            return;
        // Lingering switched on with a time of 0 makes close drop the connection with a reset
        // instead of an orderly end.
        linger abort{1, 0};
        setsockopt(connection->getHandle(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        connection->close();
    });
    NetSocket client(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(client.open());
    ASSERT_TRUE(client.connectTimed("127.0.0.1", boundPort(*listener), 2000));
    // The result is kept and checked only after the join: a failing ASSERT leaves the test at
    // once, and destroying a thread not yet joined ends the process.
    const bool started = client.startSSLClient();
    server.join();
    ASSERT_TRUE(started);
    ASSERT_EQ(0, client.waitReadable(2000)); // the reset has arrived
    char buffer[16];
    EXPECT_EQ(-1, client.recvTimed(buffer, sizeof buffer, 100, false));
    // Repeated because each later write must fail the same way, in the timed and in the
    // non-blocking form.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(-1, client.sendTimed("after reset", 11, 100));
        EXPECT_EQ(-1, client.sendNonBlocking("x", 1, true));
    }
    client.closeSSL();
    EXPECT_FALSE(client.isSSLRunning());
}

TEST_F(NetSocketSSL, ServerHandshakeTimesOutAndClosedSocketsRefuse)
{
    StreamPair pair = connectedPair();
    EXPECT_FALSE(pair.server->startSSLServer(50)); // the client never says hello
    EXPECT_FALSE(pair.server->isSSLRunning());
    EXPECT_EQ(nullptr, pair.server->getSSLConnection());

    NetSocket closed(NetSocket::kIPv4, NetSocket::kStream);
    // This socket was not opened, so both starts must fail for want of a handle.
    EXPECT_FALSE(closed.startSSLClient());
    EXPECT_FALSE(closed.startSSLServer(0));
}
