/*
 * Wraps one stdio stream as a file object opened by flags, with whole-file helpers on top. The
 * open variants all end in open, which turns the flags into an fopen mode; the stream then belongs
 * to the object until close or the destructor.
 */
#include "Technic/LocalFile.h"

#include <sys/stat.h>

#include "Technic/TextConvert.h"
#include "platform/FileSystem.h"

LocalFile::LocalFile() {}

LocalFile::~LocalFile() { close(); }

// Create counts only for read and write access: without it the file must exist and truncate is
// ignored. Write access creates a missing file either way, and appends unless truncate is given.
// An access value outside the three cases gives null, which the open functions refuse.
const char* LocalFile::modeText(int flags) {
    const int access = flags & (modeRead | modeWrite | modeReadWrite);
    const bool create = (flags & modeCreate) != 0;
    const bool truncate = (flags & modeTruncate) != 0;
    switch (access) {
        case modeRead:
            return "rb";
        case modeWrite:
            return truncate ? "wb" : "ab";
        case modeReadWrite:
            if (!create) return "r+b";
            return truncate ? "w+b" : "a+b";
        default:
            return nullptr;
    }
}

bool LocalFile::open(const char* path, int flags) {
    const char* mode = modeText(flags);
    if (path == nullptr || mode == nullptr) return false;
    m_stream = std::fopen(path, mode);
    return m_stream != nullptr;
}

bool LocalFile::openUtf8(const char* path, int flags) {
    // Linux file names are UTF-8 bytes already.
    return open(path, flags);
}

bool LocalFile::openWide(const char16_t* path, int flags) {
    // Tested before the conversion, since a std::u16string cannot be built from null.
    if (path == nullptr || modeText(flags) == nullptr) return false;
    const std::string narrow = convertUtf16ToUtf8(std::u16string(path));
    return open(narrow.c_str(), flags);
}

int LocalFile::read(void* buffer, int count) {
    if (buffer == nullptr || m_stream == nullptr || count < 0) return kFailed;
    if (std::feof(m_stream)) return 0;
    size_t n = std::fread(buffer, 1, static_cast<size_t>(count), m_stream);
    if (std::ferror(m_stream)) return kFailed;
    return static_cast<int>(n);
}

int LocalFile::write(const void* data, int count) {
    if (data == nullptr || m_stream == nullptr || count < 0) return kFailed;
    size_t n = std::fwrite(data, 1, static_cast<size_t>(count), m_stream);
    // The stream's error mark stays set, so after one failed write later ones fail too.
    if (std::ferror(m_stream)) return kFailed;
    return static_cast<int>(n);
}

bool LocalFile::flush() { return m_stream != nullptr && std::fflush(m_stream) == 0; }

bool LocalFile::close() {
    if (m_stream == nullptr) return true;
    const int r = std::fclose(m_stream);
    // Cleared even when fclose fails, because the stream may not be used again; a second close
    // then does nothing and answers true.
    m_stream = nullptr;
    return r == 0;
}

int64_t LocalFile::getLength() {
    if (m_stream == nullptr) return kFailed;
    struct stat st;
    // This is the size the system knows; bytes still in the stream's buffer are not counted until
    // flush.
    if (fstat(fileno(m_stream), &st) != 0) return kFailed;
    return static_cast<int64_t>(st.st_size);
}

bool readWholeFile(const std::string& path, std::string& out) {
    LocalFile file;
    if (!file.openUtf8(path.c_str(), LocalFile::modeRead)) return false;
    const int64_t length = file.getLength();
    // An empty file counts as a failure, and the upper bound keeps the length within the int that
    // read takes. The caller's string changes only on full success.
    if (length <= 0 || length >= (int64_t(1) << 31)) return false;
    std::string buffer(static_cast<size_t>(length), '\0');
    if (file.read(&buffer[0], static_cast<int>(length)) != static_cast<int>(length)) return false;
    file.close();
    out.swap(buffer);
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& text) {
    LocalFile file;
    if (!file.openUtf8(path.c_str(), LocalFile::modeReadWrite | LocalFile::modeCreate | LocalFile::modeTruncate))
        return false;
    const int written = file.write(text.data(), static_cast<int>(text.size()));
    const bool closed = file.close();
    // Buffered bytes may reach the file only on closing, so a full count alone does not prove
    // success.
    return written == static_cast<int>(text.size()) && closed;
}

bool fileExists(const char* path) {
    if (path == nullptr) return false;
    return qf::platform::pathExists(path);
}

bool deleteFile(const char* path, bool clearAttributes) {
    if (path == nullptr) return false;
    return qf::platform::removeFile(path, clearAttributes);
}
