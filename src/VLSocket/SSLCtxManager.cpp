/*
 * Builds a server and a client TLS context when a manager is constructed, and keeps client
 * sessions in a list searched by peer address. Settings wait in a mutex-guarded object until the
 * first instance() call copies them. Sessions enter the list through storeSession or through the
 * library's new-session callback, and both paths end in storePeerSession; applyCachedSession hands
 * them back to later connections. m_lock guards the list and is held during setup. Each non-null
 * session in the list owns one counted reference, given up on replacement or in the destructor.
 */
#include "VLSocket/SSLCtxManager.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstring>
#include <mutex>

namespace {

std::mutex g_settingsMutex;

// Constructed at the first call, so setSettings also works while other static objects are still
// being initialised. Both callers hold g_settingsMutex.
SSLSettings& pendingSettings()
{
    static SSLSettings settings;
    return settings;
}

// The copy is made before the guard lets go, so a concurrent setSettings cannot change it halfway.
SSLSettings takePendingSettings()
{
    std::lock_guard<std::mutex> guard(g_settingsMutex);
    return pendingSettings();
}

// Two different pointers must both be non-null. Identifiers of length zero count as equal when the
// protocol versions match, and memcmp is then not reached.
bool sameSession(SSL_SESSION* a, SSL_SESSION* b)
{
    if (a == b)
        return true;
    if (SSL_SESSION_get_protocol_version(a) != SSL_SESSION_get_protocol_version(b))
        return false;
    unsigned int lengthA = 0;
    unsigned int lengthB = 0;
    const unsigned char* idA = SSL_SESSION_get_id(a, &lengthA);
    const unsigned char* idB = SSL_SESSION_get_id(b, &lengthB);
    return lengthA == lengthB && (lengthA == 0 || std::memcmp(idA, idB, lengthA) == 0);
}

// Called by the library for every session a client connection receives (with TLS 1.3 the
// resumable sessions arrive as tickets after the handshake).
int onNewClientSession(SSL* ssl, SSL_SESSION* session)
{
    // makeClientContext stored the manager in the context. The peer slot holds a bare pointer, so
    // the InetAddr has to live as long as its connection can receive sessions; a connection that
    // left the slot empty gets nothing cached here.
    auto* manager = static_cast<SSLCtxManager*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
    auto* peer = static_cast<const InetAddr*>(SSL_get_ex_data(ssl, SSLCtxManager::peerDataIndex()));
    if (manager != nullptr && peer != nullptr)
        manager->storePeerSession(*peer, session);
    return 0; // the cache holds a reference of its own
}

} // namespace

SSLCtxManager& SSLCtxManager::instance()
{
    // A function-local static: a second thread that arrives during the setup waits for it.
    static SSLCtxManager manager(takePendingSettings());
    return manager;
}

void SSLCtxManager::setSettings(const SSLSettings& settings)
{
    std::lock_guard<std::mutex> guard(g_settingsMutex);
    pendingSettings() = settings;
}

int SSLCtxManager::peerDataIndex()
{
    // Each SSL_get_ex_new_index call registers a new slot, so the index is kept; otherwise the
    // writer and the callback would use different slots.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

SSLCtxManager::SSLCtxManager(const SSLSettings& settings) : m_settings(settings)
{
    setUp();
}

SSLCtxManager::~SSLCtxManager()
{
    for (SSLPeerSession& entry : m_sessionCache) {
        if (entry.session != nullptr)
            SSL_SESSION_free(entry.session);
    }
    m_sessionCache.clear();
    if (m_serverContext != nullptr)
        SSL_CTX_free(m_serverContext);
    if (m_clientContext != nullptr)
        SSL_CTX_free(m_clientContext);
}

void SSLCtxManager::setUp()
{
    m_initialising = true;
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    // The library guards its own shared state; it needs no locking callback from us.
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    m_serverContext = makeServerContext();
    m_clientContext = makeClientContext();
    // A failed context leaves errors queued on this thread; they must not be taken for the
    // outcome of a later handshake on it.
    ERR_clear_error();
    m_initialising = false;
}

SSL_CTX* SSLCtxManager::makeServerContext()
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr)
        return nullptr;
    // Set before the key file is loaded, because the library asks for the pass phrase of an
    // encrypted key during that load.
    SSL_CTX_set_default_passwd_cb(context, &SSLCtxManager::passPhraseCallback);
    // The context keeps this pointer. The destructor frees the context in its body, before the
    // member string goes away.
    SSL_CTX_set_default_passwd_cb_userdata(context, &m_settings.keyPassPhrase);
    const bool ready =
        SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
        SSL_CTX_use_certificate_file(context, m_settings.certificateFile.c_str(),
                                     SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_use_PrivateKey_file(context, m_settings.privateKeyFile.c_str(),
                                    SSL_FILETYPE_PEM) == 1 &&
        SSL_CTX_check_private_key(context) == 1;
    if (!ready) {
        SSL_CTX_free(context);
        return nullptr;
    }
    SSL_CTX_set_quiet_shutdown(context, 1);
    return context;
}

