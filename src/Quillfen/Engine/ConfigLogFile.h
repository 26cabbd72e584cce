#pragma once
// The export or import log of one device: plain 8-bit text lines ended by CR LF. The object
// keeps only the file's path; every line is appended by its own open, write and close, so each
// line is in the file before the next pass of the worker.
//
// Lines the worker writes:
//   header       <device id>(<address>) Export Result:     (or ") Import Result:")
//   result line  "  " <item name> " : " <message>
//   plain line   the message alone ("  Create Session Failed!", "Read Import File Failed!", ...)

#include <string>

class ConfigLogFile {
public:
    // Creates the file at the path (the tool's 8-bit text), or empties it when it exists, and
    // keeps its UTF-8 path: 0, BackupResult::kBadArgument (path not convertible) or kOpenFailed
    // (cannot be created).
    int open(const std::string& path);
    // Appends the text's bytes: 0, BackupResult::kOpenFailed, kShortWrite or kSeekFailed. Without
    // a successful open: kOpenFailed.
    int append(const std::string& text);
    // The text and CR LF.
    int writeLine(const std::string& text);
    // "  " + item name + " : " + message + CR LF.
    int writeResult(const std::string& message, const std::string& itemName);

    const std::string& getPath() const { return m_path; }

private:
    std::string m_path;
};
