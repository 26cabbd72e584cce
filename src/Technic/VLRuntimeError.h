#pragma once
// The exception that the library's own code raises when a counted pointer or its counter
// pool is misused: a standard exception carrying a message text.

#include <exception>
#include <string>

class VLRuntimeError : public std::exception {
public:
    explicit VLRuntimeError(const char* text);
    explicit VLRuntimeError(const std::string& text);
    VLRuntimeError(const VLRuntimeError& other) = default;
    VLRuntimeError& operator=(const VLRuntimeError& other) = default;
    ~VLRuntimeError() override;

    const char* what() const noexcept override;

private:
    std::string m_message;
};
