#pragma once
// The handle of one operating-system socket as the socket class and the readiness set hold it.

using SocketHandle = int;

// The handle of no socket.
constexpr SocketHandle kInvalidSocketHandle = -1;
