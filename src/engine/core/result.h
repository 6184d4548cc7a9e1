#pragma once
// Recoverable errors: a value or an error message in the game's own words.

#include <optional>
#include <string>
#include <utility>

namespace fh {

enum class ErrorCode {
    failed,      // anything else
    missing,     // the file or key does not exist
    unreadable,  // it exists but cannot be read
    invalid,     // it was read but its content is damaged
};

struct Error {
    std::string message;
    ErrorCode code = ErrorCode::failed;
};

inline Error Err(std::string message, ErrorCode code = ErrorCode::failed) {
    return {std::move(message), code};
}

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error e) : error_(std::move(e)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T value_or(T other) const { return ok() ? *value_ : std::move(other); }
    // The error; empty message when ok.
    const Error& error() const { return error_; }
    const std::string& message() const { return error_.message; }
    ErrorCode code() const { return error_.code; }

  private:
    std::optional<T> value_;
    Error error_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Error e) : failed_(true), error_(std::move(e)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }
    const std::string& message() const { return error_.message; }
    ErrorCode code() const { return error_.code; }

  private:
    bool failed_ = false;
    Error error_;
};

inline Result<void> Ok() {
    return {};
}

}  // namespace fh