SSL_CTX* SSLCtxManager::makeClientContext()
{
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr)
        return nullptr;
    bool ready = SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1;
    if (ready) {
        // A configured trust file that cannot be loaded makes the client context null; there is no
        // fallback to the system's store.
        if (m_settings.trustedCertificatesFile.empty())
            SSL_CTX_set_default_verify_paths(context);
        else
            ready = SSL_CTX_load_verify_locations(
                        context, m_settings.trustedCertificatesFile.c_str(), nullptr) == 1;
    }
    if (!ready) {
        SSL_CTX_free(context);
        return nullptr;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // Client mode makes the library report new sessions to the callback, and NO_INTERNAL_STORE
    // keeps them out of its own cache, which leaves m_sessionCache as the one store.
    SSL_CTX_set_session_cache_mode(context,
                                   SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
    SSL_CTX_sess_set_new_cb(context, &onNewClientSession);
    // The manager cannot be copied or moved, so this address stays right for the callback as long
    // as the manager lives.
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_quiet_shutdown(context, 1);
    return context;
}

// Takes the lock and gives it straight back: a call made while setUp holds it returns after the
// contexts have been stored.
void SSLCtxManager::waitForSetup()
{
    if (m_initialising) {
        m_lock.lock(__FILE__, __LINE__);
        m_lock.unlock(__FILE__, __LINE__);
    }
}

int SSLCtxManager::passPhraseCallback(char* buffer, int size, int /*rwflag*/, void* userData)
{
    static const std::string kNone;
    const std::string& phrase = userData != nullptr ? *static_cast<const std::string*>(userData)
                                                    : kNone;
    // The terminating zero needs room too: with a size of 16, a phrase of 15 characters fits and
    // one of 16 gives 0. The signed comparison also turns away a negative size.
    if (buffer == nullptr || static_cast<long long>(phrase.size()) >= size)
        return 0;
    std::memcpy(buffer, phrase.c_str(), phrase.size() + 1);
    return static_cast<int>(phrase.size());
}

void SSLCtxManager::applyCachedSession(const InetAddr& peer, SSL* ssl)
{
    if (ssl == nullptr)
        return;
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    for (const SSLPeerSession& entry : m_sessionCache) {
        if (entry.session != nullptr && entry.peer == peer) {
            // The SSL object takes its own reference here. The lock keeps another thread from
            // replacing and freeing the entry's session before that has happened.
            SSL_set_session(ssl, entry.session);
            return;
        }
    }
}

void SSLCtxManager::storeSession(SSL* ssl, const InetAddr& peer)
{
    if (ssl == nullptr)
        return;
    // SSL_get_session adds no reference; storePeerSession takes the one that the list needs.
    storePeerSession(peer, SSL_get_session(ssl));
}

// Keeps one entry per peer and replaces its session in place. A null session releases the one held
// and leaves the entry behind, empty.
void SSLCtxManager::storePeerSession(const InetAddr& peer, SSL_SESSION* session)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    for (SSLPeerSession& entry : m_sessionCache) {
        if (!(entry.peer == peer))
            continue;
        // This also covers being given the very pointer already held: going on would free the
        // entry's reference before taking the new one, perhaps the last reference there is.
        if (entry.session != nullptr && session != nullptr && sameSession(entry.session, session))
            return;
        if (entry.session != nullptr)
            SSL_SESSION_free(entry.session);
        entry.session = session;
        if (session != nullptr)
            SSL_SESSION_up_ref(session);
        return;
    }
    SSLPeerSession entry;
    entry.peer = peer;
    entry.session = session;
    if (session != nullptr)
        SSL_SESSION_up_ref(session);
    // The copied entry carries the reference along; SSLPeerSession has no destructor that would
    // release it when the local one ends.
    m_sessionCache.push_back(entry);
}

// Counts peers, including entries whose session is null.
std::size_t SSLCtxManager::getCachedSessionCount()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    return m_sessionCache.size();
}

// The lock ends with the call, so the pointer is good only until that peer's session is replaced
// or the manager is destroyed.
SSL_SESSION* SSLCtxManager::getCachedSession(const InetAddr& peer)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    for (const SSLPeerSession& entry : m_sessionCache) {
        if (entry.peer == peer)
            return entry.session;
    }
    return nullptr;
}
