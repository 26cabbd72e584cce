/*
 * Makes a self-signed certificate and its encrypted key with OpenSSL and writes both as PEM files.
 * The first call of testCertificate creates a temporary folder and fills it through writeFiles;
 * later calls return the same record. A failed step throws out of the static initialisation, so
 * the next call tries again in the same folder.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace sockettest {
namespace {

struct TemporaryFolder {
    std::string path;
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vlsocket-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder()
    {
        // The overload with an error code does not throw, which matters in a destructor that runs
        // at process exit.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void writeFiles(const TestCertificate& files)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    require(key != nullptr, "key");
    X509* certificate = X509_new();
    require(certificate != nullptr, "certificate");
    // The version field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day ahead, so a small clock difference does not make it not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback test"), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate below.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* alternative =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    require(alternative != nullptr, "subject alternative name");
    X509_add_ext(certificate, alternative, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(alternative);
    // The signature covers all the fields above; a field changed after this would invalidate it.
    require(X509_sign(certificate, key, EVP_sha256()) > 0, "signature");

    FILE* out = std::fopen(files.certificateFile.c_str(), "w");
    require(out != nullptr && PEM_write_X509(out, certificate) == 1, "certificate file");
    std::fclose(out);
    out = std::fopen(files.privateKeyFile.c_str(), "w");
    require(out != nullptr, "key file");
    const auto* phrase = reinterpret_cast<const unsigned char*>(files.passPhrase.data());
    // The phrase is handed over with its length and no callback, so OpenSSL does not prompt on the
    // terminal.
    require(PEM_write_PrivateKey(out, key, EVP_aes_256_cbc(), phrase,
                                 static_cast<int>(files.passPhrase.size()), nullptr, nullptr) == 1,
            "key file");
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

} // namespace

const TestCertificate& testCertificate()
{
    static TemporaryFolder folder;
    static const TestCertificate files = [] {
        TestCertificate made;
        made.certificateFile = folder.path + "/servercert.pem";
        made.privateKeyFile = folder.path + "/serverkey.pem";
        made.passPhrase = "loopback pass phrase";
        writeFiles(made);
        return made;
    }();
    return files;
}

} // namespace sockettest
