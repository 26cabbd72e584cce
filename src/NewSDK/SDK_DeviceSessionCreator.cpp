/*
 * Builds device sessions from a transport, a device record and a timeout, and runs the login,
 * keep-alive and logout commands over them. A transport gets its head parser before a session uses
 * it, and a session gets its device and transport before the first command. Login stores the
 * number the device returns, which the keep-alive later sends back. Handles come from one
 * process-wide counter under a lock, and the session manager maps them to sessions.
 */
#include "NewSDK/SDK_DeviceSessionCreator.h"

#include "communication/CommandHeadParser.h"
#include "communication/CredentialKey.h"
#include "communication/CredentialScrambler.h"
#include "communication/Transfer.h"
#include "Domain/Commands/SessionBodies.h"
#include "NewSDK/CommandTemplates.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Technic/DebugPrint.h"
#include "Technic/VLMutex.h"

#include <cstdio>

namespace {

VLMutex g_handleLock;
int g_lastHandle = 0;

// A stream transport (of the kind) to the device with the command head parser attached.
int openSessionTransfer(const DeviceInfoEx& device, int kind, SafePointer<ITransfer>& out)
{
    // Runs on every open and before openTransfer, which needs a creator for the requested kind.
    registerTransferFactories();
    SafePointer<ITransfer> transfer;
    const int r = openTransfer(device, kind, transfer, kConnectTimeoutMs);
    if (r != 0)
        return r;
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1)));
    // Written only once the parser is attached, so a failure leaves the caller's pointer as it
    // was.
    out = transfer;
    return 0;
}

// The login and logout body: the device record's user name and password, scrambled.
int loginBody(const SDKSession& session, UserParam& user)
{
    user.setUserName(session.getDevice().getUserID());
    user.setPassword(session.getDevice().getPassword());
    if (encryptUserParam(user))
        return 0;
    // encryptUserParam reports just false, so the key is loaded again to obtain an error text. If
    // it loads this time, nothing is printed and the failure code is still returned.
    std::string key, error;
    if (!loadCredentialKey(key, &error))
        debugPrint("NewSDK", 1, "Login: %s\n", error.c_str()); // the windows tell the user
    return SDKResult::kScrambleFailed;
}

} // namespace

int allocateSessionHandle()
{
    // Without the lock two threads could both see 4 and both register a session under 5.
    VLMutexGuard guard(g_handleLock, "NewSDK\\SDK_DeviceSessionCreator", 20);
    return ++g_lastHandle;
}

bool encryptUserParam(UserParam& user)
{
    // Works on a copy, so a password failure after the name has succeeded cannot leave user half
    // scrambled; the copy also carries over the other fields.
    UserParam scrambled(user);
    std::string name, password;
    if (!encryptString(user.getUserName(), name) || !encryptString(user.getPassword(), password))
        return false;
    scrambled.setUserName(name);
    scrambled.setPassword(password);
    user = scrambled;
    return true;
}

int sessionLogin(const SafePointer<SDKSession>& session)
{
    UserParam user;
    const int r = loginBody(*session, user);
    if (r != 0)
        return r;
    EtSessionId id;
    const int result = callCommand(session.get(), SessionCommand::kLogin, output(id), user);
    if (result != 0)
        return result;
    session->setRemoteSessionId(id.getSessionId());
    return 0;
}

int sessionLogout(const SafePointer<SDKSession>& session)
{
    // No keep-alive may follow the logout: the heartbeat skips a session that has ended.
    session->markEnded();
    UserParam user;
    // A failure here returns with the session already marked as ended and no logout sent.
    const int r = loginBody(*session, user);
    if (r != 0)
        return r;
    const int result = callCommand(session.get(), SessionCommand::kLogout, user);
    // The number is cleared only when the logout succeeded; otherwise the session keeps it.
    if (result == 0)
        session->setRemoteSessionId(0);
    return result;
}

int sendKeepAlive(const SafePointer<SDKSession>& session)
{
    if (session.isNull())
        return SDKResult::kNoSession;
    EtSessionId id;
    id.setSessionId(session->getRemoteSessionId());
    return callCommand(session.get(), SessionCommand::kKeepAlive, id);
}

int createDeviceSession(const DeviceInfoEx& device, int timeoutMs, int& handle)
{
    DeviceSessionManager::instance();
    SafePointer<ITransfer> transfer;
    const int r = openSessionTransfer(device, TransferFactoryMap::kStream, transfer);
    if (r != 0)
        return r;
    SafePointer<SDKSession> session(new SDKSession());
    session->setDevice(device);
    session->setTransfer(transfer);
    session->setTimeout(timeoutMs);
    const int login = sessionLogin(session);
    if (login != 0)
        return login; // the session and its transport go with the last holder
    // Allocated after the login, so a failed attempt uses up no number and leaves the caller's
    // handle unwritten.
    handle = allocateSessionHandle();
    DeviceSessionManager::instance().addSession(handle, session);
    return 0;
}

int destroyDeviceSession(int handle)
{
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::instance().findSession(handle, session))
        return SDKResult::kUnknownHandle;
    // The result is dropped so that closing and unregistering happen even if the device cannot be
    // reached. The logout needs the transport and must come before close.
    sessionLogout(session);
    session->close();
    DeviceSessionManager::instance().removeSession(handle);
    return 0;
}

int querySummaryOnce(const InetAddr& address, DeviceSummaryInfo& summary, int timeoutMs, int kind)
{
    DeviceInfoEx device;
    device.setDeviceAddr(address);
    SafePointer<ITransfer> transfer;
    const int r = openSessionTransfer(device, kind, transfer);
    if (r != 0)
        return r;
    // Never given to the manager, so this session has no handle and lives only until the function
    // returns.
    SafePointer<SDKSession> session(new SDKSession());
    session->setTransfer(transfer);
    session->setDevice(device);
    session->setTimeout(timeoutMs);
    return callCommand(session.get(), SessionCommand::kSummaryQuery, output(summary));
}
