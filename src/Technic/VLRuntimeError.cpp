/*
 * Keeps its own copy of the message, so what() stays valid while the exception lives; a null text
 * becomes an empty message.
 */
#include "Technic/VLRuntimeError.h"

VLRuntimeError::VLRuntimeError(const char* text) : m_message(text ? text : "") {}

VLRuntimeError::VLRuntimeError(const std::string& text) : m_message(text) {}

VLRuntimeError::~VLRuntimeError() = default;

const char* VLRuntimeError::what() const noexcept { return m_message.c_str(); }
