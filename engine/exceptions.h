// The engine's failures: one small family of exception classes.
//
// Engine code throws these by value; nothing catches them on the way up but the
// one handler around the game's whole run, which shows the kind (`name`) and
// the text (`description`) in the fatal-error box (engine/errors.h). Each
// exception carries its text in a fixed buffer so that throwing never
// allocates, not even when memory is what ran out.
#pragma once

#include <cstddef>

namespace tessil {

class Exception {
public:
    // Longest text kept; a longer one is cut to this many characters.
    static constexpr std::size_t kMaxMessage = 4095;

    explicit Exception(const char* text);
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    virtual ~Exception() = default;

    virtual const char* description() const;
    virtual const char* name() const;

private:
    char message_[kMaxMessage + 1];
};

class ArgumentError : public Exception {
public:
    explicit ArgumentError(const char* text) : Exception(text) {}
    ArgumentError(const ArgumentError& other) = default;
    const char* name() const override;
};

class GeneralError : public Exception {
public:
    explicit GeneralError(const char* text) : Exception(text) {}
    GeneralError(const GeneralError& other) = default;
    const char* name() const override;
};

class MemoryError : public Exception {
public:
    explicit MemoryError(const char* text) : Exception(text) {}
    MemoryError(const MemoryError& other) = default;
    const char* name() const override;
};

class LoadError : public Exception {
public:
    explicit LoadError(const char* text) : Exception(text) {}
    LoadError(const LoadError& other) = default;
    const char* name() const override;
};

}  // namespace tessil
