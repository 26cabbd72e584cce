#pragma once
// A non-blocking TCP connect test of many addresses under one time-out.

#include <map>
#include <vector>

#include "Domain/InetAddr.h"

class ConnectTester
{
public:
    ConnectTester();
    ~ConnectTester();

    ConnectTester(const ConnectTester&) = delete;
    ConnectTester& operator=(const ConnectTester&) = delete;

    // Makes a TCP socket of the address's family (IPProtoVer 2: IPv6, else IPv4); false when
    // the socket cannot be made.
    bool addAddress(const InetAddr& address);
    // Tests every stored socket, at most 64 at a time, each chunk under one wait of
    // timeoutMs; returns how many addresses this tester has found reachable so far. A stop of
    // the calling thread (Technic/WaitCancel.h) ends the test at once.
    int test(int timeoutMs);
    // Closes every stored socket; the reachable list stays.
    void clear();

    const std::vector<InetAddr>& getReachable() const { return reachable; }

private:
    std::map<int, InetAddr> sockets;
    std::vector<InetAddr> reachable;
    int maxHandle = -1;
};
