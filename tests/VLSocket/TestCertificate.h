#pragma once
// A self-signed certificate for the SSL tests, made in the test process itself: an EC key
// (PEM, encrypted under a pass phrase) and a certificate whose only name is the address
// 127.0.0.1, both in a temporary folder removed at exit.

#include <string>

namespace sockettest {

struct TestCertificate {
    std::string certificateFile;
    std::string privateKeyFile;
    std::string passPhrase;
};

// Made on the first call; the same files for the rest of the process.
const TestCertificate& testCertificate();

} // namespace sockettest
