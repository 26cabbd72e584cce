#pragma once
// File-system services on Linux means (stat, unlink, chmod).

#include <string>

namespace qf {
namespace platform {

// True when something (a file or a folder) exists at the path.
bool pathExists(const std::string& path);

// Deletes a file. A read-only file (no write permission for its owner) is refused unless
// `clearReadOnly` is set, which first gives the owner write permission. Folders are refused.
bool removeFile(const std::string& path, bool clearReadOnly);

// Makes a file read-only (no write permission for anybody) or gives its owner write permission.
bool setReadOnly(const std::string& path, bool readOnly);

// True when something exists at the path and nobody may write to it.
bool isReadOnly(const std::string& path);

}  // namespace platform
}  // namespace qf
