/*
 * Gives a test a private folder and small file helpers built on standard streams. The object owns
 * the folder: file() builds paths inside it, and what they name lasts until the destructor removes
 * the tree.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
        char pattern[] = "/tmp/qf_test_XXXXXX";
        const char* made = mkdtemp(pattern);
        m_path = made ? made : "/tmp";
    }
    ~TempDir() {
        // FTW_DEPTH visits a folder after its contents, since remove needs it empty; FTW_PHYS
        // keeps the walk from following links.
        nftw(m_path.c_str(),
             [](const char* p, const struct stat*, int, struct FTW*) {
                 chmod(p, 0700);
                 return ::remove(p);
             },
             16, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string read(const std::string& path) {
        // A missing file reads as empty text, so exists() is needed to tell the two apart.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool exists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

private:
    std::string m_path;
};
