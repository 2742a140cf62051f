// The exception family's texts and kind names.
#include "engine/exceptions.h"

#include <cstring>

namespace tessil {

// Null counts as an empty text. The cut to 4095 bytes leaves the last of the 4096 for the
// terminator: a 5000-byte text keeps its first 4095.
Exception::Exception(const char* text) {
    if (text == nullptr) text = "";
    std::size_t length = std::strlen(text);
    if (length > kMaxMessage) length = kMaxMessage;
    std::memcpy(message_, text, length);
    message_[length] = '\0';
}

Exception::Exception(const Exception& other) { std::memcpy(message_, other.message_, sizeof message_); }

Exception& Exception::operator=(const Exception& other) {
    std::memcpy(message_, other.message_, sizeof message_);
    return *this;
}

// Points into the exception itself, so it is valid only while that object lives.
const char* Exception::description() const { return message_; }

// Virtual, so a handler holding a base reference still gets the derived kind.
const char* Exception::name() const { return "error"; }
const char* ArgumentError::name() const { return "argument error"; }
const char* GeneralError::name() const { return "general error"; }
const char* MemoryError::name() const { return "memory error"; }
const char* LoadError::name() const { return "load error"; }

}  // namespace tessil
